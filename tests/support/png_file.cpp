/*
 * Writes pixels to PNG files and reads them back through libpng's simplified interface. Alpha is
 * made fully opaque on the way out and cleared on the way in, so that pixels compare by colour
 * alone.
 */
#include "tests/support/png_file.hpp"

#include <png.h>

#include <stdexcept>

namespace {

constexpr pc::Pixel opaque = 0xFF000000;

// These libpng calls return 0 on failure and leave the reason in `image.message`.
void check(int succeeded, const std::filesystem::path& file, const png_image& image) {
  if (succeeded == 0) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
}

}  // namespace

void write_png(const std::filesystem::path& file, std::span<const pc::Pixel> pixels, int width) {
  std::vector<pc::Pixel> bgra(pixels.begin(), pixels.end());
  for (pc::Pixel& pixel : bgra) {
    pixel |= opaque;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = pixels.size() / width;
  image.format = PNG_FORMAT_BGRA;
  check(png_image_write_to_file(&image, file.c_str(), 0, bgra.data(), 0, nullptr), file, image);
}

std::vector<pc::Pixel> read_png(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  check(png_image_begin_read_from_file(&image, file.c_str()), file, image);
  // This must come after the header is read, which sets the file's own format, and before the
  // pixels are converted.
  image.format = PNG_FORMAT_BGRA;
  std::vector<pc::Pixel> pixels(std::size_t{image.width} * image.height);
  check(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), file, image);
  for (pc::Pixel& pixel : pixels) {
    pixel &= ~opaque;
  }
  return pixels;
}
