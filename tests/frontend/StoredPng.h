/*
 * Takes a PNG apart in memory, stage by stage. The chunk walk reads the size and format and joins
 * the image data, the block loop unpacks that into raw rows, and the last loop drops the filter
 * byte in front of each row. A failed check returns at once with its reason in `why`; by then
 * `out` may already hold the size, so use it only after true.
 */
#pragma once
// Reads back the PNG files the front-end writes (8-bit RGB, unfiltered
// rows, stored deflate blocks), checking signature, chunk CRCs and the
// zlib checksum; nothing more general.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    // No bounds check: x and y must lie inside the image. With width 4, pixel (1, 2) starts at
    // byte (2 * 4 + 1) * 3 = 27. The cast keeps the product out of int.
    const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

inline std::uint32_t PngCrc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// False with `why` set when the file is not what the front-end writes.
inline bool ReadStoredPng(const std::string& path, RgbImage& out, std::string& why) {
    std::ifstream f(path, std::ios::binary);
    std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto be32 = [&](std::size_t p) {
        return (std::uint32_t(d[p]) << 24) | (std::uint32_t(d[p + 1]) << 16) | (std::uint32_t(d[p + 2]) << 8) |
               d[p + 3];
    };
    const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() < 8 || !std::equal(sig, sig + 8, d.begin())) return why = "no PNG signature", false;
    std::vector<std::uint8_t> z;
    for (std::size_t p = 8; p + 12 <= d.size();) {
        std::uint32_t len = be32(p);
        if (p + 12 + len > d.size()) return why = "truncated chunk", false;
        std::string type(d.begin() + p + 4, d.begin() + p + 8);
        // The CRC covers type and data but not the length field, hence len + 4 bytes from p + 4.
        if (PngCrc(&d[p + 4], len + 4) != be32(p + 8 + len)) return why = "bad CRC in " + type, false;
        if (type == "IHDR") {
            out.width = static_cast<int>(be32(p + 8));
            out.height = static_cast<int>(be32(p + 12));
            if (d[p + 16] != 8 || d[p + 17] != 2) return why = "not 8-bit RGB", false;
        } else if (type == "IDAT") {
            // The zlib stream may be split over several IDAT chunks at any byte, so it is joined
            // before the blocks are read.
            z.insert(z.end(), d.begin() + p + 8, d.begin() + p + 8 + len);
        }
        p += 12 + len;
    }
    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) return why = "truncated deflate data", false;
        last = z[p] & 1;
        if ((z[p] >> 1) != 0) return why = "not a stored block", false;
        std::size_t n = static_cast<std::size_t>(z[p + 1] | (z[p + 2] << 8));
        // The length is followed by its one's complement, both little-endian: 5 is stored as
        // 0x0005 and 0xFFFA.
        if (static_cast<std::size_t>((z[p + 3] | (z[p + 4] << 8)) ^ 0xFFFF) != n)
            return why = "bad block length", false;
        raw.insert(raw.end(), z.begin() + p + 5, z.begin() + p + 5 + n);
        p += 5 + n;
    }
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
    // This checksum is big-endian, unlike the block lengths.
    if (p + 4 > z.size() ||
        ((std::uint32_t(z[p]) << 24) | (z[p + 1] << 16) | (z[p + 2] << 8) | z[p + 3]) != ((b << 16) | a))
        return why = "bad zlib checksum", false;
    const std::size_t stride = static_cast<std::size_t>(out.width) * 3;
    // A 2x2 image needs (6 + 1) * 2 = 14 raw bytes.
    if (raw.size() != (stride + 1) * out.height) return why = "wrong image data size", false;
    out.rgb.clear();
    for (int y = 0; y < out.height; ++y) {
        if (raw[y * (stride + 1)] != 0) return why = "filtered row", false;
        out.rgb.insert(out.rgb.end(), raw.begin() + y * (stride + 1) + 1, raw.begin() + (y + 1) * (stride + 1));
    }
    return true;
}
