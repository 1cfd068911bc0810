// What the show and the visitor rely on in the content, whatever the art.
#include "content/content.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/support/canvas.hpp"
#include "tests/support/png_file.hpp"

namespace {

// Left, right, top and bottom, all inclusive.
using Box = std::array<int, 4>;
constexpr Box whole_screen = {0, 639, 0, 479};

// Returns the smallest box around the pixels whose values lie from `lowest` to `highest`, looking
// only inside `within`. If there are none, the result stays {640, -1, 480, -1}, which equals no
// real box. Rows are visited downwards, so the latest match gives the bottom without a comparison.
Box extent(const Canvas& canvas, int lowest, int highest, Box within = whole_screen) {
  Box found = {640, -1, 480, -1};
  for (int y = within[2]; y <= within[3]; ++y) {
    for (int x = within[0]; x <= within[1]; ++x) {
      if (canvas.at(x, y) >= lowest && canvas.at(x, y) <= highest) {
        found = {std::min(found[0], x), std::max(found[1], x), std::min(found[2], y), y};
      }
    }
  }
  return found;
}

TEST(Content, EveryPictureIsItsSourceFileInItsOwnPalette) {
  PaletteTarget greys{};
  for (std::size_t word = 0; word < 48; ++word) {
    // Three words make a colour, and the eight greys occur twice: colour 1 is 7, colour 7 is 49,
    // and colour 8 starts again at 0.
    greys[word] = word / 3 % 8 * 7;
  }
  const struct {
    std::string name;
    std::span<const std::uint8_t> image;
    const PaletteTarget& palette;
  } pictures[] = {
      {"tagline_0", tagline_strips[0], greys},
      {"tagline_5", tagline_strips[5], greys},
      {"logo", logo_picture, expected_photo_ramp},
      {"photo_cabling", photo_pictures[0], expected_photo_ramp},
      {"photo_hands", photo_pictures[1], expected_photo_ramp},
      {"photo_hall", photo_pictures[2], expected_photo_ramp},
      {"reader_background", reader_background, reader_palette},
      {"map", map_picture, map_palette},
      {"about", about_picture, about_palette},
  };
  for (const auto& [name, image, palette] : pictures) {
    Pixels packed = Canvas(image).in(palette);
    // Four planes of one bit make two pixels of each byte, so this cuts the canvas to the
    // picture's own height before the comparison.
    packed.resize(2 * image.size());
    EXPECT_TRUE(packed == read_png(CONTENT_FOLDER "/pictures/" + name + ".png")) << name;
  }
}

TEST(Content, ThePhotosTheLogoAndTheMapUseAllSixteenValues) {
  const std::span<const std::uint8_t> pictures[] = {
      logo_picture, photo_pictures[0], photo_pictures[1], photo_pictures[2], map_picture};
  for (const auto& image : pictures) {
    const Canvas canvas(image);
    // Treats the canvas's pixels as one run from the top left corner and collects the distinct
    // values among those the picture covers.
    const std::set<int> values(&canvas.at(0, 0), &canvas.at(0, 0) + 2 * image.size());
    EXPECT_EQ(values.size(), 16);
  }
}

TEST(Content, TheTagLinesWordsFillTheirExtents) {
  const struct {
    int strip, ground;
    Box words;
  } layers[] = {
      {0, 0, {27, 402, 2, 36}}, {0, 8, {423, 603, 2, 36}}, {1, 0, {28, 603, 3, 37}},
      {2, 8, {63, 562, 2, 36}}, {3, 0, {37, 590, 1, 39}},  {4, 8, {12, 619, 2, 36}},
      {5, 0, {61, 565, 3, 37}},
  };
  for (const auto& [strip, ground, words] : layers) {
    // A ground of 0 selects values 1 to 7 and a ground of 8 selects 9 to 15, which separates the
    // two layers. Strip 0 is listed twice because it has words in both.
    EXPECT_EQ(extent(Canvas(tagline_strips[strip]), ground + 1, ground + 7), words) << strip;
  }
}

TEST(Content, TheHeadingAndTheButtonsLieWhereTheReaderExpectsThem) {
  const Box boxes[] = {{79, 540, 0, 64},     {137, 177, 443, 465}, {194, 261, 443, 464},
                       {296, 340, 444, 464}, {357, 391, 446, 464}, {408, 454, 442, 465},
                       {489, 525, 443, 465}};
  const Canvas background = reader();
  for (const Box& box : boxes) {
    // The search reaches 8 pixels past the expected box, so ink that strays just outside it fails
    // the test too. The heading starts on row 0, where the top is held at 0.
    const Box around = {box[0] - 8, box[1] + 8, std::max(box[2] - 8, 0), box[3] + 8};
    EXPECT_EQ(extent(background, 2, 15, around), box);
  }
  // Between the heading and the buttons, the only ink is the heading's own lowest row, 64, from x
  // 129 to 135.
  EXPECT_EQ(extent(background, 2, 15, {0, 639, 64, 441}), (Box{129, 135, 64, 64}));
}

TEST(Content, TheFontHas91DifferentGlyphsAndNothingAfterThem) {
  std::set<std::string> glyphs;
  for (std::size_t cell = 0; cell < 91; ++cell) {
    glyphs.emplace(&font_glyphs[20 * cell], &font_glyphs[20 * cell + 20]);
  }
  // Two equal glyphs would leave fewer than 91 entries, and so would a blank one, since it is
  // erased here.
  glyphs.erase(std::string(20, '\0'));
  EXPECT_EQ(glyphs.size(), 91);
  EXPECT_EQ(std::ranges::count(std::span(font_glyphs).last(182), 0), 182);
}

TEST(Content, PagesArePaddedAndNumberedAndTheirEmphasisMarksComeInPairs) {
  for (int page = 0; page <= 28; ++page) {
    std::string text;
    for (const TextLine& line : text_pages[page]) {
      // The first zero must come right after 78 characters, so a shorter line has to be padded
      // with spaces.
      EXPECT_EQ(std::ranges::find(line, 0) - line.begin(), 78);
      text.append(line.data(), 78);
    }
    // Index 28 is the blank page, which has no footer. The others count from 0 while their footers
    // count from 1: index 0 ends in " Page 1/28".
    if (page < 28) {
      EXPECT_TRUE(text.ends_with(" Page " + std::to_string(page + 1) + "/28")) << page;
      EXPECT_EQ(std::ranges::count(text, '\xA7') % 2, 0) << page;
    } else {
      EXPECT_EQ(text, std::string(text.size(), ' '));
    }
  }
}

}  // namespace
