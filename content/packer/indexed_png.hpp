#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

struct IndexedPng {
  std::vector<std::uint8_t> values;  // Line by line, a byte a pixel.
  std::vector<std::array<std::uint8_t, 3>> palette;
};

// Throws a SourceError unless the file is an indexed PNG of this size.
IndexedPng read_indexed_png(const std::filesystem::path& file, unsigned width, unsigned height);
