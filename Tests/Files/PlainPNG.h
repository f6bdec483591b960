// PNG files of one colour for the battery's images, as large as a row needs at the cost of a few compressed bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing::Battery {

/// A PNG of that size whose every pixel is `pixel`: three bytes give an opaque RGB image, four an RGBA one. It is
/// compressed a row at a time at the zlib level given, so that even a huge one is made in little memory.
std::string plainPNG(int width, int height, const std::vector<std::uint8_t>& pixel, int level);

/// Damage that the PNG decoder passes over, with a remark, or that stops it.
enum class PNGDamage {
    /// A text chunk whose check is wrong, which the decoder passes over.
    TextCheck,
    /// Pixels of a two-colour palette that name the 201st colour, which the decoder shows all the same.
    IndicesPastThePalette,
    /// Pixel data whose check is wrong, which stops the decoder.
    PixelsCheck,
    /// A text chunk before the end chunk that declares far more bytes than the file holds, which the decoder would take
    /// memory for before it found the file too short.
    ChunkPastTheEnd,
};
/// A small PNG, whole but for that damage.
std::string damagedPNG(PNGDamage damage);

} // namespace Tavon::Ardenix::Testing::Battery
