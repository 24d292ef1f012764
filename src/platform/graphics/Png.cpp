/*
 * Turns pictures into PNG bytes and back through libpng's simplified interface, with 8-bit RGBA on
 * our side. Rows are flipped on the way by a negative stride, since a PNG starts at the top.
 */
#include "platform/graphics/Image.h"

#include <algorithm>
#include <png.h>

namespace {

/// A negative stride makes libpng take the rows bottom first.
png_int_32 bottomUpStride(const png_image& pPng) {
    // Width and format must be set before this is called. A picture 4 wide in RGBA gives -16.
    return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(pPng));
}

} // namespace

std::string encodePng(const Image& pImage) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(pImage.width),
                  .height = static_cast<png_uint_32>(pImage.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. The write below puts the true length in `size`.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pImage.pixels.data(), bottomUpStride(png), nullptr)) {
        return {};
    }
    bytes.resize(size);
    return bytes;
}

std::optional<Image> decodePng(std::string_view pBytes, int pLargestSide) {
    // This reads what comes before the pixels, so that a picture too large to keep costs nothing.
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, pBytes.data(), pBytes.size())) return std::nullopt;
    const auto largest = static_cast<png_uint_32>(std::max(pLargestSide, 0));
    if (png.width > largest || png.height > largest) {
        // A begun read holds memory that `png_image_finish_read` would release, so leaving before
        // it has to free that here.
        png_image_free(&png);
        return std::nullopt;
    }

    // Whatever the file holds, libpng converts it to four bytes a pixel, the layout of `Color32`.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), bottomUpStride(png), nullptr)) return std::nullopt;
    return image;
}
