// What is to be seen at the end of a frame: the VGA's picture or the text screen, with the pointer
// laid over it. The pixels are only worked out for a host that asks for them.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/frame.hpp"
#include "platform/text_screen.hpp"
#include "platform/vga.hpp"

namespace pc {

class Monitor {
 public:
  // Everything that the picture depends on.
  struct Signal {
    std::uint64_t vga_revision = 0;
    std::optional<TextScreen> text;  // In text mode.
    bool cursor_lit = false;
    std::optional<Point> pointer;

    bool operator==(const Signal&) const = default;
  };

  explicit Monitor(const Vga& vga) : vga_(vga) {}

  void receive(const Signal& signal) {
    changed_ = signal != signal_;
    signal_ = signal;
  }

  // False if this frame is sure to look like the one before.
  bool changed() const { return changed_; }
  void scan_out(Frame& frame) const;

 private:
  const Vga& vga_;
  Signal signal_;
  bool changed_ = false;
};

}  // namespace pc
