// What ImageBuffer and NativePicture share of reading and writing images.
//
// Images read from files are kept, decoded, for as long as something shows them or until room is needed, so that a
// file that many controls name is decoded once, and every control that shows it shares its pixels. What is made of
// them, a tinted, greyed, glowing or merged picture, is known by the file and the steps that made it, so that the
// controls that make the same share it too. Each image, and all of them together with what is made of them, are
// bounded: an image of a file is a picture of a user interface, and one that claims more pixels than any screen has is
// taken for a hostile one.
#pragma once

#include "Platform/Foundation/File.h"
#include "Platform/Graphics/Image.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tavon::Ardenix::Utility {

inline constexpr wchar_t kMimeTypePNG[] = L"image/png";
inline constexpr wchar_t kMimeTypeJPEG[] = L"image/jpeg";

/// The most pixels that an image of a file may have.
inline constexpr std::int64_t kMostPixelsOfAnImage = std::int64_t{4096} * 4096;
/// The widest and highest that the decoder takes an image, however few pixels it has: past it, an image that is whole
/// could not be decoded, and would be told as damaged.
inline constexpr int kLongestSideOfAnImage = 32'767;
/// Each scan of a progressive JPEG is a pass over all of its pixels, however few bytes it holds, so that a file of a
/// few hundred KB of scans would take minutes. Encoders write about a dozen.
inline constexpr std::size_t kMostScansOfAnImage = 100;
/// How many scans the bytes of a JPEG file hold. Within a scan's coded data a marker byte is always followed by a zero
/// or a restart marker, so each start of a scan counts once.
std::size_t scansOfJPEG(std::string_view bytes);
/// Why data whose header cannot be read holds no image, as the end of a line that names its file: " is damaged: ..."
/// for a PNG or a JPEG, which are known by their marks, " is empty", or " is not a PNG or JPEG image". `remarks` are
/// the decoder's.
std::string refusalOfHeaderless(std::span<const std::uint8_t> bytes, const std::string& remarks);
/// The end of the line of an image that is shown though the decoder remarked on it: " is shown, though it is damaged:
/// ..." for damage, and what its own bounds left unread, in a file that may be whole, told as that. Empty without any.
std::string remarkOfShown(const std::string& remarks);
/// The most that the decoded images of files, and what is made of them, may take together.
inline constexpr std::size_t kMostBytesOfImages = std::size_t{256} << 20;
/// The most of that which the images of files in the user's folders may take: what a user's files name may be
/// anything downloaded, and must leave the host's own pictures their room however much of it asks to be shown.
inline constexpr std::size_t kMostBytesOfUsersImages = kMostBytesOfImages / 2;

/// Whether the file lies in the user's folder or the user's UI folder, by its name or by where its links lead.
bool isUsersImageFile(const std::string& path);

/// A share of the bound of all images, held for as long as what it counts lives.
class CountedBytes {
public:
    CountedBytes() = default;
    CountedBytes(CountedBytes&& other) noexcept;
    CountedBytes& operator=(CountedBytes&& other) noexcept;
    ~CountedBytes();

    /// Frees what nothing shows, the longest unused first, until the bytes fit: within the user's share too when they
    /// are of a user's file, freeing only what is of the user's files for that share. Nothing when they do not fit.
    static std::optional<CountedBytes> take(std::size_t bytes, bool isUsers);

    std::size_t bytes() const { return mBytes; }
    bool isUsers() const { return mIsUsers; }

private:
    CountedBytes(std::size_t bytes, bool isUsers)
        : mBytes(bytes)
        , mIsUsers(isUsers)
    {
    }

    std::size_t mBytes = 0;
    bool mIsUsers = false;
};

/// Pixels in the buffer form, which buffers and images share. Only a buffer that holds them alone changes them.
struct PixelBlock {
    PixelBlock(std::unique_ptr<std::uint32_t[]> pixels, std::size_t width, std::size_t height);
    PixelBlock(const PixelBlock&) = delete;
    PixelBlock& operator=(const PixelBlock&) = delete;
    ~PixelBlock();

    std::size_t bytes() const { return width * height * sizeof(std::uint32_t); }

