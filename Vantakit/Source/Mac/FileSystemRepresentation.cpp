#include "Vantakit/Source/Mac/FileSystemRepresentation.h"

#include <cstring>
#include <utility>

namespace Tavon::Ardenix {

namespace {

std::string representationOf(const Platform::String& path)
{
    // Cut short at a zero, the path would name another file.
    return path.units().find(u'\0') == std::u16string::npos ? path.utf8() : std::string();
}

} // namespace

bool GetFileSystemRepresentation(const Platform::String& path, char* buffer, long maxLength)
{
    if (!buffer || maxLength <= 0)
        return false;
    const std::string bytes = representationOf(path);
    const bool fits = std::cmp_less(bytes.size(), maxLength);
    std::strcpy(buffer, fits ? bytes.c_str() : "");
    return fits && !bytes.empty();
}

long GetMaximumFileSystemRepresentationLength(const Platform::String& path)
{
    const std::string bytes = representationOf(path);
    return bytes.empty() ? 0 : static_cast<long>(bytes.size()) + 1;
}

} // namespace Tavon::Ardenix
