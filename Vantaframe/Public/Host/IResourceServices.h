#pragma once

#include "Vantaframe/Public/Host/Forward.h"
#include "Vantaframe/Public/Host/FourCharCode.h"

#include <cstddef>
#include <cstdint>

namespace Tavon::Ardenix {

/// The first byte of a block that the host allocated, and whose size it remembers.
using ResourceHandle = std::uint8_t*;
using ResourceId = std::int16_t;

/// The host's texts, resource files and images, and its store of binary resources, which holds the shortcut key sets.
class IResourceServices {
public:
    virtual ~IResourceServices() = default;

    /// The table of the user interface's texts. Never null.
    virtual Utility::String::Table* stringTable() = 0;
    /// The table of menu titles, which may be the same one. Never null.
    virtual Utility::String::Table* menuStringTable() = 0;

    /// Resolves a name such as "Framework/Popups/Zoom.xml". True means that `path` now holds the full path of an
    /// existing file or folder; otherwise `path` is left alone. `flag` is the host's own: the framework passes false,
    /// or what the host gave to the item factory.
    virtual bool findResourceFile(const TVXStringUTF8& name, TVXStringUTF8& path, bool flag) = 0;
    /// Like findResourceFile(), for the name of an image.
    virtual bool findImageFile(const TVXStringUTF8& name, TVXStringUTF8& path) = 0;
    /// Fills `image` from the named image file, with its inverted variant if asked. False when there is no such image.
    virtual bool loadImage(const TVXStringUTF8& name, Utility::ImageBuffer& image, bool invert) = 0;

    /// A block of `size` bytes, which may be 0, or null. The caller gives it back with disposeHandle().
    virtual ResourceHandle newHandle(std::size_t size) = 0;
    virtual void disposeHandle(ResourceHandle handle) = 0;
    /// Hands out a copy of a stored resource, which the caller gives back with disposeHandle(). False when there is
    /// none.
    virtual bool getResource(FourCharCode type, ResourceId id, ResourceHandle& handle, std::size_t& size) = 0;
    /// Stores a copy of the block under an unused id, and returns that id.
    virtual ResourceId addResource(ResourceHandle handle, FourCharCode type, const TVXStringUTF8& name) = 0;
    /// Stores a copy of the block under `id`, in place of what was there.
    virtual void writeResource(ResourceHandle handle, FourCharCode type, ResourceId id, const TVXStringUTF8& name) = 0;
    virtual bool hasResource(FourCharCode type, ResourceId id) = 0;
    /// Empty when there is no such resource.
    virtual TVXStringUTF8 resourceName(FourCharCode type, ResourceId id) = 0;
};

} // namespace Tavon::Ardenix
