// The view of a label: a line of text midway between its top and its bottom, which tells its delegate of the mouse.
#pragma once

#include "Platform/Views/Controls/TextField.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

namespace Tavon::Ardenix {

class TALabel;

class TALabelDelegate : public Platform::TextFieldDelegate {
public:
    virtual void labelDidReceiveMouseDown(TALabel& label) = 0;
    virtual void labelDidReceiveMouseUp(TALabel& label) = 0;
    virtual void labelDidReceiveMouseEntered(TALabel& label) = 0;
    virtual void labelDidReceiveMouseExited(TALabel& label) = 0;
    virtual bool labelIsInSynchronousUpdateMode() = 0;
};

class TALabelCell : public Platform::TextFieldCell {
public:
    Platform::Rect drawingRectForBounds(const Platform::Rect& bounds) const override;
};

class TALabel : public WithExtendedToolTip<Platform::TextField> {
public:
    explicit TALabel(const Platform::Rect& frame = {});

    const Platform::String& title() const { return stringValue(); }
    void setTitle(const Platform::String& title);

    /// Whether the delegate also hears of the pointer coming and going.
    void setTrackMouseEnteredExited(bool tracks);

    bool exposesBinding(Platform::ViewBinding binding) const override;
    void mouseDown(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void mouseEntered(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;

private:
    void takeBoundTitle(const Platform::String& title) override { setTitle(title); }
    std::shared_ptr<TALabelDelegate> labelDelegate() const;

    std::shared_ptr<Platform::TrackingArea> mTrackingArea;
};

} // namespace Tavon::Ardenix
