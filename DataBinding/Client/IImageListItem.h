#pragma once

#include <string>

namespace Tavon::Ardenix::Utility {
class ImageBuffer;
}

namespace Tavon::Ardenix::DataBinding {

/// An entry of an image list. The host owns it, and keeps it valid until its list has sent the "list" property change.
class IImageListItem {
public:
    virtual ~IImageListItem() = default;

    virtual void setName(const std::wstring& name) = 0;
    virtual std::wstring name() const = 0;
    /// A selector shows the first entry that answers true.
    virtual bool isSelected() const = 0;
    /// Called with true for the entry that the user selected.
    virtual void setSelected(bool selected) = 0;
    /// The picture stays the host's; null, or a buffer without pixels, means that there is none.
    virtual Utility::ImageBuffer* icon(int size) = 0;
};

} // namespace Tavon::Ardenix::DataBinding
