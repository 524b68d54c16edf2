// The resource store: sprites by path from the folder written by the art generator
// (P.png plus its manifest P.xml, see docs/resource-store.md), and the paths of data
// files and sounds. Owned by the Engine. A texture is decoded once and shared while any
// sprite of it is referenced; unloadUnused() forgets what nobody holds any more.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Sprite.hpp"

namespace lirabelle {

class ResourceStore {
public:
    explicit ResourceStore(std::string root = {});

    const std::string& root() const { return root_; }
    void setRoot(std::string root);

    // The first sprite of the asset at path; null (and a logged warning) when missing.
    SpritePtr loadSprite(std::string_view path);
    // The same, or the shared placeholder (a visible checker) when missing.
    SpritePtr loadSpriteOrPlaceholder(std::string_view path);
    // The sprite of the asset at path with this name; null when either is missing.
    SpritePtr loadSprite(std::string_view path, std::string_view spriteName);
    // Every sprite of the asset in manifest order; empty when missing.
    std::vector<SpritePtr> loadAll(std::string_view path);
    // The number of sprites of the asset (0 when missing), without decoding its picture.
    int spriteCount(std::string_view path);
    // Whether an asset exists at path (no warning when not).
    bool exists(std::string_view path) const;

    // Drops the store's hold on textures that no sprite outside it references.
    void unloadUnused();
    // Textures decoded and still referenced, and how many times decoding ran in all.
    std::size_t liveTextureCount() const;
    std::size_t decodeCount() const { return decodes_; }

    // A magenta and black checker sprite, shared, used where a picture is required.
    static SpritePtr placeholder();
    static bool isPlaceholder(const SpritePtr& s) { return s && s == placeholder(); }

    // Full file path of a resource path plus extension ("Data/scenes/Start", ".xml").
    std::string filePath(std::string_view path, std::string_view extension) const;

private:
    struct ManifestEntry {
        std::string name;
        PixelRect rect;
        float pivotX = 0.0f, pivotY = 0.0f;
        bool pivotGiven = false;
        float ppu = 1.0f;
        SpriteBorder border;
    };
    struct Manifest {
        bool ok = false;
        bool readable = false;
        std::vector<ManifestEntry> entries;  // empty: one sprite covering the picture
    };
    struct Asset {
        std::weak_ptr<Texture> texture;
        std::vector<std::weak_ptr<const Sprite>> sprites;
    };

    const Manifest& manifest(const std::string& path);
    std::vector<SpritePtr> sprites(const std::string& path, bool warnWhenMissing);

    std::string root_;
    std::map<std::string, Manifest, std::less<>> manifests_;
    std::map<std::string, Asset, std::less<>> assets_;
    // Strong holds on loaded sprites until unloadUnused(), so that loading one sheet
    // twice within a frame does not decode it twice.
    std::vector<SpritePtr> held_;
    std::size_t decodes_ = 0;
};

}  // namespace lirabelle
