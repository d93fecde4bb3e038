#pragma once
// Writes 8-bit RGB PNG files through libpng (deflate-compressed image data).
#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

class PngWriter {
public:
    // rgb: width * height * 3 bytes, rows from the top. False (with the reason
    // logged) when the size is wrong or the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
};

}  // namespace frontend
