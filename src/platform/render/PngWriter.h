#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

// Writes 8-bit RGB pixels, rows from the top, as an uncompressed PNG file.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

} // namespace furrow
