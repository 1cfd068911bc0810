// The packer as the build runs it, on a copy of the sources with one thing changed.
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.hpp"
#include "tests/support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using Change = std::function<void(const fs::path&)>;

// Binary mode keeps line ends and picture bytes as they are. A file that cannot be opened reads as
// empty.
std::string read_file(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// The change keeps its own copy of the text. The stream is a temporary, so the file is flushed and
// closed before the change returns and the packer can read all of it.
Change write(const std::string& text) {
  return [=](const fs::path& file) { std::ofstream(file, std::ios::binary) << text; };
}

// The old bytes are read before `write` opens the file and empties it. Appending an empty string
// therefore leaves the content alone and renews the modification time.
Change append(const std::string& text) {
  return [=](const fs::path& file) { write(read_file(file) + text)(file); };
}

// Puts the neighbour's bytes under the target's name. The target need not exist, which is how a
// second page 6 is made.
Change copy_of(const char* neighbour) {
  return [=](const fs::path& file) { write(read_file(file.parent_path() / neighbour))(file); };
}

// Unlike the other changes, this one is given a folder, and removes the named file from it.
Change without(const char* name) {
  return [=](const fs::path& folder) { fs::remove(folder / name); };
}

// The neighbour's old name disappears, so the number of files in the folder stays the same.
Change renamed_from(const char* neighbour) {
  return [=](const fs::path& file) { fs::rename(file.parent_path() / neighbour, file); };
}

// Swaps the first occurrence only. `old_text` must be present, and long enough to hit the right
// spot: "\n3 " finds a line that starts with 3, not a 3 elsewhere.
Change replace(const std::string& old_text, const std::string& text) {
  return [=](const fs::path& file) {
    const std::string bytes = read_file(file);
    const std::size_t place = bytes.find(old_text);
    write(bytes.substr(0, place) + text + bytes.substr(place + old_text.size()))(file);
  };
}

// Sets one pixel of a 640-wide palette picture to a palette index, leaving its colours alone. A
// failed ASSERT_ returns from the inner function only, so the packer still runs afterwards.
Change paint(int x, int y, std::uint8_t value) {
  return [=](const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
    std::vector<std::uint8_t> values(PNG_IMAGE_SIZE(image));
    std::vector<std::uint8_t> palette(768);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, values.data(), 0, palette.data()));
    values[y * 640 + x] = value;
    // Declares a full palette, so that an index past the picture's own colours, such as 16, can
    // still be stored and reaches the packer.
    image.colormap_entries = 256;
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, values.data(), 0, palette.data()));
  };
}

// A font of one glyph, with one dot.
Change dot_at(int column, int row) {
  std::string sheet;
  for (int y = 0; y < 13; ++y) {
    sheet += "........\n";
  }
  // A row takes 9 bytes with its line end, so column 6 of row 10 is byte 96.
  sheet[9 * row + column] = '#';
  return write(sheet);
}

void copy_sources_to(const fs::path& folder) {
  for (const char* source : {"font.txt", "pages", "pictures", "tables"}) {
    // Copying a folder without the recursive option takes the files directly inside it and leaves
    // out subfolders.
    fs::copy(fs::path(CONTENT_FOLDER) / source, folder / source);
  }
}

// An old block lies where the new one is to go.
class Packing {
 public:
  // The order matters: the change works on a fresh copy of the sources, and the packer starts once
  // both the change and the old block are in place. `file` may also name a folder, for changes
  // that remove something from it.
  Packing(const char* file, const Change& change) {
    copy_sources_to(folder_.path());
    change(folder_.path() / file);
    write("old")(block());
    Process packer({PACK_CONTENT, folder_.path(), block()});
    exit_code = packer.await_exit_code();
    errors = packer.errors.text();
  }

  fs::path block() const { return folder_.path() / "block.bin"; }

  std::optional<int> exit_code;
  std::string errors;

 private:
  ScratchFolder folder_;
};

