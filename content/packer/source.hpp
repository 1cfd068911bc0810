// Reading the sources, and saying what is wrong with them.
#pragma once

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Joins its arguments as a stream would print them.
template <typename... Pieces>
std::string words(const Pieces&... pieces) {
  std::ostringstream text;
  (text << ... << pieces);
  return text.str();
}

// Worded as a compiler would, so that an editor can jump to the place.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, const std::string& fault)
      : runtime_error(words(file.string(), ": ", fault)) {}
  SourceError(const std::filesystem::path& file, std::size_t line, const std::string& fault)
      : runtime_error(words(file.string(), ':', line, ": ", fault)) {}
  SourceError(const std::filesystem::path& file, std::size_t line, std::size_t column,
              const std::string& fault)
      : runtime_error(words(file.string(), ':', line, ':', column, ": ", fault)) {}
};

struct SourceLine {
  std::size_t number;  // From 1.
  std::string text;
};

// Forgives what some editors add: a byte order mark, CR before LF, blanks at the end of a line.
std::vector<SourceLine> read_lines(const std::filesystem::path& file);
