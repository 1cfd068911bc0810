/*
 * Stores pixels as a PNG file and loads them again.
 */
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/frame.hpp"

// Both throw std::runtime_error on failure.
void write_png(const std::filesystem::path& file, std::span<const pc::Pixel> pixels, int width);
// The width is not returned, only the pixels row by row.
std::vector<pc::Pixel> read_png(const std::filesystem::path& file);
