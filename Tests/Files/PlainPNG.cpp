/*
 * Builds PNG files in memory out of chunks and zlib-compressed rows. Chunks made by pngChunk carry
 * their right check unless the caller hands it another. damagedPNG starts from a small image of
 * plainPNG and inserts a chunk or overwrites a check at a computed offset, except for the palette
 * case, which has an image of its own. Those offsets hold only while plainPNG writes the
 * signature, IHDR, a single IDAT and IEND, in that order and with nothing between them.
 */
#include "Tests/Files/PlainPNG.h"

#include <zlib.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

// Most significant byte first, as PNG stores its numbers: 1920, or 0x780, is appended as 00 00 07
// 80. The shift must be signed, since the loop ends when it reaches -8.
void appendNumber(std::string& png, std::uint32_t number)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        png += static_cast<char>(number >> shift);
}

/// A chunk of a PNG: its length, type, data and check, which is the right one unless `check` is given.
std::string pngChunk(std::string_view type, const std::string& data, std::optional<std::uint32_t> check = std::nullopt)
{
    std::string chunk;
    appendNumber(chunk, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    chunk += typed;
    // The check covers the type and the data but not the length, hence the joined `typed`.
    appendNumber(
        chunk, check.value_or(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    return chunk;
}

void appendChunk(std::string& png, std::string_view type, const std::string& data)
{
    png += pngChunk(type, data);
}

/// Four pixels a row, each naming the 201st colour but the third, of a palette of two.
std::string pastThePalette()
{
    std::string rows;
    for (int row = 0; row < 4; ++row)
        rows += std::string{'\0', '\xC8', '\x01', '\x00', '\x01'};
    // compress takes the room available in `size` and puts the length it used there, to which the
    // buffer is then trimmed.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
        static_cast<uLong>(rows.size()));
    compressed.resize(size);
    // Four by four, eight bits a pixel, indexed.
    const std::string header{0, 0, 0, 4, 0, 0, 0, 4, 8, 3, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header) + pngChunk("PLTE", std::string("\xFF\0\0\0\xFF\0", 6))
        + pngChunk("IDAT", compressed) + pngChunk("IEND", {});
}

} // namespace

std::string plainPNG(int width, int height, const std::vector<std::uint8_t>& pixel, int level)
{
    if (pixel.size() != 3 && pixel.size() != 4)
        throw std::invalid_argument("A plain PNG's pixel has three or four bytes");
    std::string header;
    appendNumber(header, static_cast<std::uint32_t>(width));
    appendNumber(header, static_cast<std::uint32_t>(height));
    // Eight bits a sample, RGB or RGBA, no interlacing.
    header += std::string{'\x08', pixel.size() == 3 ? '\x02' : '\x06', '\x00', '\x00', '\x00'};

    // Each row starts with its filter, none.
    std::vector<Bytef> row(1 + pixel.size() * static_cast<std::size_t>(width), 0);
    for (std::size_t at = 1; at < row.size(); at += pixel.size())
        std::copy(pixel.begin(), pixel.end(), row.begin() + static_cast<std::ptrdiff_t>(at));
    z_stream stream{};
    deflateInit(&stream, level);
    std::vector<Bytef> out(1 << 16);
    std::string compressed;
    // One turn more than there are rows: the last has no input and passes Z_FINISH, which makes
    // deflate write out what it still holds.
    for (int y = 0; y <= height; ++y) {
        stream.next_in = row.data();
        stream.avail_in = y < height ? static_cast<uInt>(row.size()) : 0;
        const int flush = y < height ? Z_NO_FLUSH : Z_FINISH;
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    std::string png = "\x89PNG\r\n\x1A\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
}

std::string damagedPNG(PNGDamage damage)
{
    // The signature has 8 bytes and the IHDR chunk 25: 4 of length, 4 of type, 13 of data and 4 of
    // check. The text chunk goes in at offset 33.
    constexpr std::size_t kHeaderEnd = 8 + 25;
    std::string png = plainPNG(4, 4, {255, 0, 0, 255}, Z_DEFAULT_COMPRESSION);
    switch (damage) {
    case PNGDamage::TextCheck:
        return png.insert(kHeaderEnd, pngChunk("tEXt", std::string("Title\0Red", 9), 0));
    case PNGDamage::IndicesPastThePalette:
        return pastThePalette();
    case PNGDamage::PixelsCheck:
        break;
    case PNGDamage::ChunkPastTheEnd: {
        std::string chunk;
        appendNumber(chunk, 0x70000000);
        // IEND holds no data, so it is the last 12 bytes. The chunk put before it declares
        // 1,879,048,192 bytes and brings three.
        const std::size_t endChunk = png.size() - 12;
        return png.insert(endChunk, chunk + "tEXta" + std::string(1, '\0') + "b" + std::string(4, '\0'));
    }
    }
    // The two bytes before the type are the low half of the length, which is enough for so small
    // an image. The check follows the data.
    const std::size_t type = png.find("IDAT");
    const std::size_t length =
        static_cast<unsigned char>(png[type - 2]) << 8 | static_cast<unsigned char>(png[type - 1]);
    return png.replace(type + 4 + length, 4, std::string(4, '\0'));
}

} // namespace Tavon::Ardenix::Testing::Battery
