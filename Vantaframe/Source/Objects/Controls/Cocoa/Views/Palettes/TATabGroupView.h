// The view of a tab group: a strip of tabs, and below it a body that is of one piece with the active tab and holds the
// panels. A click selects a tab or closes it, and a double click collapses or expands the group.
//
// The class is defined by concern: TATabGroupView.cpp (geometry and the mouse), TATabGroupViewDrawing.cpp and
// TATabGroupViewDragging.cpp.
#pragma once

#include "Platform/Foundation/Liveness.h"
#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Controls/FieldEditor.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/PanelDragSource.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TabStrip.h"

#include <optional>

namespace Tavon::Ardenix::Framework {
class IFrameworkObject;
class Palette;
class Panel;
class TabGroupControl;
} // namespace Tavon::Ardenix::Framework

namespace Tavon::Ardenix {

/// What the user is dragging out of a tab group.
enum class TabDragState { None, ActiveTab, WholeGroup };

class TATabGroupViewDataSource {
public:
    virtual ~TATabGroupViewDataSource() = default;

    virtual std::size_t numberOfTabsInTabGroupView() const = 0;
    virtual Platform::String titleForTabGroupView(std::size_t index) const = 0;
    /// An index beyond the last tab stands for the first.
    virtual std::size_t activeTabIndexForTabGroupView() const = 0;
};

class TATabGroupViewDelegate {
public:
    virtual ~TATabGroupViewDelegate() = default;

    virtual double tabHeightForTabGroupView() const = 0;
    virtual bool hasCloseButton() const = 0;
    virtual bool supportsDragDrop() const = 0;

    virtual void tabGroupViewDidSelectIndex(std::size_t index) = 0;
    virtual void tabGroupViewDidCloseTabAtIndex(std::size_t index) = 0;
    virtual void tabGroupViewDidChangeCollapseState() = 0;

