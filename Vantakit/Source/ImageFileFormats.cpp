// What is read of an image file, and written of an image, without the store of pixels: a header, and encoded bytes.
#include "Vantakit/Source/ImageFiles.h"

#include "Platform/Foundation/File.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    // Counted before the read, so files that turn out to hold no image count too.
    ++sProbed;
    const Platform::FileContents file = Platform::readFile(path.GetUTF8(), Platform::Image::kLargestFile);
    const auto header =
        Platform::Image::readHeader({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()},
            {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG});
    // The product is taken in 64 bits, because two large sides such as 65536 x 65536 would
    // overflow an int. An image of 4096 x 4096 still passes, and one more column does not.
    if (!header || header->width <= 0 || header->height <= 0
        || std::int64_t{header->width} * header->height > kMostPixelsOfAnImage)
        return std::nullopt;
    return header;
}

// Goes from the coarsest reason to the finest; each begins with a space, to follow a file's name.
std::string refusalOfHeaderless(std::span<const std::uint8_t> bytes, const std::string& remarks)
{
    if (bytes.empty())
        return " is empty";
    const auto type = Platform::Image::typeOf(bytes, {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG});
    if (!type)
        return " is not a PNG or JPEG image";
    const std::string name = *type == Platform::ImageFileType::PNG ? "PNG" : "JPEG";
    // Asked before the remarks are used, so a file cut short is told as that, whatever the decoder
    // said of it.
    if (!Platform::Image::isWhole(bytes, *type))
        return " is damaged: it is a " + name + " image that is cut short before its end";
    return " is damaged: " + (remarks.empty() ? "the header of its " + name + " image cannot be read" : remarks);
}

// Splits the remarks at each semicolon and space, sorts them into damage and parts left unread,
// and joins both into one clause that the caller ends with a full stop.
std::string remarkOfShown(const std::string& remarks)
{
    // What the decoder's own bounds stopped it at, in a file that may be whole: not damage.
    std::vector<std::string> damage;
    std::vector<std::string> unread;
    // Compares the text as reworded, so the same complaint about many chunks is told once.
    const auto add = [](std::vector<std::string>& list, std::string item) {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(std::move(item));
    };
    // The last remark has no separator after it: find() gives npos, min() turns that into the
    // size, and start then lands past the end.
    for (std::size_t start = 0; start < remarks.size();) {
        const std::size_t end = std::min(remarks.find("; ", start), remarks.size());
        const std::string remark = remarks.substr(start, end - start);
        start = end + 2;
        // The known limits have to be matched first, since the last branch takes any other remark
        // for damage.
        if (remark.ends_with(": no space in chunk cache"))
            add(unread, "it holds more chunks than the decoder keeps, and those past them are passed over");
        else if (remark == "zTXt: truncated" || remark == "iTXt: truncated")
            add(unread, "its " + remark.substr(0, 4) + " text is cut short or inflates past what the decoder reads");
        else if (!remark.empty())
            add(damage, remark);
    }
    const auto joined = [](const std::vector<std::string>& list) {
        std::string text;
        for (const std::string& item : list)
            text += (text.empty() ? "" : "; ") + item;
        return text;
    };
    if (damage.empty() && unread.empty())
        return {};
    std::string end = " is shown";
    if (!damage.empty())
        end += ", though it is damaged: " + joined(damage);
    // With both kinds the line reads: is shown, though it is damaged: A; not all of it is read: B.
    if (!unread.empty())
        end += (damage.empty() ? ", though not all of it is read: " : "; not all of it is read: ") + joined(unread);
    return end;
}

std::size_t scansOfJPEG(std::string_view bytes)
{
    constexpr std::string_view kStartOfScan = "\xFF\xDA";
    std::size_t scans = 0;
    // Each search resumes past both marker bytes: FF DA 00 FF DA counts as 2.
    for (std::size_t at = bytes.find(kStartOfScan); at != bytes.npos; at = bytes.find(kStartOfScan, at + 2))
        ++scans;
    return scans;
}

bool encodeImage(const Platform::Image& image, const std::wstring& mimeType, std::vector<std::uint8_t>& bytes)
{
    using Platform::ImageFileType;

    // Compared by exact content, so IMAGE/JPEG in capitals gives PNG.
    auto encoded = image.encode(mimeType == kMimeTypeJPEG ? ImageFileType::JPEG : ImageFileType::PNG);
    if (encoded.empty())
        return false;
    bytes = std::move(encoded);
    return true;
}

} // namespace Tavon::Ardenix::Utility
