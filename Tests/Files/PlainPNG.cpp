#include "Tests/Files/PlainPNG.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

void appendNumber(std::string& png, std::uint32_t number)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        png += static_cast<char>(number >> shift);
}

void appendChunk(std::string& png, std::string_view type, const std::string& data)
{
    appendNumber(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    png += typed;
    appendNumber(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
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
    for (int y = 0; y <= height; ++y) {
        stream.next_in = row.data();
        stream.avail_in = y < height ? static_cast<uInt>(row.size()) : 0;
        const int flush = y < height ? Z_NO_FLUSH : Z_FINISH;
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

} // namespace Tavon::Ardenix::Testing::Battery
