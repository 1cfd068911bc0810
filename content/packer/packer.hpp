// The packer's four jobs. Each fills its regions of the block from the sources in the `content`
// folder, or throws a SourceError.
#pragma once

#include <filesystem>

#include "content/catalogue.hpp"

void pack_tables(const std::filesystem::path& content, ContentBlock& block);
// After the tables: a picture must come in its own palette.
void pack_pictures(const std::filesystem::path& content, ContentBlock& block);
void pack_font(const std::filesystem::path& content, ContentBlock& block);
void pack_pages(const std::filesystem::path& content, ContentBlock& block);
