/*
 * Turns a styled string into a premultiplied texture. render() looks the style up in a
 * least-recently-used cache and, on a miss, runs layout() and then draw(). layout() decodes the
 * UTF-8 and calls layoutAt() once for a fixed size, or repeatedly in a binary search for best fit.
 * layoutAt() splits each paragraph into runs of one face, script and bidi level, breaks lines by
 * measuring those runs, and puts them in visual order. Measuring and drawing share the fonts
 * opened by font() and must set the same script and direction on them, or widths and pictures
 * would disagree.
 */
#include "platform/render/TextRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxCachedTextures = 256;
constexpr int kMaxFontSize = 512;
constexpr int kProbeSize = 16;
// The values index faces_, the names in faceName() and the usedFace array of layoutAt(), so all of
// them must keep this order.
enum FaceId { kLatinFace = 0, kArabicFace = 1, kJapaneseFace = 2, kChineseFace = 3 };

// Decodes leniently: a malformed byte becomes U+FFFD and decoding resumes at the very next byte,
// so bad input cannot swallow the good characters after it.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length, and 0 marks a byte that cannot start a character. For C3
        // A9 the length is 2, the lead keeps 3, and the loop below gives (3 << 6) | 0x29 = 0xE9.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cb = static_cast<unsigned char>(s[i + k]);
            ok = (cb >> 6) == 2;
            c = (c << 6) | (cb & 0x3F);
        }
        // Smallest code point allowed for each length, which rejects overlong forms: C0 80 decodes
        // to 0, below 0x80, and so yields two U+FFFD, one for each byte.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Dropping carriage returns makes "\r\n" count as a single paragraph break.
        if (c != '\r') out.push_back(c);
        i += len;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The characters a line may break after and that are trimmed at a line's end. A no-break space is
// not among them, so it holds its neighbours together.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Zero-width characters, bidi controls and the byte order mark. They take the face of their
// neighbour, so a font without a glyph for them does not split a run.
bool isIgnorable(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0xFEFF;
}

// Wider than the Han and Kana scripts: CJK punctuation and full-width forms are mostly Common to
// scriptOf(), yet lines may break beside them too.
bool isCjk(char32_t c) {
    const Script s = TextRenderer::scriptOf(c);
    return s == Script::Han || s == Script::Kana || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Four-letter ISO 15924 tags, the form SDL_ttf hands to the shaper; "Zyyy" stands for common text.
const char* scriptTag(Script s) {
    switch (s) {
        case Script::Latin: return "Latn";
        case Script::Cyrillic: return "Cyrl";
        case Script::Greek: return "Grek";
        case Script::Arabic: return "Arab";
        case Script::Han: return "Hani";
        case Script::Kana: return "Kana";
        case Script::Common: break;
    }
    return "Zyyy";
}

// Earlier folders win, and within a folder a direct hit is taken before the recursive search. The
// error_code overloads make an unreadable folder end its search instead of throwing. The result is
// an empty path when nothing matches.
fs::path findFont(const std::vector<fs::path>& folders, const std::string& fileName) {
    for (const auto& folder : folders) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        if (fs::is_regular_file(folder / fileName, ec)) return folder / fileName;
        for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == fileName) return it->path();
        }
    }
    return {};
}

// A run in logical order before it is placed on its line.
struct Segment {
    std::size_t begin, end;
    int face;
    Script script;
    FriBidiLevel level;
};

}  // namespace

int TextLayout::width() const {
    int w = 0;
    for (const auto& l : lines) w = std::max(w, l.width);
    return w;
}

// Digits, spaces and most punctuation come out as Common, which layoutAt() later replaces with a
// neighbouring script.
Script TextRenderer::scriptOf(char32_t c) {
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE)) {
        return Script::Arabic;
    }
    if ((c >= 0x0400 && c <= 0x052F) || (c >= 0x2DE0 && c <= 0x2DFF) || (c >= 0xA640 && c <= 0xA69F)) {
        return Script::Cyrillic;
    }
    if ((c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF)) return Script::Greek;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F)) {
        return Script::Kana;
    }
    if ((c >= 0x2E80 && c <= 0x2FDF) || c == 0x3005 || c == 0x3007 || (c >= 0x3021 && c <= 0x3029) ||
        (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x3FFFF)) {
        return Script::Han;
    }
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters but belong to no script.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F && c != 0xD7 && c != 0xF7) ||
        (c >= 0x1E00 && c <= 0x1EFF)) {
        return Script::Latin;
    }
    return Script::Common;
}

