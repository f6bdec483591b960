#include "Vantakit/Source/ImageFiles.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/FileIterator.h"

namespace Tavon::Ardenix::Utility {

std::vector<TVXStringUTF8> filesInFolder(const TVXStringUTF8& folder)
{
    std::vector<TVXStringUTF8> files = FileIterator::List(folder);
    std::erase_if(files, [](const TVXStringUTF8& entry) { return entry.IsDirectory(); });
    return files;
}

Platform::Image loadImageFile(const TVXStringUTF8& path)
{
    const std::string name = path.GetUTF8();
    const Platform::FileContents file = Platform::readFile(name, Platform::Image::kLargestFile);
    if (!file) {
        if (file.fault != Platform::FileFault::Missing)
            Platform::log("The image " + name + " cannot be read: " + file.reason() + ".");
        return {};
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
    Platform::Image image = Platform::Image::decode(
        {bytes, file.bytes.size()}, {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG});
    if (!image)
        Platform::log("The file " + name + " is damaged, or is not a PNG or JPEG image.");
    return image;
}

Platform::Image probeImageFile(const TVXStringUTF8& path)
{
    return Platform::Image::fromFile(path.GetUTF8());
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