    virtual TabDragState currentDragState() const = 0;
    virtual void setCurrentDragState(TabDragState state) = 0;
};

class TATabGroupView final : public Platform::View,
                             public PanelDragSource,
                             public SupportsDocking,
                             public Platform::DraggingDestination,
                             public Platform::HasDelegate<TATabGroupViewDelegate>,
                             public Platform::HasDataSource<TATabGroupViewDataSource> {
public:
    struct Theme {
        double cornerRadius = 0;
        /// Of the body and the active tab.
        Platform::Color backgroundColor{};
        Platform::Gradient tabBarBackground{};
        /// Kept, and not drawn with.
        Platform::Gradient activeTabBackground{};
        Platform::Gradient inactiveTabBackground{};
        Platform::Color tabItemTitleBorderColor{};
        Platform::Color closeButtonNormalColor{};
        Platform::Color closeButtonOnHoverColor{};
        Platform::Color closeButtonPressedColor{};
        Platform::Color activeTabTextColor{};
        Platform::Color inactiveTabTextColor{};
    };

    /// Around the content view.
    struct Padding {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };

    TATabGroupView();

    const Theme& theme() const { return mTheme; }
    void setTheme(Theme theme);
    void setPadding(const Padding& padding);

    Platform::View* contentView() const { return mContentView.get(); }
    /// Puts the view at the right end of the strip, in place of the one before.
    void setContextButton(std::shared_ptr<Platform::View> button);

    /// Has the view ask the data source and the delegate anew, once it next needs the strip: a layout adds a group's
    /// tabs one by one, and each of them ends here. Until then the view goes by their last answers.
    void refreshCache();
    /// Worked out from the latest answers.
    const TabStrip& strip() const;
    std::size_t activeTabIndex() const { return strip().contents().activeIndex; }

    /// Null once the group has gone.
    Framework::TabGroupControl* tabGroup() const;
    /// The gap that is marked as the place where a drop would go: before that tab, or after the last.
    std::optional<std::size_t> insertionPoint() const { return mInsertionPoint; }

    void drawRect(const Platform::Rect& dirtyRect) override;
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void mouseEntered(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;

    void draggingSessionWillBegin(Platform::Point point) override;
    void draggingSessionEnded(Platform::Point point, Platform::DragOperation operation) override;
    std::vector<Framework::Object*> draggingObjects() const override;
    IObjectController* objectController() override;
    Framework::IDockableObject* dockableObject() const override;
    int heightToDock() const override;
    /// The tab in front of the group again once a drag has taken the pressed one away: the one before the press.
    Framework::Panel* shownAfterTheDrag() const { return mActiveBeforePress.get(); }
    void dockObjectsOnScreen(const Platform::Screen& screen, ScreenEdge edge) override;
    void dockObjectsAtPoint(Platform::Point point) override;

    /// Only the strip takes drops. One on the body is the palette's.
    bool takesDragsAt(Platform::Point locationInWindow) const override;
    Platform::DragOperation draggingEntered(const Platform::DraggingInfo&) override
    {
        return Platform::DragOperation::Move;
    }
    std::optional<Platform::DragOperation> draggingUpdated(const Platform::DraggingInfo& info) override;
    void draggingExited(const Platform::DraggingInfo&) override { setInsertionPoint({}); }
    bool performDragOperation(const Platform::DraggingInfo& info) override;
    void concludeDragOperation(const Platform::DraggingInfo&) override { setInsertionPoint({}); }

private:
    enum class CloseButtonState { Normal, Hovered, Pressed };

    void frameDidChange() override;
    void viewWillDraw() override;

    double tabHeight() const;
    TabStrip::Contents currentContents() const;
    /// The strip, with the tool-tips and the close button's tracking that follow from it.
    void bringStripUpToDate();
    Platform::Rect contentRect() const;
    void refreshToolTips();
    void trackCloseButton();
    void setCloseButtonState(CloseButtonState state);

    std::shared_ptr<Platform::View> paletteViewResizingAt(Platform::Point locationInWindow) const;
    void pressTab(std::size_t index, int clickCount);

    bool supportsDragDrop() const;
    TabDragState dragState() const;
    void beginDrag(const Platform::Event& event);
    Platform::Image dragImage();
    /// The other panels follow the first one, and the tab that was active stays so. Answers the group that they are in
    /// then, or null.
    Framework::TabGroupControl* moveDraggedPanels(const std::function<void(Framework::Panel&)>& placeFirst) const;
    /// A tab that is pressed becomes the active one. Once it has been dragged away, the one that was active before is
    /// so again.
    void selectAgainWhatWasSelectedBeforeThePress();
    /// A tab that is pressed also opens its group, as a click does, and its palette may fold others for the room.
    /// Once the press has become a drag, every group of the palette is folded or opened again as it was before the
    /// press: a drag changes no group's fold.
    void noteTheFoldsBeforeThePress();
    void foldAgainAsBeforeThePress();
    /// A drag takes the keyboard from the window as it begins. A view of the dragged panels that had it gets it back
    /// at the end, in whatever window the panels have gone to, so that typing goes on where it was.
    void noteTheKeyboardOfTheDraggedPanels();
    void giveTheKeyboardBack();
    std::size_t gapNearest(Platform::Point point) const;
    /// Nothing for a drop that would change nothing, or for which the dock has no room.
    std::optional<std::size_t> insertionIndexFor(const Platform::DraggingInfo& info) const;
    void setInsertionPoint(std::optional<std::size_t> index);

    void drawInactiveTabs() const;
    void drawInactiveTab(const TabStrip::Tab& tab) const;
    void drawActiveTabAndBody() const;
    void drawInsertionPoint() const;
    void drawCloseButton() const;

    Theme mTheme;
    Padding mPadding;
    TabStrip mStrip;
    bool mStripIsStale = false;
    std::shared_ptr<Platform::View> mContentView;
    std::shared_ptr<Platform::View> mContextButton;
    std::shared_ptr<Platform::TrackingArea> mCloseButtonTrackingArea;
    CloseButtonState mCloseButtonState = CloseButtonState::Normal;
    std::optional<std::size_t> mInsertionPoint;

    /// The palette's frame view, while it takes the present press as a resize.
    std::weak_ptr<Platform::View> mResizingView;
    bool mIsMouseDownInDragArea = false;
    bool mIsMouseDownOnTab = false;
    bool mIsDragSource = false;
    /// How far the pointer has been dragged since a tab was pressed or a drag ended.
    Platform::Point mDragDelta;
    Platform::Point mPressInWindow;
    /// Where the press was in the view, below the view's top: the press on a folded group's tab opens the group, and
    /// its dock moves it before a drag begins, but the pressed tab stays at the top of the view.
    Platform::Point mPressBelowTheTop;
    /// How tall the picture of the present drag is, which the group need not be by the drop.
    double mDraggedHeight = 0;
    struct LivePanel {
        Framework::Panel* panel = nullptr;
        Platform::Liveness::Token alive;

        Framework::Panel* get() const { return alive ? panel : nullptr; }
    };
    LivePanel mActiveBeforePress;
    LivePanel mDraggedTab;
    std::weak_ptr<Platform::Responder> mKeyboardBeforeDrag;
    /// What was selected in the field being edited, if it was one.
    std::optional<Platform::TextRange> mSelectionBeforeDrag;
    struct Fold {
        Framework::TabGroupControl* group = nullptr;
        Platform::Liveness::Token alive;
        bool collapsed = false;
        /// By its palette, for room, and not by the user.
        bool folded = false;
    };
    struct FoldsBeforePress {
        Framework::Palette* palette = nullptr;
        Platform::Liveness::Token alive;
        std::vector<Fold> groups;
        const Framework::IFrameworkObject* openedLast = nullptr;
    };
    FoldsBeforePress mFoldsBeforePress;
};

} // namespace Tavon::Ardenix
