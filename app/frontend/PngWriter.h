#pragma once
// Writes 8-bit RGB PNG files with no library beyond the standard one: the
// image data goes into stored (uncompressed) deflate blocks.
#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

class PngWriter {
public:
    // rgb: width * height * 3 bytes, rows from the top. False when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
    // The file's bytes, for callers that keep the image in memory.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgb);
};

}  // namespace frontend
