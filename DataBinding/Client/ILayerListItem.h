#pragma once

#include <string>

namespace Tavon::Ardenix::Utility {
class ImageBuffer;
}

namespace Tavon::Ardenix::DataBinding {

class IGroupItem;

/// A node of a document's layer tree. The host owns it, and keeps it valid until it has reported the node's deletion or
/// cleared the tree. Pictures stay the host's too; null, or a buffer without pixels, means that there is none.
class ILayerListItem {
public:
    /// The layerType() of an item that the user can neither rename nor drag.
    static constexpr int kFixedLayerType = 8;

    virtual ~ILayerListItem() = default;

    /// Null at the top level of the document.
    virtual IGroupItem* parent() const = 0;
    virtual std::wstring name() const = 0;
    virtual bool isVisible() const = 0;
    virtual bool isLocked() const = 0;
    virtual bool isSelected() const = 0;
    virtual bool isFloatingPicture() const = 0;
    /// Whether a group is shown open.
    virtual bool isExpanded() const = 0;
    /// Whether the layer has a mask.
    virtual bool isLayerMaskApplied() const = 0;
    /// Whether edits go to the mask rather than to the layer.
    virtual bool isLayerMaskFocused() const = 0;
    virtual bool isLayerMaskDisabled() const = 0;

    virtual int layerType() const = 0;
    /// The icon of the layer's type, which also stands in for a missing thumbnail.
    virtual Utility::ImageBuffer* layerTypeImage() = 0;
    /// Stands in for a missing thumbnail of the mask.
    virtual Utility::ImageBuffer* layerMaskFallbackImage() = 0;
    virtual Utility::ImageBuffer* thumbnail(bool layerMask) = 0;

    /// The user clicked the thumbnail of the layer or of its mask.
    virtual void setFocus(bool layerMask) = 0;
    virtual void setName(const std::wstring& name) = 0;
    // Called only with a state that differs from the present one.
    virtual void setVisible(bool visible) = 0;
    virtual void setLocked(bool locked) = 0;
    virtual void setExpanded(bool expanded) = 0;

    /// Called with true for the first row of a selection that keeps none of the rows selected before.
    virtual void select(bool selected) = 0;
    /// Called for every other row of the user's selection.
    virtual void extendSelection() = 0;
    /// The row left the user's selection.
    virtual void retractSelection() = 0;

    virtual void doubleClick() = 0;
    // Clicks with the control key held, which the list leaves entirely to the host.
    virtual void controlClick() = 0;
    virtual void controlShiftClick() = 0;
    virtual void controlOptionClick() = 0;
    virtual void controlShiftOptionClick() = 0;
};

// The layer list tells layers from groups by these types. An item that is neither gets no row.
class ILayerItem : public virtual ILayerListItem {};
class IGroupItem : public virtual ILayerListItem {};

} // namespace Tavon::Ardenix::DataBinding
