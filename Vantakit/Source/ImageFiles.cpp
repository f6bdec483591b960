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
    Platform::Image image = probeImageFile(path);
    if (const std::string name = path.GetUTF8(); !image && Platform::readFile(name))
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
