// One picture, as it goes to the monitor.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

constexpr int frame_width = 640;
constexpr int frame_height = 480;

using Pixel = std::uint32_t;  // 0x00RRGGBB
using Frame = std::array<Pixel, std::size_t{frame_width} * frame_height>;

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

}  // namespace pc
