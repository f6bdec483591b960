// What ImageBuffer and NativePicture share of reading and writing images.
#pragma once

#include "Platform/Graphics/Image.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Utility {

inline constexpr wchar_t kMimeTypePNG[] = L"image/png";
inline constexpr wchar_t kMimeTypeJPEG[] = L"image/jpeg";

/// The files of a folder, without its subfolders, in listing order.
std::vector<TVXStringUTF8> filesInFolder(const TVXStringUTF8& folder);

/// Null when the file holds no PNG or JPEG image, which is logged. A missing file is not, because controls probe for
/// optional images.
Platform::Image loadImageFile(const TVXStringUTF8& path);

/// The same without a log line, for the entries of a folder, where other files may lie too.
Platform::Image probeImageFile(const TVXStringUTF8& path);

/// Exactly kMimeTypeJPEG selects JPEG, any other type PNG. A failure leaves `bytes` alone.
bool encodeImage(const Platform::Image& image, const std::wstring& mimeType, std::vector<std::uint8_t>& bytes);

} // namespace Tavon::Ardenix::Utility
