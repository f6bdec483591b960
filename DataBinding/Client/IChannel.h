#pragma once

#include <string>

namespace Tavon::Ardenix::Utility {
class ImageBuffer;
}

namespace Tavon::Ardenix::DataBinding {

/// A channel of the document. The host owns it, and keeps it valid until its list has sent the "list" property change.
class IChannel {
public:
    virtual ~IChannel() = default;

    virtual std::wstring name() const = 0;
    virtual bool isVisible() const = 0;
    /// The user toggled the eye. The row reads isVisible() again afterwards, so the host may refuse.
    virtual void setVisible(bool visible) = 0;
    /// Called with true for the channel that the user selected.
    virtual void setSelected(bool selected) = 0;
    /// The picture stays the host's; null, or a buffer without pixels, means that there is none.
    virtual Utility::ImageBuffer* icon(int size) = 0;
};

} // namespace Tavon::Ardenix::DataBinding
