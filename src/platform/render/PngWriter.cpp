/*
 * Writes an RGB image as an uncompressed PNG, built whole in memory and then written in one go.
 * WritePng puts a filter byte before each row, StoredZlib wraps the result as a zlib stream, and
 * Chunk frames each part with its length and CRC.
 */
#include "platform/render/PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace furrow {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The table holds the remainder for each byte value and is built on the first call. Passing an
// earlier result as `crc` continues it over more data, since the inversion at the start undoes the
// one at the end.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// `type` must have at least four characters. The length counts the data alone, but the CRC covers
// type and data, hence `start` after the length.
void Chunk(Bytes& out, const char* type, const Bytes& data) {
    PutBigEndian(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks: no compression, nothing to get wrong.
Bytes StoredZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    // A stored block's length has 16 bits: 70000 bytes become blocks of 65535 and 4465. Empty
    // input still gets one final block, as the loop body runs first.
    constexpr std::size_t kBlock = 65535;
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(kBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        // The low bit marks the last block and the zero bits above it mean stored.
        out.push_back(last ? 1 : 0);
        out.push_back(std::uint8_t(length));
        out.push_back(std::uint8_t(length >> 8));
        // The length again with its bits inverted, which readers check against the first.
        out.push_back(std::uint8_t(~length));
        out.push_back(std::uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(offset), raw.begin() + std::ptrdiff_t(offset + length));
        offset += length;
    } while (offset < raw.size());
    // Adler-32 of the uncompressed bytes, as zlib requires: bytes 1, 2 take a to 2, 4 and b to 2,
    // 6, giving 0x00060004.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

} // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    // Rows must be tightly packed, top row first. The product is taken in size_t so that large
    // sides do not overflow int.
    if (width <= 0 || height <= 0 || rgb.size() != std::size_t(width) * std::size_t(height) * 3) return false;
    const std::size_t row = std::size_t(width) * 3;
    Bytes filtered;
    // One extra byte a row: a 2 by 2 image grows from 12 to 14 bytes.
    filtered.reserve((row + 1) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        filtered.push_back(0);  // no filter on this row
        const auto begin = rgb.begin() + std::ptrdiff_t(std::size_t(y) * row);
        filtered.insert(filtered.end(), begin, begin + std::ptrdiff_t(row));
    }
    Bytes header;
    PutBigEndian(header, std::uint32_t(width));
    PutBigEndian(header, std::uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", StoredZlib(filtered));
    Chunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return bool(out);
}

} // namespace furrow
