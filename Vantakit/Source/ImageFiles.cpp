#include "Vantakit/Source/ImageFiles.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/FileIterator.h"

#include <cerrno>
#include <map>
#include <set>
#include <sys/stat.h>
#include <tuple>

namespace Tavon::Ardenix::Utility {

namespace {

constexpr std::initializer_list<Platform::ImageFileType> kTypes{
    Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG};

/// A file as it stands now: another name for it, a hard or a symbolic link, is the same file; an edited one is not.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modified;

    auto operator<=>(const FileIdentity&) const = default;
};

/// A decoded image, or null for a file that was refused, so that it is read and told of once.
struct KeptImage {
    Platform::Image image;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
};

class ImageStore {
public:
    static ImageStore& shared()
    {
        static ImageStore store;
        return store;
    }

    Platform::Image load(const std::string& path);
    std::size_t keptBytes() const { return mKeptBytes; }

private:
    Platform::Image decode(const std::string& path, KeptImage& kept);
    /// Frees what nothing but the store holds, the longest unused first, until `bytes` more fit.
    bool makeRoomFor(std::size_t bytes);

    std::map<FileIdentity, KeptImage> mImages;
    std::size_t mKeptBytes = 0;
    std::uint64_t mUses = 0;
};

std::string megabytes(std::size_t bytes)
{
    return std::to_string((bytes + (1 << 19)) >> 20) + " MB";
}

/// Why the file cannot be read, told by what stands at its path; empty when it is missing.
std::string refusalOfUnreadable(const std::string& path, const Platform::FileContents& file)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0
        && errno == ELOOP)
        return "it is a link that leads round in a loop";
    return file.fault == Platform::FileFault::Missing ? std::string() : file.reason();
}

Platform::Image ImageStore::load(const std::string& path)
{
    struct stat status {};
    const bool isThere = ::stat(path.c_str(), &status) == 0;
    const FileIdentity identity{status.st_dev, status.st_ino, status.st_size,
        std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
    if (!isThere || !S_ISREG(status.st_mode)) {
        // A pipe or a device, which every image button of a theme may name, is told of once while it stands there.
        if (isThere && !mImages.try_emplace(identity).second)
            return {};
        // Read all the same, for the reason.
        const Platform::FileContents file = Platform::readFile(path, Platform::Image::kLargestFile);
        if (const std::string refusal = refusalOfUnreadable(path, file); !refusal.empty())
            Platform::log("The image " + path + " cannot be read: " + refusal + ".");
        return {};
    }
    auto [entry, isNew] = mImages.try_emplace(identity);
    entry->second.lastUse = ++mUses;
    if (!isNew)
        return entry->second.image;
    return decode(path, entry->second);
}

Platform::Image ImageStore::decode(const std::string& path, KeptImage& kept)
{
    const Platform::FileContents file = Platform::readFile(path, Platform::Image::kLargestFile);
    if (!file) {
        Platform::log("The image " + path + " cannot be read: " + file.reason() + ".");
        return {};
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
    const auto header = Platform::Image::readHeader(bytes, kTypes);
    if (!header) {
        Platform::log("The file " + path + " is damaged, or is not a PNG or JPEG image.");
        return {};
    }
    const std::int64_t pixels = std::int64_t{header->width} * header->height;
    if (pixels > kMostPixelsOfAnImage) {
        Platform::log("The image " + path + " is not loaded: it has " + std::to_string(header->width) + " x "
            + std::to_string(header->height) + " pixels, and an image may have at most "
            + std::to_string(kMostPixelsOfAnImage) + ".");
        return {};
    }
    const auto size = static_cast<std::size_t>(pixels) * Platform::kBytesPerPixel;
    if (!makeRoomFor(size)) {
        Platform::log("The image " + path + " is not loaded: the images shown take " + megabytes(mKeptBytes)
            + " already, and all of them together may take at most " + megabytes(kMostBytesOfImages) + ".");
        // Asked again the next time, when there may be room.
        mImages.erase(std::ranges::find_if(mImages, [&](const auto& entry) { return &entry.second == &kept; }));
        return {};
    }
    Platform::Image image = Platform::Image::decode(bytes, {header->type});
    if (!image) {
        Platform::log("The file " + path + " is damaged: its image cannot be decoded.");
        return {};
    }
    kept.image = image;
    kept.bytes = size;
    mKeptBytes += size;
    return image;
}

bool ImageStore::makeRoomFor(std::size_t bytes)
{
    while (mKeptBytes + bytes > kMostBytesOfImages) {
        auto unused = mImages.end();
        for (auto entry = mImages.begin(); entry != mImages.end(); ++entry) {
            const KeptImage& kept = entry->second;
            const bool onlyKept = kept.image && kept.image.sharers() == 1;
            if (onlyKept && (unused == mImages.end() || kept.lastUse < unused->second.lastUse))
                unused = entry;
        }
        if (unused == mImages.end())
            return false;
        mKeptBytes -= unused->second.bytes;
        mImages.erase(unused);
    }
    return true;
}

} // namespace

std::vector<TVXStringUTF8> filesInFolder(const TVXStringUTF8& folder)
{
    std::vector<TVXStringUTF8> files = FileIterator::List(folder);
    std::erase_if(files, [](const TVXStringUTF8& entry) { return entry.IsDirectory(); });
    return files;
}

Platform::Image loadImageFile(const TVXStringUTF8& path)
{
    return ImageStore::shared().load(path.GetUTF8());
}

std::optional<Platform::Image::Header> probeImageFile(const TVXStringUTF8& path)
{
    const Platform::FileContents file = Platform::readFile(path.GetUTF8(), Platform::Image::kLargestFile);
    const auto header = Platform::Image::readHeader(
        {reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()}, kTypes);
    if (!header || header->width <= 0 || header->height <= 0
        || std::int64_t{header->width} * header->height > kMostPixelsOfAnImage)
        return std::nullopt;
    return header;
}

void tellFolderWithoutImages(const TVXStringUTF8& folder)
{
    // Once, however many controls name it.
    static std::set<std::pair<std::string, std::int64_t>> told;
    struct stat status {};
    const std::int64_t changed = ::stat(folder.GetUTF8(), &status) == 0
        ? status.st_mtim.tv_nsec + status.st_mtim.tv_sec * std::int64_t{1'000'000'000}
        : 0;
    if (!told.emplace(folder.GetUTF8(), changed).second)
        return;
    Platform::log("The image " + std::string(folder.GetUTF8()) + " is a folder that holds no PNG or JPEG image.");
}

std::size_t keptImageBytes()
{
    return ImageStore::shared().keptBytes();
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
