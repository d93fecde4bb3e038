/*
 * Checks the buffer against the picture size and leaves the encoding to libpng's simplified write
 * call.
 */
#include "app/frontend/PngWriter.h"

#include <png.h>

#include "platform/DebugLog.h"

namespace frontend {

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    // For 4 x 2 pixels the stride is 12 and at least 24 bytes are needed. The width test comes
    // first, as a negative width would wrap to a huge stride.
    if (width <= 0 || height <= 0 || rgb.size() < stride * static_cast<std::size_t>(height)) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), static_cast<png_int_32>(stride), nullptr))
        return true;
    engine::DebugLog::Warning("PNG " + path + ": " + image.message);
    return false;
}

}  // namespace frontend