    std::unique_ptr<std::uint32_t[]> pixels;
    std::size_t width;
    std::size_t height;
    /// The file that the pixels are, or are made of; empty for others, which are not counted.
    std::string file;
    CountedBytes counted;
    /// The file as it stands and the steps that made the pixels of it, by which a buffer that would make the same
    /// finds them. Empty when they are not known so.
    std::string key;
    /// The image that shows them, while one does.
    std::weak_ptr<const Platform::Image::Data> image;
};

/// The most files that a folder of an image's variants may hold: an image has a handful of resolutions, and each file
/// is read to know its size.
inline constexpr std::size_t kMostFilesOfVariants = 64;

/// An image file of a folder of variants, by its size.
struct FolderImage {
    int width;
    int height;
    TVXStringUTF8 path;
};

/// The PNG and JPEG images of a folder of an image's variants, without its subfolders, in listing order. The folder is
/// read once while it stands as it is, however many controls name it: an entry that is added, removed or renamed makes
/// it another. Once for each such reading one line tells a folder that holds no image, and one that holds more files
/// than a folder of variants may, of which the first by name are taken.
std::shared_ptr<const std::vector<FolderImage>> imagesInFolder(const TVXStringUTF8& folder);

/// Null when the file holds no PNG or JPEG image, or one past the bounds, which is logged once. A missing file is not,
/// because controls probe for optional images.
Platform::Image loadImageFile(const TVXStringUTF8& path);

/// The same, with what the image is known by.
struct KnownImage {
    Platform::Image image;
    std::string key;
};
KnownImage loadKnownImageFile(const TVXStringUTF8& path);

/// The pixels of the same, shared by all that load the file.
std::shared_ptr<PixelBlock> loadPixelsOfFile(const TVXStringUTF8& path);

/// The image that shows the pixels, the same one for all that ask while one lives.
Platform::Image imageShowing(const std::shared_ptr<PixelBlock>& block);

/// New pixels, not set, of the size given, announced to the host. When they are made of `source` and its pixels are
/// counted, these are counted too; when they do not fit, the file is told of once. Null without memory or room.
std::shared_ptr<PixelBlock> newPixelBlock(std::size_t width, std::size_t height, const PixelBlock* source = nullptr);

/// The pixels that are known by the key, while the store or something else holds them.
std::shared_ptr<PixelBlock> knownPixels(const std::string& key);
/// Makes the pixels known by their key, which is set. With `keep` the store keeps them until room is needed, as it
/// keeps a file's; without, they are found only while something else holds them.
void makeKnown(const std::shared_ptr<PixelBlock>& block, bool keep);
/// Lets the store no longer keep the pixels, which it kept as known; false when it did not keep them.
bool takeFromStore(const std::shared_ptr<PixelBlock>& block);
/// Before the pixels change: they are no longer what their key says.
void makeUnknown(PixelBlock& block);

/// The same for images that are made of those of files, which the store keeps until room is needed.
Platform::Image knownImage(const std::string& key);
/// Whether what is to be made of the pixels known by the key, of at least that many bytes, may fit; when not, the file
/// is told of as makeKnown() tells of it, so that what would be refused is not made.
bool hasRoomFor(std::size_t bytes, const std::string& key);
/// The image counted, and known by the key from now on; null, with a line once a reading for its file, when it does
/// not fit.
Platform::Image makeKnown(const Platform::Image& image, const std::string& key);

/// The size that a file's PNG or JPEG image has, without decoding it and without a log line, for the entries of a
/// folder, where other files may lie too. Nothing for a file that holds no image within the bounds.
std::optional<Platform::Image::Header> probeImageFile(const TVXStringUTF8& path);

/// Why the file at `path`, whose reading gave `file`, cannot be read, told by what stands there; empty when it is
/// missing.
std::string refusalOfUnreadable(const std::string& path, const Platform::FileContents& file);

/// What the decoded images that are kept, and what is made of them, take, in bytes.
std::size_t keptImageBytes();
/// How many versions of files the store remembers, decoded or refused, and by name.
std::size_t rememberedImageFiles();
/// How many files have been read for the size of their image, as the entries of folders of variants are.
std::size_t probedImageFiles();

/// Exactly kMimeTypeJPEG selects JPEG, any other type PNG. A failure leaves `bytes` alone.
bool encodeImage(const Platform::Image& image, const std::wstring& mimeType, std::vector<std::uint8_t>& bytes);

} // namespace Tavon::Ardenix::Utility
