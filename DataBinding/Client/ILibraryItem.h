#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tavon::Ardenix::Utility {
class ImageBuffer;
}

namespace Tavon::Ardenix::DataBinding {

/// An item of a content library, owned by the host.
class ILibraryItem {
public:
    /// The itemKind() of a placeholder row, whose selection leaves a search box's results open.
    static constexpr std::string_view kPlaceholderKind = "not_valid";

    virtual ~ILibraryItem() = default;

    /// Identifies the item across libraries and over time, in selections, in drags and to the host's services.
    virtual std::wstring uniqueId() const = 0;
    virtual std::wstring name() const = 0;
    virtual std::string itemKind() const = 0;
    /// The encoded icon. The bytes stay valid and unchanged while the item lives.
    virtual const std::uint8_t* imageData(std::size_t* length) = 0;

    virtual void doubleClick() = 0;
    /// The item was clicked with the command key. True when the host dealt with it.
    virtual bool commandClick() = 0;
};

/// What an item that is a brush implements beside ILibraryItem; the framework finds it by a cross cast.
class IBrushLibraryItem {
public:
    virtual ~IBrushLibraryItem() = default;

    // Encoded images, under the rules of ILibraryItem::imageData().
    virtual const std::uint8_t* imageData(std::size_t* length) = 0;
    virtual const std::uint8_t* secondaryImageData(std::size_t* length) = 0;

    /// The picture stays the host's; null, or a buffer without pixels, means that there is none.
    virtual Utility::ImageBuffer* previewImage() = 0;
};

} // namespace Tavon::Ardenix::DataBinding
