// A page is a UTF-8 text file whose name starts with its number: 01-opening.txt. We pad its lines
// and add its footer.
#include <algorithm>
#include <map>
#include <string_view>

#include "content/glyph_cells.hpp"
#include "content/packer/packer.hpp"
#include "content/packer/source.hpp"

namespace {

// Marks emphasis for those who read the source. On the screen it is a blank.
constexpr std::string_view section_sign_in_utf8 = "\xC2\xA7";
// One byte above the ASCII range that is in none of the glyph runs, so it takes the blank cell.
constexpr char section_sign = '\xA7';

// The underscore is let through although no run has it, so it shows as a blank. The ASCII test is
// needed because one run contains the byte 0x80, which in UTF-8 can only be a piece of a longer
// character.
bool may_stand_in_a_page(char character) {
  const auto holds_it = [&](const GlyphRun& run) {
    return run.characters.find(character) != std::string_view::npos;
  };
  const bool is_ascii = static_cast<unsigned char>(character) < 0x80;
  return character == ' ' || character == '_' ||
         (is_ascii && std::ranges::any_of(glyph_runs, holds_it));
}

std::string decode(const std::filesystem::path& file, const SourceLine& line) {
  std::string characters;
  // The two bytes of a section sign become one character, so the length of the result counts
  // screen columns. The column in the error is counted the same way, and not in bytes.
  for (std::string_view rest = line.text; !rest.empty();) {
    if (rest.starts_with(section_sign_in_utf8)) {
      characters += section_sign;
      rest.remove_prefix(section_sign_in_utf8.size());
    } else if (may_stand_in_a_page(rest.front())) {
      characters += rest.front();
      rest.remove_prefix(1);
    } else {
      throw SourceError(file, line.number, characters.size() + 1,
                        "the font has no glyph for this character");
    }
  }
  return characters;
}

// Takes at most 78 characters, which the caller must have checked. The two bytes after them stay
// zero.
TextLine padded(std::string_view characters) {
  TextLine line{};
  std::fill_n(line.begin(), characters_per_line, ' ');
  std::ranges::copy(characters, line.begin());
  return line;
}

TextPage empty_page() {
  TextPage page;
  page.fill(padded(""));
  return page;
}

TextPage read_page(const std::filesystem::path& file, int number) {
  const std::string footer = words("Page ", number, '/', page_count);
  // Puts the footer flush right. "Page 7/28" has 9 characters and starts at column 69, while "Page
  // 12/28" starts at 68, both counted from 0.
  const std::size_t footer_column = characters_per_line - footer.size();

  TextPage page = empty_page();
  for (const SourceLine& line : read_lines(file)) {
    if (line.number > lines_per_page) {
      throw SourceError(file, line.number, words("a page has only ", lines_per_page, " lines"));
    }
    const std::string characters = decode(file, line);
    if (characters.size() > characters_per_line) {
      throw SourceError(file, line.number, characters_per_line + 1,
                        words("a line has only ", characters_per_line, " characters"));
    }
    // Keeps at least one blank before the footer. On page 7 the last line may have 68 characters,
    // and the error names column 69, counted from 1, which is the one that must stay blank.
    if (line.number == lines_per_page && characters.size() >= footer_column) {
      throw SourceError(file, line.number, footer_column, "the text runs into the footer");
    }
    page[line.number - 1] = padded(characters);
  }
  std::ranges::copy(footer, &page.back()[footer_column]);
  return page;
}

std::vector<std::filesystem::path> page_files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() == ".txt" && !file.filename().string().starts_with('.')) {
      files.push_back(file);
    }
  }
  // A directory is listed in no fixed order. Sorting makes the same file get the blame for a
  // duplicate number each time.
  std::ranges::sort(files);
  return files;
}

// Always two digits, so 7 gives "07-". This holds for numbers up to 99.
std::string prefix_of(int number) {
  return words(number / 10, number % 10, '-');
}

// Tries each valid prefix, so "7-map.txt" and "29-map.txt" both end in the error.
int number_of(const std::filesystem::path& file) {
  for (int number = 1; number <= page_count; ++number) {
    if (file.filename().string().starts_with(prefix_of(number))) {
      return number;
    }
  }
  throw SourceError(file, words("a page's name starts with its number, ", prefix_of(1), " to ",
                                prefix_of(page_count)));
}

}  // namespace

void pack_pages(const std::filesystem::path& content, ContentBlock& block) {
  const std::filesystem::path folder = content / "pages";
  std::map<int, std::filesystem::path> files;
  for (const std::filesystem::path& file : page_files(folder)) {
    const int number = number_of(file);
    // When the number is taken, emplace keeps the first file, so the message can name it.
    if (!files.emplace(number, file).second) {
      throw SourceError(file,
                        words("page ", number, " is already ", files[number].filename().string()));
    }
  }
  // Walks the numbers and not the files, so that a gap is found and named. Page 1 goes to index 0.
  for (int number = 1; number <= page_count; ++number) {
    if (!files.contains(number)) {
      throw SourceError(folder,
                        words("page ", number, " is missing: no .txt file's name starts with ",
                              prefix_of(number)));
    }
    block.text_pages[number - 1] = read_page(files[number], number);
  }
  // Index 28, the last of the 29 entries, just after page 28.
  block.text_pages[blank_page] = empty_page();
  block.text_pages_tail = {padded(""), TextLine{}};
}
