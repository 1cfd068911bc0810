#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "platform/frame.hpp"

// If they differ, says where, and leaves both as PNGs in the build folder.
testing::AssertionResult same_screen(std::span<const pc::Pixel> seen,
                                     std::span<const pc::Pixel> expected,
                                     std::optional<pc::Point> pointer = std::nullopt);
