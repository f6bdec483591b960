#include "Platform/Graphics/Context.h"
#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Graphics/ImageData.h"

#include <QBuffer>
#include <QImageReader>

#include <string_view>

namespace Tavon::Ardenix::Platform {

namespace {

const char* formatName(ImageFileType type)
{
    return type == ImageFileType::PNG ? "png" : "jpeg";
}

bool isWholePNG(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.rfind("IEND") != bytes.npos;
}

/// The decoder pads a file that was cut off with grey and reports success, so the end marker is looked for here. The
/// segments before the scan are skipped, because an embedded thumbnail has an end marker of its own.
bool isWholeJPEG(std::string_view bytes)
{
    constexpr std::string_view kStartOfImage = "\xFF\xD8";
    constexpr std::string_view kStartOfScan = "\xFF\xDA";
    constexpr std::string_view kEndOfImage = "\xFF\xD9";
    constexpr std::string_view kFill = "\xFF\xFF";
    constexpr std::size_t kMarkerSize = 2;

    if (!bytes.starts_with(kStartOfImage))
        return false;
    for (std::size_t at = kMarkerSize; at + 2 * kMarkerSize <= bytes.size();) {
        const std::string_view segment = bytes.substr(at);
        if (segment.starts_with(kStartOfScan))
            return segment.find(kEndOfImage) != segment.npos;
        if (segment.starts_with(kFill) || segment.front() != kFill.front())
            ++at;
        else
            at += kMarkerSize + (static_cast<std::uint8_t>(segment[2]) << 8 | static_cast<std::uint8_t>(segment[3]));
    }
    return false;
}

bool isWhole(std::string_view bytes, ImageFileType type)
{
    return type == ImageFileType::PNG ? isWholePNG(bytes) : isWholeJPEG(bytes);
}

/// Reads the bytes as that type, and nothing else.
class Reader {
public:
    Reader(std::string_view bytes, ImageFileType type)
        : mData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
        , mDevice(&mData)
        , mReader(&mDevice, formatName(type))
    {
        mReader.setAutoDetectImageFormat(false);
    }

    QSize size() { return mReader.size(); }
    QImage read() { return mReader.read(); }

private:
    QByteArray mData;
    QBuffer mDevice;
    QImageReader mReader;
};

Image decodeAs(std::string_view bytes, ImageFileType type)
{
    if (!isWhole(bytes, type))
        return {};
    Reader reader(bytes, type);
    const QSize size = reader.size();
    return Image::isSaneSize(size.width(), size.height()) ? fromQImage(reader.read()) : Image();
}

Image flattenedOnWhite(const Image& image)
{
    const Rect bounds(0, 0, image.pixelsWide(), image.pixelsHigh());
    return Image::draw(bounds.size, [&] {
        rectFill(bounds, Color::whiteColor());
        image.drawInRect(bounds);
    });
}

} // namespace

Image Image::decode(std::span<const std::uint8_t> bytes, std::initializer_list<ImageFileType> types)
{
    for (const ImageFileType type : types) {
        if (Image image = decodeAs({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, type))
            return image;
    }
    return {};
}

std::optional<Image::Header> Image::readHeader(
    std::span<const std::uint8_t> bytes, std::initializer_list<ImageFileType> types)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const ImageFileType type : types) {
        if (!isWhole(data, type))
            continue;
        if (const QSize size = Reader(data, type).size(); size.isValid())
            return Header{type, size.width(), size.height()};
    }
    return std::nullopt;
}

std::vector<std::uint8_t> Image::encode(ImageFileType type) const
{
    const Image image = type == ImageFileType::JPEG ? flattenedOnWhite(*this) : *this;
    QBuffer device;
    if (!image || !image.data()->pixels().save(&device, formatName(type)))
        return {};
    return {device.data().begin(), device.data().end()};
}

} // namespace Tavon::Ardenix::Platform
