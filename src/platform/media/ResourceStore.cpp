/*
 * Loading a path goes through three steps: the path is checked, its manifest is parsed or taken
 * from the cache, and its sprites are reused or rebuilt over a shared texture. The asset table has
 * only weak references, while held_ keeps loaded sprites, and through them their textures, alive
 * until unloadUnused() or setRoot(). Manifests stay cached until the root changes, including the
 * result for a missing asset, so files added or edited later are not noticed before that.
 */
#include "platform/media/ResourceStore.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/base/Log.hpp"
#include "platform/media/ImageDecoder.hpp"

namespace lirabelle {
namespace {

bool fileExists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Resource paths are relative, '/'-separated, without "." or ".." steps.
bool safePath(std::string_view path) {
    // A NUL character is refused because the C file functions would end the path there and open a
    // different file from the one named.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The limit includes path.size() so that a trailing slash is seen as an empty last step: for
    // "ui/" the second round starts at 3, finds nothing and refuses the path.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view step = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (step.empty() || step == "." || step == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// Fails only when the attribute is absent; text that is not a number reads as 0.
bool readInt(const pugi::xml_node& n, const char* attr, int& out) {
    pugi::xml_attribute a = n.attribute(attr);
    if (!a) return false;
    out = a.as_int();
    return true;
}

}  // namespace

ResourceStore::ResourceStore(std::string root) : root_(std::move(root)) {}

// Everything cached belongs to the old folder and is dropped, but sprites that callers still hold
// stay valid. The decode count carries on.
void ResourceStore::setRoot(std::string root) {
    root_ = std::move(root);
    manifests_.clear();
    assets_.clear();
    held_.clear();
}

std::string ResourceStore::filePath(std::string_view path, std::string_view extension) const {
    return root_ + "/" + std::string(path) + std::string(extension);
}

bool ResourceStore::exists(std::string_view path) const {
    return safePath(path) && fileExists(filePath(path, ".png"));
}

// The returned reference stays valid while other manifests are added, since map nodes do not move;
// only setRoot() ends it. A picture without an .xml is fine and gets no entries, whereas a broken
// .xml makes the whole asset count as missing.
const ResourceStore::Manifest& ResourceStore::manifest(const std::string& path) {
    auto it = manifests_.find(path);
    if (it != manifests_.end()) return it->second;
    Manifest m;
    if (exists(path)) {
        m.ok = true;
        std::string xmlPath = filePath(path, ".xml");
        if (fileExists(xmlPath)) {
            pugi::xml_document doc;
            pugi::xml_parse_result r = doc.load_file(xmlPath.c_str());
            pugi::xml_node root = doc.child("sprites");
            if (!r || !root) {
                Log::error("resource manifest " + path + ".xml is broken: " + (r ? "no <sprites> root" : r.description()));
                m.ok = false;
            } else {
                float ppu = root.attribute("ppu").as_float(1.0f);
                m.readable = root.attribute("readable").as_bool(false);
                for (pugi::xml_node s : root.children("sprite")) {
                    ManifestEntry e;
                    e.name = s.attribute("name").as_string();
                    // Only the lower bounds can be tested here, as the picture's size is unknown
                    // until it is decoded; sprites() tests the right and bottom edges.
                    bool ok = !e.name.empty() && readInt(s, "x", e.rect.x) && readInt(s, "y", e.rect.y) &&
                              readInt(s, "w", e.rect.w) && readInt(s, "h", e.rect.h) && e.rect.w > 0 && e.rect.h > 0 &&
                              e.rect.x >= 0 && e.rect.y >= 0;
                    if (!ok) {
                        Log::error("resource manifest " + path + ".xml: sprite \"" + e.name + "\" has no valid name and rectangle; skipped");
                        continue;
                    }
                    e.pivotGiven = s.attribute("px") || s.attribute("py");
                    // The pivot is in pixels within the sprite's own rectangle and defaults to its
                    // centre: a 40 x 20 sprite gets 20, 10.
                    e.pivotX = s.attribute("px").as_float(e.rect.w * 0.5f);
                    e.pivotY = s.attribute("py").as_float(e.rect.h * 0.5f);
                    e.ppu = s.attribute("ppu").as_float(ppu);
                    // Written as a negation so that NaN is caught along with zero and negative
                    // values. With a sheet value of 100, a sprite without its own ppu gets 100,
                    // and one that says 0 gets 1.
                    if (!(e.ppu > 0.0f)) e.ppu = 1.0f;
                    if (pugi::xml_attribute b = s.attribute("border")) {
                        // The order is left, bottom, right, top. A shorter list sets only the
                        // leading sides, and the others keep their initial values.
                        std::sscanf(b.as_string(), "%d %d %d %d", &e.border.left, &e.border.bottom, &e.border.right, &e.border.top);
                    }
                    m.entries.push_back(std::move(e));
                }
            }
        }
    }
    return manifests_.emplace(path, std::move(m)).first->second;
}

// Shared by all the loaders. Returned sprites are strong references, so a caller may keep them
// past unloadUnused().
std::vector<SpritePtr> ResourceStore::sprites(const std::string& path, bool warnWhenMissing) {
    if (!safePath(path)) {
        Log::warning("resource path refused: \"" + path + "\"");
        return {};
    }
    const Manifest& m = manifest(path);
    if (!m.ok) {
        if (warnWhenMissing) Log::warning("missing resource: " + path);
        return {};
    }
    Asset& asset = assets_[path];
    // Sprites still alive are handed out again; the texture is never decoded twice while in use.
    std::vector<SpritePtr> out;
    bool allAlive = !asset.sprites.empty();
    for (auto& w : asset.sprites) {
        SpritePtr s = w.lock();
        if (!s) {
            allAlive = false;
            break;
        }
        out.push_back(std::move(s));
    }
    if (allAlive) return out;
    // One dead sprite discards the partial list and rebuilds the whole sheet, which keeps the
    // result complete and in manifest order. Callers holding an older sprite then have a different
    // object from the new one, though both can share one texture.
    out.clear();

    // The texture can outlive some of its sprites, and then no new decode is needed.
    std::shared_ptr<Texture> texture = asset.texture.lock();
    if (!texture) {
        DecodeResult r = ImageDecoder::decodeFile(filePath(path, ".png"));
        if (!r.ok()) {
            Log::warning("resource " + path + " could not be read: " + r.error);
            return {};
        }
        ++decodes_;
        texture = r.texture;
        texture->setSource(path);
        texture->setReadable(m.readable);
        asset.texture = texture;
    }
    // The last path step names a sprite that covers the whole picture: "ui/icons/star" becomes
    // "star".
    std::string leaf = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (m.entries.empty()) {
        auto s = std::make_shared<Sprite>();
        s->name = leaf;
        s->texture = texture;
        s->rect = {0, 0, texture->width(), texture->height()};
        s->pivotX = texture->width() * 0.5f;
        s->pivotY = texture->height() * 0.5f;
        out.push_back(std::move(s));
    } else {
        for (const ManifestEntry& e : m.entries) {
            if (e.rect.x + e.rect.w > texture->width() || e.rect.y + e.rect.h > texture->height()) {
                Log::error("resource " + path + ": sprite \"" + e.name + "\" lies outside its picture; skipped");
                continue;
            }
            auto s = std::make_shared<Sprite>();
            s->name = e.name;
            s->texture = texture;
            s->rect = e.rect;
            s->pivotX = e.pivotX;
            s->pivotY = e.pivotY;
            s->pixelsPerUnit = e.ppu;
            s->border = e.border;
            out.push_back(std::move(s));
        }
    }
    // The asset remembers the sprites weakly and held_ strongly; strong references in both would
    // stop unloadUnused() from ever releasing a texture.
    asset.sprites.assign(out.begin(), out.end());
    held_.insert(held_.end(), out.begin(), out.end());
    return out;
}

SpritePtr ResourceStore::loadSprite(std::string_view path) {
    std::vector<SpritePtr> all = sprites(std::string(path), true);
    return all.empty() ? nullptr : all.front();
}

SpritePtr ResourceStore::loadSpriteOrPlaceholder(std::string_view path) {
    SpritePtr s = loadSprite(path);
    return s ? s : placeholder();
}

// Loads the whole sheet and returns the first match, so with duplicate names the earlier manifest
// entry wins.
SpritePtr ResourceStore::loadSprite(std::string_view path, std::string_view spriteName) {
    for (SpritePtr& s : sprites(std::string(path), true)) {
        if (s->name == spriteName) return s;
    }
    return nullptr;
}

std::vector<SpritePtr> ResourceStore::loadAll(std::string_view path) { return sprites(std::string(path), true); }

// Counts manifest entries, so a sprite that loading would skip for lying outside its picture is
// still included.
int ResourceStore::spriteCount(std::string_view path) {
    std::string p(path);
    if (!safePath(p)) return 0;
    const Manifest& m = manifest(p);
    if (!m.ok) return 0;
    return m.entries.empty() ? 1 : static_cast<int>(m.entries.size());
}

// The strong holds must go first: only then do textures without outside users expire and their
// entries get erased. A texture still in use keeps its entry and can be found again.
void ResourceStore::unloadUnused() {
    held_.clear();
    for (auto it = assets_.begin(); it != assets_.end();) {
        if (it->second.texture.expired()) it = assets_.erase(it);
        else ++it;
    }
}

std::size_t ResourceStore::liveTextureCount() const {
    std::size_t n = 0;
    for (auto& [path, asset] : assets_) n += asset.texture.expired() ? 0 : 1;
    return n;
}

// Built once, on first use, and kept until the program ends. isPlaceholder() compares pointers, so
// it depends on there being a single instance.
SpritePtr ResourceStore::placeholder() {
    static SpritePtr p = [] {
        constexpr int kSide = 64, kCell = 8;
        std::vector<uint32_t> px(kSide * kSide);
        for (int y = 0; y < kSide; ++y) {
            // Cells are 8 pixels wide and the parity of column plus row picks the colour: pixel
            // (0, 0) gives 0, magenta, and (8, 0) gives 1, black.
            for (int x = 0; x < kSide; ++x) px[y * kSide + x] = ((x / kCell + y / kCell) % 2) ? 0xFF000000u : 0xFFFF00FFu;
        }
        auto s = std::make_shared<Sprite>();
        s->name = "missing";
        s->texture = std::make_shared<Texture>(kSide, kSide, std::move(px));
        s->texture->setSource("missing");
        s->rect = {0, 0, kSide, kSide};
        s->pivotX = s->pivotY = kSide * 0.5f;
        return SpritePtr(s);
    }();
    return p;
}

}  // namespace lirabelle
