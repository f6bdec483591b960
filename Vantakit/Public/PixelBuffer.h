// A drawing view on an ImageBuffer, for hosts. It borrows the image and holds one of its locks; the image must keep
// its pixel array for as long as the view lives.
//
// Corners may come in any order and are both included. Drawing is clipped to the image and overwrites pixels with a
// value in the buffer form; it never blends.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tavon::Ardenix {
struct HostRect;
}

namespace Tavon::Ardenix::Utility {

class ImageBuffer;

class PixelBuffer {
public:
    using Coordinate = std::int16_t;

    /// Draws nothing.
    PixelBuffer() = default;
    explicit PixelBuffer(ImageBuffer* image);
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer& operator=(const PixelBuffer& other);
    ~PixelBuffer();

    void swap(PixelBuffer& other) noexcept;

    void fill(std::uint32_t value);
    void fillRect(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2, std::uint32_t value);
    void fillRect(const HostRect& rect, std::uint32_t value);
    void drawHLine(Coordinate x1, Coordinate x2, Coordinate y, std::uint32_t value);
    void drawVLine(Coordinate x, Coordinate y1, Coordinate y2, std::uint32_t value);
    void drawRect(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2, std::uint32_t value);
    void drawRect(const HostRect& rect, std::uint32_t value);

private:
    ImageBuffer* mImage = nullptr;
    std::size_t mWidth = 0;
    std::size_t mHeight = 0;
    std::uint32_t* mPixels = nullptr;
};

} // namespace Tavon::Ardenix::Utility
