// A picture is an indexed PNG in the palette under which it is shown. The show draws over some
// pictures and takes others apart, so each has a rule for which values may stand where.
#include <algorithm>
#include <functional>
#include <iomanip>
#include <span>

#include "content/packer/indexed_png.hpp"
#include "content/packer/packer.hpp"
#include "content/packer/source.hpp"

namespace {

// A plain function pointer, so a rule's lambda can capture nothing, and the rules can be
// compile-time constants. The reason ends up in the error message.
struct Rule {
  bool (*allows)(int value, int x, int y);
  const char* reason;
};

// The tag line's low layer has the ground 0 and letters of 1 to 7; the high layer, 8 and 9 to 15.
constexpr int high_ground = 8;

// Its reason is never shown: the rule refuses nothing, and a value above 15 gets a message of its
// own.
constexpr Rule any_value = {[](int, int, int) { return true; }, ""};

constexpr Rule low_layer = {[](int value, int, int) { return value < high_ground; },
                            "this strip is in the low layer, 0 to 7"};

constexpr Rule high_layer = {[](int value, int, int) { return value >= high_ground; },
                             "this strip is in the high layer, 8 to 15"};

// The border is at byte column 52, so no byte of a plane is shared by the two sides. The value 8
// may stand on both.
constexpr Rule first_strip = {
    [](int value, int x, int) { return x < 52 * 8 ? value <= high_ground : value >= high_ground; },
    "the intro parts this strip at x 416, with the low layer to the left and the high to the "
    "right"};

constexpr Rule second_strip = {
    [](int value, int, int y) { return y == 0 ? value == 0 : value < high_ground; },
    "this strip is in the low layer, 0 to 7, and the intro clears its top row"};

constexpr Rule background = {
    [](int value, int, int y) {
      const bool in_plane_1 = y <= 56 || (y >= 443 && y <= 462);
      const bool in_plane_2 = y <= 64 || (y >= 442 && y <= 465);
      const bool in_plane_3 = y <= 56 || (y >= 443 && y <= 461);
      const int planes = 1 | (in_plane_1 ? 2 : 0) | (in_plane_2 ? 4 : 0) | (in_plane_3 ? 8 : 0);
      return value != 2 && value != 3 && (value & ~planes) == 0;
    },
    "2 and 3 are the text's; plane 1 may be used on lines 0-56 and 443-462, plane 2 on 0-64 and "
    "442-465, plane 3 on 0-56 and 443-461"};

constexpr Rule about = {[](int value, int, int) { return value != 15; },
                        "the about screen has no colour 15"};

// As an editor writes it: #rrggbb.
std::string colour_code(const PaletteTarget& palette, std::size_t colour) {
  int code = 0;
  for (const int intensity : std::span(palette).subspan(3 * colour, 3)) {
    // Scales 0 to 63 up to 0 to 255, rounded to the nearest: 32 gives (8160 + 31) / 63 = 130,
    // which is 82 in hex.
    code = code << 8 | (intensity * 255 + full_intensity / 2) / full_intensity;
  }
  return words('#', std::hex, std::setfill('0'), std::setw(6), code);
}

// An editor that reorders the palette leaves a picture that looks right in the editor alone.
void check_palette(const std::filesystem::path& file, const IndexedPng& png,
                   const PaletteTarget& palette) {
  // Compares only the entries that both palettes have. A shorter palette passes, and so do entries
  // past the sixteenth, but pack_picture refuses any pixel that uses those.
  for (std::size_t word = 0; word < std::min(palette.size(), 3 * png.palette.size()); ++word) {
    // The way back from 0 to 255, also rounded: 130 gives (8190 + 127) / 255 = 32. A colour
    // entered as the error message asks therefore passes.
    const int intensity = (png.palette[word / 3][word % 3] * full_intensity + 127) / 255;
    if (intensity != palette[word]) {
      throw SourceError(file,
                        words("colour ", word / 3, " should be ", colour_code(palette, word / 3),
                              "; the palette's order must be kept"));
    }
  }
}

void pack_picture(const std::filesystem::path& file, const PaletteTarget& palette, Rule rule,
                  std::span<std::uint8_t> image) {
  // The region's size decides the height that the file must have. A strip has 12,800 bytes, so
  // 3,200 a plane, and at 80 bytes a line that makes 40 lines.
  const std::size_t plane_size = image.size() / plane_count;
  const auto height = static_cast<unsigned>(plane_size / bytes_per_line);
  const IndexedPng png = read_indexed_png(file, screen_width, height);
  check_palette(file, png, palette);

  for (int pixel = 0; pixel < std::ssize(png.values); ++pixel) {
    const int value = png.values[pixel];
    const int x = pixel % screen_width;
    const int y = pixel / screen_width;
    if (value >= colour_count || !rule.allows(value, x, y)) {
      const char* const reason = value >= colour_count ? "there are 16 colours" : rule.reason;
      throw SourceError(file, words("value ", value, " at x ", x, ", y ", y, ": ", reason));
    }
    for (std::size_t plane = 0; plane < plane_count; ++plane) {
      // Spreads the bits of the value over the planes. Value 5 at x 10, y 0 sets bit 5 of byte 1
      // in planes 0 and 2. Dividing the running pixel number by 8 works across lines because a
      // line fills whole bytes. The bits are only ever added, so the region must be zero
      // beforehand, as main's fresh block is.
      image[plane * plane_size + pixel / 8] |= (value >> plane & 1) << (7 - x % 8);
    }
  }
}

}  // namespace

void pack_pictures(const std::filesystem::path& content, ContentBlock& block) {
  const std::filesystem::path folder = content / "pictures";

  // The strips' files show both layers at once.
  PaletteTarget greys{};
  // Adds the two palettes word by word. They are read from the block, so pack_tables must have
  // filled them, or the strips would be checked against black.
  std::ranges::transform(block.low_grey_palette, block.high_grey_palette, greys.begin(),
                         std::plus{});
  // The position in this list is the strip's number, both in the file name and in the block, so
  // the order must not change.
  constexpr std::array strip_rules = {first_strip, second_strip, high_layer,
                                      low_layer,   high_layer,   low_layer};
  for (std::size_t strip = 0; strip < strip_rules.size(); ++strip) {
    pack_picture(folder / words("tagline_", strip, ".png"), greys, strip_rules[strip],
                 block.tagline_strips[strip]);
  }

  // The ramp is computed for each call and lives until the call returns, which is long enough for
  // the reference that pack_picture takes.
  pack_picture(folder / "logo.png", photo_ramp(), any_value, block.logo_picture);
  pack_picture(folder / "photo_cabling.png", photo_ramp(), any_value, block.photo_pictures[0]);
  pack_picture(folder / "photo_hands.png", photo_ramp(), any_value, block.photo_pictures[1]);
  pack_picture(folder / "photo_hall.png", photo_ramp(), any_value, block.photo_pictures[2]);
  pack_picture(folder / "reader_background.png", block.reader_palette, background,
               block.reader_background);
  pack_picture(folder / "map.png", block.map_palette, any_value, block.map_picture);
  pack_picture(folder / "about.png", block.about_palette, about, block.about_picture);
}
