/*
 * The file's first bytes decide the route. A PNG has its size at a fixed place in the first 24
 * bytes, while a JPEG has to be walked segment by segment until a frame header turns up. Pixel
 * data is never read.
 */
#include "platform/media/PictureSize.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace lirabelle {

std::optional<PictureSize> PictureSize::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const std::streamsize got = in.gcount();
    static const unsigned char pngSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be32 = [](const unsigned char* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; };
    // IHDR must be the first chunk: 8 signature bytes, 4 of length and 4 of type put the width at
    // byte 16 and the height at byte 20, both big-endian.
    if (got >= 24 && std::equal(pngSig, pngSig + 8, head) && head[12] == 'I' && head[13] == 'H' && head[14] == 'D' && head[15] == 'R') {
        const uint32_t w = be32(head + 16), h = be32(head + 20);
        if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
        return PictureSize{static_cast<int>(w), static_cast<int>(h)};
    }
    if (got >= 2 && head[0] == 0xff && head[1] == 0xd8) {
        // Walk the JPEG segments up to the first start-of-frame marker.
        in.clear();
        // A JPEG shorter than 24 bytes has left the stream in a failed state, which must be
        // cleared or this seek would do nothing.
        in.seekg(2);
        for (int guard = 0; guard < 10000 && in; ++guard) {
            int c = in.get();
            if (c != 0xff) return std::nullopt;
            int marker = in.get();
            while (marker == 0xff) marker = in.get();
            if (marker == EOF || marker == 0xd9 || marker == 0xda) return std::nullopt;
            if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length
            unsigned char len[2];
            if (!in.read(reinterpret_cast<char*>(len), 2)) return std::nullopt;
            const int length = (len[0] << 8) | len[1];
            if (length < 2) return std::nullopt;
            // C4, C8 and CC lie within the frame marker range but do not start a frame.
            const bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (sof) {
                unsigned char s[5];
                if (length < 7 || !in.read(reinterpret_cast<char*>(s), 5)) return std::nullopt;
                // The height comes before the width, after one byte of sample precision.
                const int h = (s[1] << 8) | s[2], w = (s[3] << 8) | s[4];
                if (w == 0 || h == 0) return std::nullopt;
                return PictureSize{w, h};
            }
            // The segment length counts its own two bytes, which are already read.
            in.seekg(length - 2, std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace lirabelle