const char* TextRenderer::faceName(int face) {
    static const char* names[] = {"NotoSans", "NotoSansArabic", "NotoSansCJK JP", "NotoSansCJK SC"};
    return face >= 0 && face < 4 ? names[face] : "?";
}

TextRenderer::TextRenderer(std::vector<fs::path> fontFolders) {
    // Appended last, so that the caller's folders take precedence over the system's.
    fontFolders.push_back("/usr/share/fonts");
    if (TTF_Init() != 0) {
        Log::error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
    } else {
        ttfStarted_ = true;
    }
    faces_[kLatinFace] = {findFont(fontFolders, "NotoSans-Regular.ttf"), 0};
    faces_[kArabicFace] = {findFont(fontFolders, "NotoSansArabic-Regular.ttf"), 0};
    const fs::path cjk = findFont(fontFolders, "NotoSansCJK-Regular.ttc");
    faces_[kJapaneseFace] = {cjk, 0};  // the collection's faces: JP, KR, SC, TC, HK
    faces_[kChineseFace] = {cjk, 2};
    for (int f = 0; f < 4; ++f) {
        if (faces_[f].file.empty()) Log::error(std::string("text: font not found: ") + faceName(f));
    }
}

// The fonts have to be closed before TTF_Quit() shuts the library down. Entries can be null, since
// font() also stores failed opens.
TextRenderer::~TextRenderer() {
    for (auto& [key, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
    if (ttfStarted_) TTF_Quit();
}

bool TextRenderer::ready() const { return ttfStarted_ && !faces_[kLatinFace].file.empty(); }

// Opens each face and size once and keeps it until the destructor; callers must not close the
// result. A failed open is stored as null, so it is logged once and not retried. The clamp comes
// before the lookup, so sizes 600 and 512 share one entry.
TTF_Font* TextRenderer::font(int face, int size) {
    if (!ttfStarted_ || faces_[face].file.empty()) return nullptr;
    size = std::clamp(size, 1, kMaxFontSize);
    auto [it, added] = fonts_.try_emplace({face, size}, nullptr);
    if (added) {
        it->second = TTF_OpenFontIndex(faces_[face].file.c_str(), size, faces_[face].index);
        if (!it->second) {
            Log::error("text: cannot open " + faces_[face].file.string() + ": " + TTF_GetError());
        }
    }
    return it->second;
}

// Tries the script's own face first, then Latin, CJK and Arabic. When none has the character the
// primary face is returned anyway, so the result is always a valid index but does not promise a
// glyph.
int TextRenderer::chooseFace(char32_t c, Script script, int cjkFace, int size) {
    const int primary = script == Script::Arabic                          ? kArabicFace
                        : (script == Script::Han || script == Script::Kana) ? cjkFace
                                                                            : kLatinFace;
    const int order[4] = {primary, kLatinFace, cjkFace, kArabicFace};
    for (int f : order) {
        TTF_Font* ft = font(f, size);
        if (ft && TTF_GlyphIsProvided32(ft, c)) return f;
    }
    return primary;
}

// chooseFace() may return a face that lacks the character, so the glyph is checked again here.
// Coverage does not depend on size, so one small probe size serves.
bool TextRenderer::hasGlyph(char32_t c, const std::string& language) {
    const int cjkFace = language == "ja" ? kJapaneseFace : kChineseFace;
    TTF_Font* f = font(chooseFace(c, scriptOf(c), cjkFace, kProbeSize), kProbeSize);
    return f && TTF_GlyphIsProvided32(f, c);
}

// Gives 0 for an empty run, a missing font or a failed measurement. Script and direction are set
// on every call because the font object is shared and may still hold those of the previous run.
int TextRenderer::measure(const TextRun& run, int size) {
    TTF_Font* f = font(run.face, size);
    if (!f || run.text.empty()) return 0;
    TTF_SetFontScriptName(f, scriptTag(run.script));
    TTF_SetFontDirection(f, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, run.text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Lays the text out at exactly this size, paragraph by paragraph, and clears `fits` when a word
// had to be cut or a line or the whole block exceeds the box.
TextLayout TextRenderer::layoutAt(const std::u32string& text, const TextStyle& style, int size) {
    TextLayout out;
    out.size = size;
    const int cjkFace = style.language == "ja"   ? kJapaneseFace
                        : style.language == "zh" ? kChineseFace
                        : std::any_of(text.begin(), text.end(), [](char32_t c) { return scriptOf(c) == Script::Kana; })
                            ? kJapaneseFace
                            : kChineseFace;
    bool usedFace[4] = {false, false, false, false};
    bool firstParagraph = true;
    const bool wrapping = style.wrap && style.boxWidth > 0;

    std::size_t pStart = 0;
    std::vector<std::vector<TextRun>> lineRuns;
    // The test is <= so that empty text still gives one empty line, and "a\n" gives two.
    while (pStart <= text.size()) {
        std::size_t pEnd = text.find(U'\n', pStart);
        if (pEnd == std::u32string::npos) pEnd = text.size();
        const std::u32string para = text.substr(pStart, pEnd - pStart);
        const std::size_t n = para.size();

        // Bidi levels.
        std::vector<FriBidiLevel> levels(n, 0);
        // PAR_ON lets FriBidi take the direction from the first strong character; the call below
        // writes the resolved direction back into `base`.
        FriBidiParType base = FRIBIDI_PAR_ON;
        if (n > 0) {
            std::vector<FriBidiChar> chars(para.begin(), para.end());
            std::vector<FriBidiCharType> types(n);
            std::vector<FriBidiBracketType> brackets(n);
            fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(n), types.data());
            fribidi_get_bracket_types(chars.data(), static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
            // A return of 0 means failure, and the paragraph is then treated as plain
            // left-to-right text.
            if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n),
                                                     &base, levels.data())) {
                std::fill(levels.begin(), levels.end(), 0);
                base = FRIBIDI_PAR_LTR;
            }
        }
        if (firstParagraph) {
            out.rightToLeft = FRIBIDI_IS_RTL(base);
            firstParagraph = false;
        }

        // Scripts: common characters take the script around them.
        std::vector<Script> scripts(n);
        Script last = Script::Common;
        for (std::size_t i = 0; i < n; ++i) {
            scripts[i] = scriptOf(para[i]);
            if (scripts[i] == Script::Common) scripts[i] = last;
            else last = scripts[i];
        }
        // The first pass copied the script before a common character; this one fills those at the
        // start, which had none before them. In "12 " followed by Arabic, the digits and the space
        // become Arabic. Text with only common characters stays Common and goes to the Latin face.
        Script next = Script::Common;
        for (std::size_t i = n; i-- > 0;) {
            if (scripts[i] == Script::Common) scripts[i] = next;
            else next = scripts[i];
        }
        std::vector<int> faces(n, kLatinFace);
        for (std::size_t i = 0; i < n; ++i) {
            if (isIgnorable(para[i]) || isSpace(para[i])) {
                // Staying on the previous face keeps a space in the run of its word. The -1 marks
                // leading spaces, which the backward pass below gives the face of the first
                // visible character.
                faces[i] = i > 0 ? faces[i - 1] : -1;
                continue;
            }
            faces[i] = chooseFace(para[i], scripts[i], cjkFace, size);
        }
        for (std::size_t i = n; i-- > 0;) {
            if (faces[i] < 0) faces[i] = i + 1 < n ? faces[i + 1] : kLatinFace;
        }

        // Cuts [a, b) wherever face, script or level changes, since a run is shaped with just one
        // of each.
        auto segmentsOf = [&](std::size_t a, std::size_t b) {
            std::vector<Segment> segs;
            for (std::size_t i = a; i < b; ++i) {
                if (!segs.empty() && segs.back().face == faces[i] && segs.back().script == scripts[i] &&
                    segs.back().level == levels[i]) {
                    segs.back().end = i + 1;
                } else {
                    segs.push_back({i, i + 1, faces[i], scripts[i], levels[i]});
                }
            }
            return segs;
        };
        auto runOf = [&](const Segment& s) {
            TextRun r;
            for (std::size_t i = s.begin; i < s.end; ++i) appendUtf8(r.text, para[i]);
            r.script = s.script;
            // Odd bidi levels run right to left, even ones left to right.
            r.rightToLeft = (s.level & 1) != 0;
            r.face = s.face;
            return r;
        };
        // Trailing spaces do not count, so a space hanging over the edge never forces a wrap.
        // Measuring run by run, as the final placement does, keeps the break decision in step with
        // the line's real width.
        auto widthOf = [&](std::size_t a, std::size_t b) {
            while (b > a && isSpace(para[b - 1])) --b;
            int w = 0;
            for (const auto& s : segmentsOf(a, b)) w += measure(runOf(s), size);
            return w;
        };

        // Line breaks: after spaces and around CJK characters.
        std::vector<std::pair<std::size_t, std::size_t>> lines;
        if (!wrapping || n == 0) {
            lines.push_back({0, n});
        } else {
            // Each entry is an index at which a new line may start. The end of the paragraph is
            // added so that the last piece is tested too.
            std::vector<std::size_t> breaks;
            for (std::size_t j = 1; j < n; ++j) {
                const bool afterSpace = isSpace(para[j - 1]) && !isSpace(para[j]);
                const bool aroundCjk = (isCjk(para[j - 1]) || isCjk(para[j])) && !isSpace(para[j]) &&
                                       !isSpace(para[j - 1]);
                if (afterSpace || aroundCjk) breaks.push_back(j);
            }
            breaks.push_back(n);
            // [start, good) is the longest stretch known to fit. Say "aa bb cc" has words 20 wide,
            // spaces 5 and a box of 50: the breaks are 3, 6 and 8. Up to 6 takes 45 and fits, up
            // to 8 takes 70 and does not, so [0, 6) becomes a line and "cc" is tried again from 6.
            std::size_t start = 0, good = 0;
            for (std::size_t k = 0; k < breaks.size(); ++k) {
                const std::size_t b = breaks[k];
                if (widthOf(start, b) <= style.boxWidth) {
                    good = b;
                    continue;
                }
                if (good > start) {
                    lines.push_back({start, good});
                    start = good;
                    --k;  // try this piece again on the new line
                    good = start;
                    continue;
                }
                // A single word wider than the box: cut it where it stops fitting.
                out.fits = false;
                // At least one character is taken even if it is wider than the box; otherwise the
                // loop would never advance.
                std::size_t cut = start + 1;
                while (cut < b && widthOf(start, cut + 1) <= style.boxWidth) ++cut;
                lines.push_back({start, cut});
                start = good = cut;
                // Tries the rest of the cut word again. With k at 0 the unsigned index wraps round
                // and the loop's ++k brings it back to 0.
                if (cut < b) --k;
            }
            // The last stretch that fitted was only remembered in `good`, so it is added here.
            if (start < n || lines.empty()) lines.push_back({start, n});
        }

        for (auto [a, b] : lines) {
            while (b > a && isSpace(para[b - 1])) --b;
            std::vector<Segment> segs = segmentsOf(a, b);
            // Visual order: reverse every stretch at or above each odd level, highest first.
            FriBidiLevel maxLevel = 0, minOdd = 255;
            for (const auto& s : segs) {
                maxLevel = std::max(maxLevel, s.level);
                if (s.level & 1) minOdd = std::min(minOdd, s.level);
            }
            // Whole segments are reversed, not their characters: the text of a run stays in
            // logical order and the shaper is told its direction. With levels 1, 2, 1 the pass for
            // 2 moves nothing, and the pass for 1 turns first, second, third into third, second,
            // first.
            for (int lev = maxLevel; lev >= minOdd && lev > 0; --lev) {
                for (std::size_t i = 0; i < segs.size();) {
                    if (segs[i].level < lev) {
                        ++i;
                        continue;
                    }
                    std::size_t j = i;
                    while (j < segs.size() && segs[j].level >= lev) ++j;
                    std::reverse(segs.begin() + i, segs.begin() + j);
                    i = j;
                }
            }
            TextLine line;
            for (const auto& s : segs) {
                TextRun r = runOf(s);
                // x is the sum of the widths already placed, so this must follow the reordering.
                r.x = line.width;
                r.width = measure(r, size);
                line.width += r.width;
                usedFace[r.face] = true;
                line.runs.push_back(std::move(r));
            }
            if (style.boxWidth > 0 && line.width > style.boxWidth) out.fits = false;
            out.lines.push_back(std::move(line));
        }
        pStart = pEnd + 1;
    }

    // All lines share one height, taken from the tallest ascent and deepest descent among the
    // faces used. SDL_ttf reports the descent as a negative number, hence the minus sign.
    int ascent = 0, descent = 0;
    bool any = false;
    for (int f = 0; f < 4; ++f) {
        if (!usedFace[f]) continue;
        if (TTF_Font* ft = font(f, size)) {
            ascent = std::max(ascent, TTF_FontAscent(ft));
            descent = std::max(descent, -TTF_FontDescent(ft));
            any = true;
        }
    }
    // Without any usable run, as in empty text, the Latin metrics still give the line a height.
    if (!any) {
        if (TTF_Font* ft = font(kLatinFace, size)) {
            ascent = TTF_FontAscent(ft);
            descent = -TTF_FontDescent(ft);
        }
    }
    out.ascent = ascent;
    // An ascent of 43, a descent of 12 and a spacing of 1.2 give 66. The lower bounds keep the
    // height positive for a zero or negative spacing.
    out.lineHeight = std::max(1, static_cast<int>(std::lround((ascent + descent) * std::max(0.1f, style.lineSpacing))));
    if (style.boxHeight > 0 && out.height() > style.boxHeight) out.fits = false;
    return out;
}

// Best fit is a binary search that relies on smaller sizes fitting whenever a larger one does. For
// 10 to 40 with 30 the largest that fits, it tries 25, 33, 29, 31 and 30. If nothing fits, the
// smallest size is used and the layout's `fits` stays false.
TextLayout TextRenderer::layout(const TextStyle& style) {
    const std::u32string text = decodeUtf8(style.text);
    if (!style.bestFit) return layoutAt(text, style, std::clamp(style.size, 1, kMaxFontSize));
    int lo = std::clamp(std::min(style.minSize, style.maxSize), 1, kMaxFontSize);
    int hi = std::clamp(std::max(style.minSize, style.maxSize), 1, kMaxFontSize);
    int best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (layoutAt(text, style, mid).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return layoutAt(text, style, best);
}

// Text larger than its box gets negative offsets when centred or aligned to the far edge; the
// bounds checks in the pixel loops clip it.
std::shared_ptr<Texture> TextRenderer::draw(const TextLayout& layout, const TextStyle& style) {
    const int W = style.boxWidth > 0 ? style.boxWidth : layout.width();
    const int H = style.boxHeight > 0 ? style.boxHeight : layout.height();
    auto tex = std::make_shared<Texture>(std::max(W, 0), std::max(H, 0));
    if (tex->empty()) return tex;
    const int y0 = style.vAlign == VAlign::Top      ? 0
                   : style.vAlign == VAlign::Middle ? (H - layout.height()) / 2
                                                    : H - layout.height();
    const auto c8 = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Glyphs are rendered opaque; the style's alpha is multiplied in for each pixel below.
    const SDL_Color colour{c8(style.colour.r), c8(style.colour.g), c8(style.colour.b), 255};
    const uint32_t alpha = c8(style.colour.a);
    auto& px = tex->pixels();
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        const int x0 = style.hAlign == HAlign::Left     ? 0
                       : style.hAlign == HAlign::Center ? (W - line.width) / 2
                                                        : W - line.width;
        for (const TextRun& run : line.runs) {
            if (std::all_of(run.text.begin(), run.text.end(), [](char ch) { return ch == ' ' || ch == '\t'; })) {
                continue;
            }
            TTF_Font* f = font(run.face, layout.size);
            if (!f) continue;
            TTF_SetFontScriptName(f, scriptTag(run.script));
            TTF_SetFontDirection(f, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), colour);
            if (!s) continue;
            SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? s
                                    : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                const int dx = x0 + run.x;
                // Lowering a font by the difference in ascent puts all runs on one baseline: with
                // a layout ascent of 43, a font with 35 moves down 8.
                const int dy = y0 + static_cast<int>(li) * layout.lineHeight + (layout.ascent - TTF_FontAscent(f));
                for (int y = 0; y < argb->h; ++y) {
                    const int ty = dy + y;
                    if (ty < 0 || ty >= H) continue;
                    // Rows are found by the pitch in bytes, as a surface may pad them beyond its
                    // width.
                    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                        static_cast<std::size_t>(y) * argb->pitch);
                    for (int x = 0; x < argb->w; ++x) {
                        const int tx = dx + x;
                        if (tx < 0 || tx >= W) continue;
                        const uint32_t p = row[x];
                        // Glyph coverage times style alpha, where adding 127 rounds the division:
                        // 128 and 128 give 16511 / 255 = 64.
                        const uint32_t a = ((p >> 24) * alpha + 127) / 255;
                        if (a == 0) continue;
                        auto pre = [a](uint32_t ch) { return (ch * a + 127) / 255; };
                        const uint32_t src = (a << 24) | (pre((p >> 16) & 0xFF) << 16) | (pre((p >> 8) & 0xFF) << 8) |
                                             pre(p & 0xFF);
                        uint32_t& d = px[static_cast<std::size_t>(ty) * W + tx];
                        const uint32_t inv = 255 - a;
                        // Source-over blending of premultiplied channels, so that overlapping
                        // glyphs combine. The cap at 255 stops a rounding excess from carrying
                        // into the next channel.
                        auto over = [&](int sh) {
                            return std::min(255u, ((src >> sh) & 0xFF) + (((d >> sh) & 0xFF) * inv + 127) / 255) << sh;
                        };
                        d = over(24) | over(16) | over(8) | over(0);
                    }
                }
                // The converted copy is a second surface to free; without a conversion both
                // pointers are the same and must be freed once.
                if (argb != s) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(s);
        }
    }
    return tex;
}

