#include "Vantakit/Source/ImageFiles.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <utility>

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

/// The pixels of a file, or null for a file that was refused, so that it is read and told of once.
struct KeptFile {
    std::shared_ptr<PixelBlock> block;
    std::uint64_t lastUse = 0;
};

/// Pixels made of those of a file, kept until room is needed like the file's, unless what made them depends on more
/// than the file and the step, such as the host's colours: those are only found while something shows them.
struct KnownBlock {
    std::shared_ptr<PixelBlock> kept;
    std::weak_ptr<PixelBlock> block;
    /// To tell which block an entry is of, once the block is going.
    const PixelBlock* address;
    std::uint64_t lastUse = 0;
};

struct KnownImageEntry {
    std::shared_ptr<const Platform::Image::Data> data;
    Platform::Size size;
    std::uint64_t lastUse = 0;
    bool isUsers = false;
};

/// The file that pixels are of, or are made of.
struct FileName {
    std::string path;
    bool isUsers = false;
};

std::string megabytes(std::size_t bytes)
{
    return std::to_string((bytes + (1 << 19)) >> 20) + " MB";
}

constexpr std::string_view kStepSeparator = " | ";

class ImageStore {
public:
    /// Never destroyed: pixels that a host keeps past the end of the program still give their share back.
    static ImageStore& shared()
    {
        static ImageStore& store = *new ImageStore;
        return store;
    }

    std::shared_ptr<PixelBlock> load(const std::string& path);
    std::size_t countedBytes() const { return mCounted; }
    std::size_t remembered() const { return mFiles.size() + mFileNames.size(); }

    /// Frees what nothing but the store holds, the longest unused first, until `bytes` more fit, in the user's share
    /// too when they are of a user's file.
    bool makeRoomFor(std::size_t bytes, bool isUsers);
    void count(std::size_t bytes, bool isUsers)
    {
        mCounted += bytes;
        mCountedOfUsers += isUsers ? bytes : 0;
    }
    void uncount(std::size_t bytes, bool isUsers)
    {
        mCounted -= bytes;
        mCountedOfUsers -= isUsers ? bytes : 0;
    }
    /// Once for each file in a reading, however many controls ask for it or for what is made of it: the room that a
    /// later reading finds is another, and one that is refused again says so.
    void tellNoRoom(const FileName& file, std::string_view what, std::size_t bytes);
    /// The file that a key begins with.
    FileName fileOf(const std::string& key) const;
    std::uint64_t nextUse() { return ++mUses; }

    std::map<std::string, KnownBlock> knownBlocks;
    std::map<std::string, KnownImageEntry> knownImages;

private:
    std::shared_ptr<PixelBlock> decode(
        const std::string& path, const std::string& key, KeptFile& kept, bool& hadNoRoom);
    /// Forgets the version of the file that stood at the path before, unless something shows it still: nobody asks
    /// for it by that path again, and a file rewritten again and again would otherwise be remembered in every version.
    void supersede(const std::string& path, const FileIdentity& identity);

    std::map<FileIdentity, KeptFile> mFiles;
    /// The version of each file that was last asked for by its path.
    std::map<std::string, FileIdentity> mLatest;
    std::map<std::string, FileName> mFileNames;
    std::set<std::string> mToldNoRoom;
    std::uint64_t mNoRoomReading = 0;
    std::size_t mCounted = 0;
    std::size_t mCountedOfUsers = 0;
    std::uint64_t mUses = 0;
};

/// A path as a line names it: one that an image's name climbs out of its folder by is joined, and is shown as the file
/// it leads to.
std::string shown(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().string();
}

std::string keyOf(const FileIdentity& identity)
{
    return "file " + std::to_string(identity.device) + ':' + std::to_string(identity.inode) + ':'
        + std::to_string(identity.size) + ':' + std::to_string(identity.modified);
}

