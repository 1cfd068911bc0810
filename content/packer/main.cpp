// pack_content FOLDER BLOCK: makes the content block from its sources, whole or not at all.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "content/packer/packer.hpp"
#include "content/packer/source.hpp"

namespace {

void write_whole(const ContentBlock& block, const std::filesystem::path& file) {
  const std::filesystem::path unfinished = file.string() + ".unfinished";
  std::ofstream stream(unfinished, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(&block), sizeof block);
  stream.close();
  if (!stream) {
    std::filesystem::remove(unfinished);
    throw SourceError(file, "cannot be written");
  }
  std::filesystem::rename(unfinished, file);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: pack_content FOLDER BLOCK\n";
    return EXIT_FAILURE;
  }
  const std::filesystem::path content = argv[1];
  const std::filesystem::path file = argv[2];
  try {
    std::filesystem::remove(file);  // An old block must not pass for the new one.
    const auto block = std::make_unique<ContentBlock>();
    pack_tables(content, *block);
    pack_pictures(content, *block);
    pack_font(content, *block);
    pack_pages(content, *block);
    write_whole(*block, file);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
