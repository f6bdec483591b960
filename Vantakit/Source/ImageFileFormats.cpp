// What is read of an image file, and written of an image, without the store of pixels: a header, and encoded bytes.
#include "Vantakit/Source/ImageFiles.h"

#include "Platform/Foundation/File.h"

#include <utility>

namespace Tavon::Ardenix::Utility {

namespace {
std::size_t sProbed = 0;
} // namespace

std::size_t probedImageFiles()
{
    return sProbed;
}

std::optional<Platform::Image::Header> probeImageFile(const TVXStringUTF8& path)
{
    ++sProbed;
    const Platform::FileContents file = Platform::readFile(path.GetUTF8(), Platform::Image::kLargestFile);
    const auto header =
        Platform::Image::readHeader({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()},
            {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG});
    if (!header || header->width <= 0 || header->height <= 0
        || std::int64_t{header->width} * header->height > kMostPixelsOfAnImage)
        return std::nullopt;
    return header;
}

std::string refusalOfHeaderless(std::span<const std::uint8_t> bytes, const std::string& remarks)
{
    const auto type = Platform::Image::typeOf(bytes, {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG});
    if (!type)
        return " is not a PNG or JPEG image";
    const std::string name = *type == Platform::ImageFileType::PNG ? "PNG" : "JPEG";
    if (!Platform::Image::isWhole(bytes, *type))
        return " is damaged: it is a " + name + " image that is cut short before its end";
    return " is damaged: " + (remarks.empty() ? "the header of its " + name + " image cannot be read" : remarks);
}

std::size_t scansOfJPEG(std::string_view bytes)
{
    constexpr std::string_view kStartOfScan = "\xFF\xDA";
    std::size_t scans = 0;
    for (std::size_t at = bytes.find(kStartOfScan); at != bytes.npos; at = bytes.find(kStartOfScan, at + 2))
        ++scans;
    return scans;
}

bool encodeImage(const Platform::Image& image, const std::wstring& mimeType, std::vector<std::uint8_t>& bytes)
{
    using Platform::ImageFileType;

    auto encoded = image.encode(mimeType == kMimeTypeJPEG ? ImageFileType::JPEG : ImageFileType::PNG);
    if (encoded.empty())
        return false;
    bytes = std::move(encoded);
    return true;
}

} // namespace Tavon::Ardenix::Utility
