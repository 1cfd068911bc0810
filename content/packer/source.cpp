/*
 * Reads a text file into numbered lines, cleaned of what editors add.
 */
#include "content/packer/source.hpp"

#include <fstream>
#include <string_view>

std::vector<SourceLine> read_lines(const std::filesystem::path& file) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  std::ifstream stream(file);
  std::vector<SourceLine> lines;
  for (std::string text; std::getline(stream, text);) {
    if (lines.empty() && text.starts_with(byte_order_mark)) {
      text.erase(0, byte_order_mark.size());
    }
    // For a line of blanks the search gives npos, and npos + 1 is 0, so everything is erased.
    text.erase(text.find_last_not_of(" \r") + 1);
    lines.push_back({lines.size() + 1, text});
  }
  // A file that did not open fails without reaching its end.
  if (!stream.eof()) {
    throw SourceError(file, "cannot be read");
  }
  return lines;
}
