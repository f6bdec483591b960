// What ImageBuffer and NativePicture share of reading and writing images.
//
// Images read from files are kept, decoded, for as long as something shows them or until room is needed, so that a
// file that many controls name is decoded once. Each image and all of them together are bounded: an image of a file
// is a picture of a user interface, and one that claims more pixels than any screen has is taken for a hostile one.
#pragma once

#include "Platform/Graphics/Image.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <cstdint>
#include <optional>

namespace Tavon::Ardenix::Utility {

inline constexpr wchar_t kMimeTypePNG[] = L"image/png";
inline constexpr wchar_t kMimeTypeJPEG[] = L"image/jpeg";

/// The most pixels that an image of a file may have.
inline constexpr std::int64_t kMostPixelsOfAnImage = std::int64_t{4096} * 4096;
/// The most that the decoded images of files may take together.
inline constexpr std::size_t kMostBytesOfImages = std::size_t{256} << 20;

/// The files of a folder, without its subfolders, in listing order.
std::vector<TVXStringUTF8> filesInFolder(const TVXStringUTF8& folder);

/// Null when the file holds no PNG or JPEG image, or one past the bounds, which is logged once. A missing file is not,
/// because controls probe for optional images.
Platform::Image loadImageFile(const TVXStringUTF8& path);

/// The size that a file's PNG or JPEG image has, without decoding it and without a log line, for the entries of a
/// folder, where other files may lie too. Nothing for a file that holds no image within the bounds.
std::optional<Platform::Image::Header> probeImageFile(const TVXStringUTF8& path);

/// Logs that a folder taken for the variants of an image holds none.
void tellFolderWithoutImages(const TVXStringUTF8& folder);

/// What the decoded images that are kept take, in bytes.
std::size_t keptImageBytes();

/// Exactly kMimeTypeJPEG selects JPEG, any other type PNG. A failure leaves `bytes` alone.
bool encodeImage(const Platform::Image& image, const std::wstring& mimeType, std::vector<std::uint8_t>& bytes);

} // namespace Tavon::Ardenix::Utility
