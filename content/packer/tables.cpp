// A table is a text file of numbers; a line that starts with # is a comment.
#include <algorithm>
#include <charconv>

#include "content/packer/packer.hpp"
#include "content/packer/source.hpp"

namespace {

// The lowest number that may stand at an index of a table.
using Lowest = int (*)(std::size_t index);

int always_zero(std::size_t /*index*/) {
  return 0;
}

// Lines 2 to 22 of the contents menu are its entries, and each must lead to a page.
int lowest_page_number(std::size_t menu_line) {
  return menu_line >= 2 && menu_line <= 22 ? 1 : 0;
}

std::vector<int> read_numbers(const std::filesystem::path& file, Lowest lowest_at, int highest) {
  std::vector<int> numbers;
  for (const SourceLine& line : read_lines(file)) {
    if (line.text.starts_with('#')) {
      continue;
    }
    std::istringstream stream(line.text);
    for (std::string word; stream >> word;) {
      const int lowest = lowest_at(numbers.size());
      int number = -1;
      const char* const end = word.data() + word.size();
      if (std::from_chars(word.data(), end, number).ptr != end || number < lowest ||
          number > highest) {
        throw SourceError(file, line.number,
                          words(word, " is not a number from ", lowest, " to ", highest));
      }
      numbers.push_back(number);
    }
  }
  return numbers;
}

template <typename Table>
void pack_table(const std::filesystem::path& file, int highest, Table& table,
                Lowest lowest_at = always_zero) {
  const std::vector<int> numbers = read_numbers(file, lowest_at, highest);
  if (numbers.size() != table.size()) {
    throw SourceError(file, words("has ", numbers.size(), " numbers, not ", table.size()));
  }
  std::ranges::copy(numbers, table.begin());
}

}  // namespace

void pack_tables(const std::filesystem::path& content, ContentBlock& block) {
  const std::filesystem::path folder = content / "tables";
  pack_table(folder / "colour_dac_map.txt", 255, block.colour_dac_map);
  pack_table(folder / "contents_page_numbers.txt", page_count, block.contents_page_numbers,
             lowest_page_number);
  pack_table(folder / "about_palette.txt", full_intensity, block.about_palette);
  pack_table(folder / "reader_palette.txt", full_intensity, block.reader_palette);
  pack_table(folder / "low_grey_palette.txt", full_intensity, block.low_grey_palette);
  pack_table(folder / "high_grey_palette.txt", full_intensity, block.high_grey_palette);
  pack_table(folder / "map_palette.txt", full_intensity, block.map_palette);
}
