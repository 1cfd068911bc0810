/*
 * Decodes a PNG with libpng's simplified interface: the header is read and checked first, and only
 * then are the buffers sized and filled.
 */
#include "content/packer/indexed_png.hpp"

#include <png.h>

#include <memory>

#include "content/packer/source.hpp"

IndexedPng read_indexed_png(const std::filesystem::path& file, unsigned width, unsigned height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Frees libpng's state on every way out, the throws included.
  const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);

  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
    throw SourceError(file, image.message);
  }
  if (image.width != width || image.height != height) {
    throw SourceError(
        file, words("is ", image.width, " x ", image.height, ", not ", width, " x ", height));
  }
  // Equality also turns away grey, true-colour and transparent pictures.
  if (image.format != PNG_FORMAT_RGB_COLORMAP) {
    throw SourceError(file, "is not an indexed picture without transparency");
  }

  // Asked for the format that the file has, libpng keeps its values as they are.
  IndexedPng png;
  png.values.resize(std::size_t{width} * height);
  png.palette.resize(image.colormap_entries);
  // A row stride of 0 means rows packed without padding, as the size of the values assumes.
  if (png_image_finish_read(&image, nullptr, png.values.data(), 0, png.palette.data()) == 0) {
    throw SourceError(file, image.message);
  }
  return png;
}