TEST(Packer, PadsAPageAndAddsItsFooter) {
  // 68 characters and the 10 of " Page 1/28" fill the 78 columns exactly, so this is the longest
  // last line that leaves room for the footer.
  const std::string last_line(68, 'x');
  const Packing packing("pages/01-opening.txt",
                        write("\uFEFFa \u00A7b\u00A7_\r\n" + std::string(23, '\n') + last_line));
  ASSERT_EQ(packing.exit_code, 0) << packing.errors;
  const std::string block = read_file(packing.block());
  ASSERT_EQ(block.size(), 857'484);

  constexpr std::size_t first_page = 798'802;
  const std::string zeros(2, '\0');
  // Each section sign takes two bytes in the source and one in the block, so the line has 6
  // characters. 72 spaces bring it to 78, and two zeros to 80.
  EXPECT_EQ(block.substr(first_page, 80), "a \247b\247_" + std::string(72, ' ') + zeros);
  EXPECT_EQ(block.substr(first_page + 1'920, 80), last_line + " Page 1/28" + zeros);
}

TEST(Packer, NamesTheFileAndThePlaceOfAFaultAndLeavesNoBlock) {
  const char* const page = "pages/01-opening.txt";
  const char* const background = "pictures/reader_background.png";
  const char* const page_numbers = "tables/contents_page_numbers.txt";
  const struct {
    const char* file;
    Change change;
    // What must follow the file's name in the message. Lines and columns of a text count from 1,
    // so `dot_at(7, 0)` is reported as :1:8, while x and y in a picture count from 0.
    const char* place;
  } faults[] = {
      {"pictures/logo.png", copy_of("photo_hall.png"), ": is 640 x 240, not 640 x 90"},
      {"pictures/map.png", copy_of("about.png"),
       ": colour 0 should be #201c31; the palette's order must be kept"},
      {"pictures/map.png", write("no picture"), ": "},
      {"pictures/map.png", paint(1, 2, 16), ": value 16 at x 1, y 2"},
      {"pictures/about.png", paint(639, 479, 15), ": value 15 at x 639, y 479"},
      {"pictures/tagline_0.png", paint(415, 5, 9), ": value 9 at x 415, y 5"},
      {"pictures/tagline_0.png", paint(416, 5, 7), ": value 7 at x 416, y 5"},
      {"pictures/tagline_1.png", paint(9, 0, 1), ": value 1 at x 9, y 0"},
      {"pictures/tagline_2.png", paint(9, 9, 0), ": value 0 at x 9, y 9"},
      {"pictures/tagline_3.png", paint(9, 9, 8), ": value 8 at x 9, y 9"},
      {background, paint(9, 9, 2), ": value 2 at x 9, y 9"},
      {background, paint(9, 57, 6), ": value 6 at x 9, y 57"},
      {background, paint(9, 441, 4), ": value 4 at x 9, y 441"},
      {background, paint(9, 462, 8), ": value 8 at x 9, y 462"},
      {"font.txt", dot_at(7, 0), ":1:8: ink outside"},
      {"font.txt", dot_at(0, 11), ":12:1: ink outside"},
      {"font.txt", dot_at(6, 10), ": has 1 glyphs"},
      {"font.txt", write("........\n"), ":1: this band"},
      {page, write('\n' + std::string(79, 'x')), ":2:79: "},
      {page, write(std::string(25, '\n') + "x"), ":26: "},
      {page, write(std::string(24, '\n') + std::string(69, 'x')), ":25:69: the text runs into"},
      {page, write("\u00A7a=b"), ":1:3: the font has no glyph"},
      {page, write("caf\u00E9"), ":1:4: the font has no glyph"},
      {"pages/29-more.txt", write(""), ": a page's name starts with its number"},
      {"pages/3-facts.txt", renamed_from("03-vital-stats.txt"), ": a page's name starts with"},
      {"pages", without("03-vital-stats.txt"), ": page 3 is missing"},
      {"pages", without("28-wild-and-surprise.txt"), ": page 28 is missing"},
      {"pages/06-tickets2.txt", copy_of("06-tickets.txt"), ": page 6 is already 06-tickets.txt"},
      {page_numbers, replace("\n3 ", "\n0 "), ":3: 0 is not a number from 1 to 28"},
      {page_numbers, replace(" 26\n", " 0\n"), ":3: 0 is not a number from 1 to 28"},
      {"tables/map_palette.txt", write("1\n64"), ":2: 64 is not"},
      {"tables/map_palette.txt", append("1"), ": has 49 numbers"},
      {"tables/map_palette.txt", [](const fs::path& file) { fs::remove(file); },
       ": cannot be read"},
  };
  for (const auto& [file, change, place] : faults) {
    // Each fault gets its own copy of the sources, so no fault hides behind an earlier one.
    const Packing packing(file, change);
    const std::string expected = std::string(file) + place;
    EXPECT_EQ(packing.exit_code, 1) << expected;
    EXPECT_NE(packing.errors.find(expected), std::string::npos) << expected << packing.errors;
    // The old block was there before the run, so this shows that a failed run removes it, not
    // merely that no new one is written.
    EXPECT_FALSE(fs::exists(packing.block())) << expected;
  }
}

// The content folder's own rules, around the packer that is already built.
TEST(ContentBuild, PassesOverStrayFilesAndNoticesAChangeToAnySource) {
  const ScratchFolder project;
  const fs::path content = project.path() / "content";
  const fs::path build = project.path() / "build";
  fs::create_directories(content / "packer");
  copy_sources_to(content);
  fs::copy(CONTENT_FOLDER "/CMakeLists.txt", content);
  write("")(content / "content.cpp");
  // Stands in for the packer's own build rules with the executable that is already built. GLOBAL
  // is needed because an imported target is otherwise visible only in its own folder and below.
  write(
      "add_executable(pack_content IMPORTED GLOBAL)\n"
      "set_target_properties(pack_content PROPERTIES IMPORTED_LOCATION \"" PACK_CONTENT
      "\")\n")(content / "packer/CMakeLists.txt");
  write("cmake_minimum_required(VERSION 3.22)\nproject(trial CXX)\nadd_subdirectory(content)\n")(
      project.path() / "CMakeLists.txt");

  for (const char* lock : {"pages/.#03-vital-stats.txt", "pictures/.#map.png"}) {
    // Links to nothing, like the lock files some editors leave: they are listed in the folder but
    // cannot be opened.
    fs::create_symlink("nowhere", content / lock);
  }
  for (const char* stray : {"pictures/map.png:Zone.Identifier", "pictures/map 12:30.png",
                            "pages/06-tickets.txt:Zone.Identifier"}) {
    // Colons and spaces have a meaning of their own in makefiles, so these names would break a
    // rule that listed them.
    write("")(content / stray);
  }
  ASSERT_EQ(Process({CMAKE, "-S", project.path(), "-B", build}).await_exit_code(), 0);

  const auto packs = [&] {
    Process make({CMAKE, "--build", build});
    EXPECT_EQ(make.await_exit_code(), 0) << make.errors.text();
    // The packing step is recognised by its message in the build's output, so the test depends on
    // that word.
    return make.output.text().find("Packing") != std::string::npos;
  };
  ASSERT_TRUE(packs());
  // A second build with nothing changed must be idle; otherwise the loop below would prove
  // nothing.
  EXPECT_FALSE(packs());
  for (const char* source :
       {"font.txt", "pages/06-tickets.txt", "pictures/tagline_0.png", "tables/map_palette.txt"}) {
    // The bytes stay the same and only the modification time moves, so the sources remain valid
    // while the build sees a change.
    append("")(content / source);
    EXPECT_TRUE(packs()) << source;
  }
}

}  // namespace
