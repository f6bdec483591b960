#pragma once

#include "Platform/Foundation/String.h"

// The bytes that the file system expects for a path: its UTF-8 form, not normalised. A text that is empty, holds
// U+0000 or is not valid Unicode has none.

namespace Tavon::Ardenix {

/// Writes the bytes and a terminating zero. If there are none or they do not fit, the answer is false and a buffer
/// with any room holds the empty text.
bool GetFileSystemRepresentation(const Platform::String& path, char* buffer, long maxLength);

/// The room that the bytes and their terminating zero need; 0 if there are none.
long GetMaximumFileSystemRepresentationLength(const Platform::String& path);

} // namespace Tavon::Ardenix