std::shared_ptr<const Texture> TextRenderer::render(const TextStyle& style) {
    std::string key = style.text;
    key += '\x1f';
    // A style field that affects the picture has to be part of the key, or two different styles
    // would share one texture.
    for (double v : {double(style.size), double(style.bestFit), double(style.minSize), double(style.maxSize),
                     double(style.colour.r), double(style.colour.g), double(style.colour.b), double(style.colour.a),
                     double(style.boxWidth), double(style.boxHeight), double(static_cast<int>(style.hAlign)),
                     double(static_cast<int>(style.vAlign)), double(style.wrap), double(style.lineSpacing)}) {
        key += std::to_string(v);
        key += ',';
    }
    key += style.language;
    if (auto it = cacheIndex_.find(key); it != cacheIndex_.end()) {
        // Moves the entry to the front as the most recent. Splicing keeps list iterators valid, so
        // the index needs no update.
        cache_.splice(cache_.begin(), cache_, it->second);
        return it->second->second;
    }
    std::shared_ptr<const Texture> tex = draw(layout(style), style);
    cache_.emplace_front(key, tex);
    cacheIndex_[key] = cache_.begin();
    if (cache_.size() > kMaxCachedTextures) {
        // The index entry goes first because its key is read from the list node that pop_back()
        // destroys. Callers still holding the evicted texture keep it alive through their
        // shared_ptr.
        cacheIndex_.erase(cache_.back().first);
        cache_.pop_back();
    }
    return tex;
}

}  // namespace lirabelle
