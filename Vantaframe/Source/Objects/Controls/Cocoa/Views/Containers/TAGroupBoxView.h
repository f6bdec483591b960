// The view of a group box, which holds its frame and its controls. In a dock it draws a grip along its left or top
// edge, by which the user drags the box out.
#pragma once

#include "Platform/Views/Delegation.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/PanelDragSource.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/TAView.h"
#include "Vantakit/Public/Color.h"

namespace Tavon::Ardenix {

namespace Framework {
class GroupBox;
}

class TAGroupBoxDelegate {
public:
    virtual ~TAGroupBoxDelegate() = default;

    /// At most one of them is true.
    virtual bool hasLeftGrip() const = 0;
    virtual bool hasTopGrip() const = 0;
    virtual float gripThickness() const = 0;
    virtual Utility::Color getGrabbersInsideDockedGroupBoxStartColor() const = 0;
    virtual Utility::Color getGrabbersInsideDockedGroupBoxEndColor() const = 0;
};

class TAGroupBoxView final : public TAView, public PanelDragSource, public Platform::HasDelegate<TAGroupBoxDelegate> {
public:
    using TAView::TAView;

    /// Empty without a grip.
    Platform::Rect gripRect() const;
    /// Whether the button that is down went down on the grip.
    bool isDragArmed() const { return mIsDrag; }
    Platform::Image dragImage();

    void draggingSessionMoved(Platform::Point point) override;
    void draggingSessionEnded(Platform::Point point, Platform::DragOperation operation) override;
    std::vector<Framework::Object*> draggingObjects() const override;
    IObjectController* objectController() override { return nullptr; }
    void dockObjectsAtPoint(Platform::Point point) override;

    void drawRect(const Platform::Rect& dirtyRect) override;
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event&) override { mIsDrag = false; }

private:
    void resizeSubviewsWithOldSize(Platform::Size oldSize) override;
    /// Null unless the delegate is a group box's controller.
    Framework::GroupBox* groupBox() const;

    /// The dock under the pointer, if it takes the bar there.
    std::optional<ShownDock> dockTakingTheBar() const;
    /// Shows where the bar would join the dock under the pointer, or, with `ended`, nowhere.
    void showWhereTheDockTakesTheBar(bool ended);

    bool mIsDrag = false;
    Platform::Point mPressInWindow;
    std::weak_ptr<Platform::View> mDockShowingTheLine;
};

} // namespace Tavon::Ardenix
