// The content block as it lies in the executable, region by region.
#pragma once

#include "content/catalogue.hpp"

// The C linkage keeps the name unmangled, so that it matches the label in the assembly. The linker
// joins the two by name alone, so the struct must describe the bytes exactly as the packer wrote
// them.
extern "C" const ContentBlock content_block;

// These are references to parts of the block, fixed at compile time. Nothing is copied, and each
// keeps its array's type and size.
inline constexpr const auto& tagline_strips = content_block.tagline_strips;
inline constexpr const auto& logo_picture = content_block.logo_picture;
inline constexpr const auto& photo_pictures = content_block.photo_pictures;
inline constexpr const auto& reader_background = content_block.reader_background;
inline constexpr const auto& font_glyphs = content_block.font_glyphs;
inline constexpr const auto& map_picture = content_block.map_picture;
inline constexpr const auto& about_picture = content_block.about_picture;
inline constexpr const auto& text_pages = content_block.text_pages;
inline constexpr const auto& colour_dac_map = content_block.colour_dac_map;
inline constexpr const auto& contents_page_numbers = content_block.contents_page_numbers;
inline constexpr const auto& about_palette = content_block.about_palette;
inline constexpr const auto& reader_palette = content_block.reader_palette;
inline constexpr const auto& low_grey_palette = content_block.low_grey_palette;
inline constexpr const auto& high_grey_palette = content_block.high_grey_palette;
inline constexpr const auto& map_palette = content_block.map_palette;
