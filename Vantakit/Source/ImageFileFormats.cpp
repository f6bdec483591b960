// What is read of an image file, and written of an image, without the store of pixels: a header, and encoded bytes.
#include "Vantakit/Source/ImageFiles.h"

#include "Platform/Foundation/File.h"

#include <utility>

namespace Tavon::Ardenix::Utility {

std::optional<Platform::Image::Header> probeImageFile(const TVXStringUTF8& path)
{
    const Platform::FileContents file = Platform::readFile(path.GetUTF8(), Platform::Image::kLargestFile);
    const auto header =
        Platform::Image::readHeader({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()},
            {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG});
    if (!header || header->width <= 0 || header->height <= 0
        || std::int64_t{header->width} * header->height > kMostPixelsOfAnImage)
        return std::nullopt;
    return header;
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