std::shared_ptr<PixelBlock> ImageStore::load(const std::string& path)
{
    struct stat status {};
    const bool isThere = ::stat(path.c_str(), &status) == 0;
    const FileIdentity identity{status.st_dev, status.st_ino, status.st_size,
        std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
    if (isThere)
        supersede(path, identity);
    if (!isThere || !S_ISREG(status.st_mode)) {
        // A pipe or a device, which every image button of a theme may name, is told of once while it stands there.
        if (isThere && !mFiles.try_emplace(identity).second)
            return {};
        // Read all the same, for the reason.
        const Platform::FileContents file = Platform::readFile(path, Platform::Image::kLargestFile);
        if (const std::string refusal = refusalOfUnreadable(path, file); !refusal.empty())
            Platform::log("The image " + shown(path) + " cannot be read: " + refusal + ".");
        return {};
    }
    auto [entry, isNew] = mFiles.try_emplace(identity);
    entry->second.lastUse = ++mUses;
    if (!isNew)
        return entry->second.block;
    const std::string key = keyOf(identity);
    bool hadNoRoom = false;
    std::shared_ptr<PixelBlock> block = decode(path, key, entry->second, hadNoRoom);
    if (hadNoRoom)
        // Asked again the next time, when there may be room.
        mFiles.erase(identity);
    return block;
}

std::shared_ptr<PixelBlock> ImageStore::decode(
    const std::string& path, const std::string& key, KeptFile& kept, bool& hadNoRoom)
{
    const Platform::FileContents file = Platform::readFile(path, Platform::Image::kLargestFile);
    if (!file) {
        Platform::log("The image " + shown(path) + " cannot be read: " + file.reason() + ".");
        return {};
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
    // What the decoder says goes into the one line of the file: damage that it passes over, or the fault that stops it.
    std::string remarks;
    const auto header = Platform::Image::readHeader(bytes, kTypes, &remarks);
    if (!header) {
        Platform::log("The file " + shown(path) + refusalOfHeaderless(bytes, remarks) + ".");
        return {};
    }
    const std::int64_t pixels = std::int64_t{header->width} * header->height;
    if (pixels > kMostPixelsOfAnImage || std::max(header->width, header->height) > kLongestSideOfAnImage) {
        Platform::log("The image " + shown(path) + " is not loaded: it has " + std::to_string(header->width) + " x "
            + std::to_string(header->height) + " pixels, and an image may have at most "
            + std::to_string(kMostPixelsOfAnImage) + ", and be at most " + std::to_string(kLongestSideOfAnImage)
            + " wide and high.");
        return {};
    }
    if (const std::size_t scans = header->type == Platform::ImageFileType::JPEG ? scansOfJPEG(file.bytes) : 0;
        scans > kMostScansOfAnImage) {
        Platform::log("The image " + shown(path) + " is not loaded: it holds " + std::to_string(scans)
            + " scans, and an image may hold at most " + std::to_string(kMostScansOfAnImage) + ".");
        return {};
    }
    const FileName name{path, isUsersImageFile(path)};
    const std::size_t decodedBytes = static_cast<std::size_t>(pixels) * sizeof(std::uint32_t);
    std::optional<CountedBytes> counted = CountedBytes::take(decodedBytes, name.isUsers);
    if (!counted) {
        tellNoRoom(name, "is not loaded", decodedBytes);
        hadNoRoom = true;
        return {};
    }
    const Platform::Image image = Platform::Image::decode(bytes, {header->type}, &remarks);
    if (!image || image.pixelsWide() != header->width || image.pixelsHigh() != header->height) {
        Platform::log("The file " + shown(path) + " is damaged: its image cannot be decoded"
            + (remarks.empty() ? "." : " (" + remarks + ")."));
        return {};
    }
    if (const std::string remark = remarkOfShown(remarks); !remark.empty())
        Platform::log("The image " + shown(path) + remark + ".");
    std::shared_ptr<PixelBlock> block = newPixelBlock(header->width, header->height);
    if (!block)
        return {};
    image.copyPixels(block->pixels.get(), Platform::PixelFormat::RGBA);
    block->file = path;
    block->counted = std::move(*counted);
    block->key = key;
    mFileNames[key] = name;
    kept.block = block;
    return block;
}

void ImageStore::supersede(const std::string& path, const FileIdentity& identity)
{
    const FileIdentity earlier = std::exchange(mLatest.try_emplace(path, identity).first->second, identity);
    const auto entry = mFiles.find(earlier);
    if (earlier == identity || entry == mFiles.end() || entry->second.block.use_count() > 1)
        return;
    mFileNames.erase(keyOf(earlier));
    mFiles.erase(entry);
}

bool ImageStore::makeRoomFor(std::size_t bytes, bool isUsers)
{
    while (mCounted + bytes > kMostBytesOfImages || (isUsers && mCountedOfUsers + bytes > kMostBytesOfUsersImages)) {
        // What nothing but the store holds, used the longest ago: a file's pixels, or what was made of them; only what
        // is of the user's files while it is their share that is short.
        const bool usersOnly = isUsers && mCountedOfUsers + bytes > kMostBytesOfUsersImages;
        std::uint64_t oldest = UINT64_MAX;
        std::function<void()> drop;
        const auto consider = [&](std::uint64_t lastUse, bool ofUsers, auto dropIt) {
            if (lastUse < oldest && (ofUsers || !usersOnly)) {
                oldest = lastUse;
                drop = dropIt;
            }
        };
        for (auto entry = mFiles.begin(); entry != mFiles.end(); ++entry) {
            if (entry->second.block && entry->second.block.use_count() == 1)
                consider(entry->second.lastUse, entry->second.block->counted.isUsers(),
                    [this, entry] { mFiles.erase(entry); });
        }
        for (auto entry = knownBlocks.begin(); entry != knownBlocks.end(); ++entry) {
            if (entry->second.kept && entry->second.kept.use_count() == 1)
                consider(entry->second.lastUse, entry->second.kept->counted.isUsers(), [this, entry] {
                    // The block forgets its key as it goes, which must not find the entry half erased.
                    const std::shared_ptr<PixelBlock> doomed = std::move(entry->second.kept);
                    knownBlocks.erase(entry);
                });
        }
        for (auto entry = knownImages.begin(); entry != knownImages.end(); ++entry) {
            if (entry->second.data && entry->second.data.use_count() == 1)
                consider(entry->second.lastUse, entry->second.isUsers, [this, entry] { knownImages.erase(entry); });
        }
        if (!drop)
            return false;
        // Its pixels give their share back as they go.
        drop();
    }
    return true;
}

void ImageStore::tellNoRoom(const FileName& file, std::string_view what, std::size_t bytes)
{
    if (const std::uint64_t reading = Platform::LogReading::readingsBegun(); reading != mNoRoomReading) {
        mToldNoRoom.clear();
        mNoRoomReading = reading;
    }
    if (!mToldNoRoom.insert(file.path).second)
        return;
    if (file.isUsers && mCountedOfUsers + bytes > kMostBytesOfUsersImages)
        Platform::log("The image " + shown(file.path) + " " + std::string(what)
            + ": the images of the user's folders that are shown take " + megabytes(mCountedOfUsers)
            + " already, and together they may take at most " + megabytes(kMostBytesOfUsersImages) + " of the "
            + megabytes(kMostBytesOfImages) + " that all images may take.");
    else
        Platform::log("The image " + shown(file.path) + " " + std::string(what) + ": the images shown take "
            + megabytes(mCounted) + " already, and all of them together may take at most "
            + megabytes(kMostBytesOfImages) + ".");
}

FileName ImageStore::fileOf(const std::string& key) const
{
    const auto file = mFileNames.find(key.substr(0, key.find(kStepSeparator)));
    return file == mFileNames.end() ? FileName() : file->second;
}

/// Drops what no longer stands for anything, so that the table does not grow with every picture ever made.
void dropExpired(std::map<std::string, KnownBlock>& table)
{
    std::erase_if(table, [](const auto& entry) { return !entry.second.kept && entry.second.block.expired(); });
}

} // namespace

CountedBytes::CountedBytes(CountedBytes&& other) noexcept
    : mBytes(std::exchange(other.mBytes, 0))
    , mIsUsers(other.mIsUsers)
{
}

CountedBytes& CountedBytes::operator=(CountedBytes&& other) noexcept
{
    if (this != &other) {
        ImageStore::shared().uncount(mBytes, mIsUsers);
        mBytes = std::exchange(other.mBytes, 0);
        mIsUsers = other.mIsUsers;
    }
    return *this;
}

CountedBytes::~CountedBytes()
{
    ImageStore::shared().uncount(mBytes, mIsUsers);
}

std::optional<CountedBytes> CountedBytes::take(std::size_t bytes, bool isUsers)
{
    ImageStore& store = ImageStore::shared();
    if (!store.makeRoomFor(bytes, isUsers))
        return std::nullopt;
    store.count(bytes, isUsers);
    return CountedBytes(bytes, isUsers);
}

PixelBlock::PixelBlock(std::unique_ptr<std::uint32_t[]> pixels, std::size_t width, std::size_t height)
    : pixels(std::move(pixels))
    , width(width)
    , height(height)
{
}

PixelBlock::~PixelBlock()
{
    if (!key.empty())
        makeUnknown(*this);
}

Platform::Image loadImageFile(const TVXStringUTF8& path)
{
    return loadKnownImageFile(path).image;
}

KnownImage loadKnownImageFile(const TVXStringUTF8& path)
{
    const std::shared_ptr<PixelBlock> block = loadPixelsOfFile(path);
    if (!block)
        return {};
    return {imageShowing(block), block->key};
}

std::shared_ptr<PixelBlock> loadPixelsOfFile(const TVXStringUTF8& path)
{
    return ImageStore::shared().load(path.GetUTF8());
}

Platform::Image imageShowing(const std::shared_ptr<PixelBlock>& block)
{
    if (!block || !block->pixels)
        return {};
    const Platform::Size size(static_cast<double>(block->width), static_cast<double>(block->height));
    if (auto data = block->image.lock())
        return {std::move(data), size};
    Platform::Image image = Platform::Image::sharingPixels(
        block, block->pixels.get(), static_cast<int>(block->width), static_cast<int>(block->height));
    block->image = image.weakData();
    return image;
}

std::shared_ptr<PixelBlock> newPixelBlock(std::size_t width, std::size_t height, const PixelBlock* source)
{
    const std::size_t bytes = width * height * sizeof(std::uint32_t);
    std::optional<CountedBytes> counted;
    if (source && !source->file.empty()) {
        counted = CountedBytes::take(bytes, source->counted.isUsers());
        if (!counted) {
            ImageStore::shared().tellNoRoom({source->file, source->counted.isUsers()}, "is not shown", bytes);
            return {};
        }
    }
    std::unique_ptr<std::uint32_t[]> pixels(ImageBuffer::malloc_checked(bytes));
    if (!pixels)
        return {};
    auto block = std::make_shared<PixelBlock>(std::move(pixels), width, height);
    if (counted) {
        block->file = source->file;
        block->counted = std::move(*counted);
    }
    return block;
}

std::shared_ptr<PixelBlock> knownPixels(const std::string& key)
{
    ImageStore& store = ImageStore::shared();
    const auto entry = store.knownBlocks.find(key);
    if (entry == store.knownBlocks.end())
        return nullptr;
    entry->second.lastUse = store.nextUse();
    return entry->second.block.lock();
}

void makeKnown(const std::shared_ptr<PixelBlock>& block, bool keep)
{
    ImageStore& store = ImageStore::shared();
    dropExpired(store.knownBlocks);
    KnownBlock known{keep ? block : nullptr, block, block.get(), store.nextUse()};
    const auto [entry, isNew] = store.knownBlocks.try_emplace(block->key, known);
    if (!isNew) {
        // Pixels that were known so before forget their key as they go, which must find this entry whole.
        const std::shared_ptr<PixelBlock> replaced = std::exchange(entry->second.kept, nullptr);
        entry->second = std::move(known);
    }
}

bool takeFromStore(const std::shared_ptr<PixelBlock>& block)
{
    auto& known = ImageStore::shared().knownBlocks;
    const auto entry = known.find(block->key);
    if (entry == known.end() || entry->second.kept != block)
        return false;
    known.erase(entry);
    block->key.clear();
    return true;
}

void makeUnknown(PixelBlock& block)
{
    auto& known = ImageStore::shared().knownBlocks;
    if (const auto entry = known.find(block.key); entry != known.end() && entry->second.address == &block)
        known.erase(entry);
    block.key.clear();
}

Platform::Image knownImage(const std::string& key)
{
    ImageStore& store = ImageStore::shared();
    const auto entry = store.knownImages.find(key);
    if (entry == store.knownImages.end())
        return {};
    entry->second.lastUse = store.nextUse();
    return {entry->second.data, entry->second.size};
}

bool hasRoomFor(std::size_t bytes, const std::string& key)
{
    ImageStore& store = ImageStore::shared();
    const FileName file = store.fileOf(key);
    if (store.makeRoomFor(bytes, file.isUsers))
        return true;
    store.tellNoRoom(file, "is not shown", bytes);
    return false;
}

Platform::Image makeKnown(const Platform::Image& image, const std::string& key)
{
    if (!image)
        return {};
    ImageStore& store = ImageStore::shared();
    const auto bytes = static_cast<std::size_t>(image.pixelsWide()) * image.pixelsHigh() * Platform::kBytesPerPixel;
    const FileName file = store.fileOf(key);
    std::optional<CountedBytes> counted = CountedBytes::take(bytes, file.isUsers);
    if (!counted) {
        store.tellNoRoom(file, "is not shown", bytes);
        return {};
    }
    Platform::Image result = image.keeping(std::make_shared<const CountedBytes>(std::move(*counted)));
    store.knownImages.insert_or_assign(
        key, KnownImageEntry{result.weakData().lock(), result.size(), store.nextUse(), file.isUsers});
    return result;
}

std::size_t keptImageBytes()
{
    return ImageStore::shared().countedBytes();
}

std::size_t rememberedImageFiles()
{
    return ImageStore::shared().remembered();
}

} // namespace Tavon::Ardenix::Utility
