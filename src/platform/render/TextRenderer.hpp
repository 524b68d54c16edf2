// Lays out and renders text into textures: runs split by script, each in its Noto font
// (Latin, Cyrillic and Greek in NotoSans, Arabic in NotoSansArabic, Chinese and Japanese
// in NotoSansCJK), shaped by HarfBuzz through SDL2_ttf, ordered by FriBidi for
// right-to-left and mixed text, wrapped to a box, aligned, optionally best-fit sized.
// One per process, owned by the application; labels and text boxes call render().
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/media/Texture.hpp"

typedef struct _TTF_Font TTF_Font;

namespace lirabelle {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Script { Common, Latin, Cyrillic, Greek, Arabic, Han, Kana };

struct TextStyle {
    std::string text;         // UTF-8; '\n' starts a new paragraph
    int size = 40;            // pixels (the font's point size at 72 dpi)
    bool bestFit = false;     // the largest size in [minSize, maxSize] that fits the box
    int minSize = 10;
    int maxSize = 40;
    Color colour = Color::white();
    int boxWidth = 0;         // pixels; 0: as wide as the text, no wrapping
    int boxHeight = 0;        // pixels; 0: as tall as the text
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::string language;     // "ja" or "zh" chooses the CJK face; else kana chooses Japanese

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of one line drawn with one font in one direction; `text` is in logical order.
struct TextRun {
    std::string text;
    Script script = Script::Common;
    bool rightToLeft = false;
    int face = 0;   // which font face (see TextRenderer::faceName)
    int x = 0;      // left edge within the line, pixels
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;  // in visual order, left to right
    int width = 0;
};

struct TextLayout {
    int size = 0;               // the size used (after best fit)
    int lineHeight = 0;
    int ascent = 0;
    bool fits = true;           // every line within the box, no word broken
    bool rightToLeft = false;   // base direction of the first paragraph
    std::vector<TextLine> lines;
    int width() const;          // of the widest line
    int height() const { return static_cast<int>(lines.size()) * lineHeight; }
};

class TextRenderer {
public:
    // Fonts are looked for in `fontFolders` first (the resource store's Fonts/), then
    // under /usr/share/fonts.
    explicit TextRenderer(std::vector<std::filesystem::path> fontFolders = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when the Latin font is missing: render() then gives blank textures.
    bool ready() const;

    TextLayout layout(const TextStyle& style);
    // A texture of the box (or of the text when the box is 0), premultiplied; cached by
    // every field of the style.
    std::shared_ptr<const Texture> render(const TextStyle& style);

    static Script scriptOf(char32_t c);
    static const char* faceName(int face);
    // Whether the face chosen for `c` in this text has a glyph for it.
    bool hasGlyph(char32_t c, const std::string& language = {});
    std::size_t cachedTextures() const { return cache_.size(); }

private:
    struct Face {
        std::filesystem::path file;
        long index = 0;
    };
    TTF_Font* font(int face, int size);
    TextLayout layoutAt(const std::u32string& text, const TextStyle& style, int size);
    std::shared_ptr<Texture> draw(const TextLayout& layout, const TextStyle& style);
    int chooseFace(char32_t c, Script script, int cjkFace, int size);
    int measure(const TextRun& run, int size);

    Face faces_[4];
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    bool ttfStarted_ = false;
    // Most recently used first.
    std::list<std::pair<std::string, std::shared_ptr<const Texture>>> cache_;
    std::unordered_map<std::string, decltype(cache_)::iterator> cacheIndex_;
};

}  // namespace lirabelle
