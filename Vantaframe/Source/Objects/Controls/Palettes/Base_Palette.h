// The model of a palette: a window, floating or docked along a side of the screen, that stacks tab groups or lines up
// bars. It has no parent. The item factory owns it, and its layout node, if it has one, decides when it goes.
//
// The class is defined by concern: Base_Palette.cpp (attributes, life cycle and messages), PaletteFlow.cpp (laying out
// the children), PaletteDocking.cpp (joining a dock) and PaletteHeader.cpp (the enhanced header and its gear menu).
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Controls/ObjectWithCornersFromAppDefaut.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tavon::Ardenix::Framework {

class DockLayout;
class DynamicMenuItemInfo;
class GroupBox;
class LayoutObject;
class PaletteLayout;
class Panel;
class TabGroupControl;

class Palette : public ObjectWithCornersFromAppDefaut, public DataBinding::IEventSender {
public:
    using WindowStyle = Framework::WindowStyle;

    enum class LayoutChangeType : std::uint8_t {
        Refresh,
        /// The one change that leaves the size and its limits alone.
        Reordered,
        Inserted,
        /// The node's object is about to go, and the palette gives up its height.
        Removed,
        Collapsed,
        /// A tab group was expanded or resized.
        Expanded,
        Shown,
        Hidden,
        TabSelected,
    };

    static constexpr int kPlainHeaderHeight = 12;
    static constexpr int kEnhancedHeaderHeight = 24;

    explicit Palette(IFrameworkObject* parent);
    /// Fires "onClose".
    ~Palette() override;

    void initializeAttributes(AttributeMap& attributes) override;
    void preCreate() override;
    void postCreate() override;

    /// A palette is the root of its controls' colours, so these are its own.
    Utility::IDrawingTraits* getTraits() const override;

    const WindowStyle& getWindowStyle() const { return mWindowStyle; }
    bool hasCloseButton() const { return mPanelsHaveCloseButton.getValue(); }
    bool supportsDragDrop() const { return mSupportsDragDrop.getValue(); }
    bool supportsSnapping() const { return mSupportsSnapping.getValue(); }
    bool usesDynamicContent() const { return mDynamicContent.getValue(); }
    bool usesBounds() const { return mUsesBounds; }

    // The layout tree. The node is borrowed, and null for a palette that is no part of the layout.

    void setPaletteLayout(LayoutObject* node) { mLayoutObject = node; }
    virtual LayoutObject* getLayoutObject() const { return mLayoutObject; }
    /// Names the palette in a line of the log: by the files of its panels and bars, or else by the file it was loaded
    /// from, its id or its caption.
    std::string nameForLog() const;
    /// These move the panel into a new tab group next to `group`, which may be null.
    void insertPanelAbove(Panel* panel, TabGroupControl* group) { insertPanel(panel, group, false); }
    void insertPanelBelow(Panel* panel, TabGroupControl* group) { insertPanel(panel, group, true); }
    void insertGroupBox(GroupBox* box, std::size_t index);

    // Visibility, messages and keys.

    void show() override;
    void hide() override;
    /// Fired whenever the palette is hidden.
    DataBinding::Event& hideEvent() { return mOnHide; }
    /// Closes a palette that hides automatically.
    void onLostFocus();
    /// The palette is shown while a source of type short holds its "command-id".
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    using Object::notify;
    void notify(const std::string& message, AttributeMap& arguments) override;
    /// Tells the selected panel of every tab group.
    void notifyModifierChanged();

    bool getKeyboardForwardingEnabled() const { return mKeyForwardingEnabled.getValue(); }
    void setKeyboardForwardingEnabled(bool enabled) { mKeyForwardingEnabled = enabled; }
    /// Offers the key to the host; Escape even while forwarding is off. A key that the host consumes becomes 0.
    bool SendKeyToApp(int& key, int modifiers);
    /// Whether the host's canvas has taken the focus since the last call.
    bool startedPainting();

    // Laying out.

    bool flow() override;
    /// With `spread`, an "auto-size" palette first shares its spare or missing height out among its children.
    virtual bool flow(bool spread);
    /// Lays out the tree under any object that has no parent. A dock takes two passes, as it lines its children up by
    /// sizes that their own flow may change.
    static void flowRoot(IFrameworkObject& root);
    /// Takes the size and its limits from the visible children.
    Utility::Size layoutConstraints(bool withMinimumHeight);
    /// Places the floating palettes of a layout that starts afresh, in their order, each wholly on a screen, between
    /// the docks where it fits there, and over as little of the palettes before it as the screen allows. One that
    /// already lies so, over none of them, stays. The view layer defines it.
    static void placeOnTheScreens(const std::vector<Palette*>& palettes);
    /// Places each palette that was put back from off the screens, near where it was put, between the docks where it
    /// fits there, and over as little of the other palettes as the screen allows; with `alsoOverBars`, also those that
    /// lie over a dock or a window's menu bar. Where some shown palette runs past the right edge of the screens over a
    /// dock, as those of a layout left on a wider screen do, those are placed too, and so are those that run past the
    /// screens, unless `leftOnTheseScreens` says that the layout was left so on the screens there are. The view layer
    /// defines it.
    static void placeThosePutBack(bool alsoOverBars = true, bool leftOnTheseScreens = false);
    /// Places each of the palettes taken away for the time being that would come back wholly over or under a palette
    /// that shows, or over a dock, clear of the shown ones and of the others taken away. The view layer defines it.
    static void placeClearOfTheShown(const std::vector<Palette*>& takenAway);
    /// Once the palettes taken away for the time being have come back, each of them that was placed while it was away,
    /// as a change of the screens does, comes in front of the larger ones of them and behind the smaller ones, as the
    /// placement left room for. The others keep the order in which they lay. The view layer defines it.
    static void orderAmongThoseComingBack(const std::vector<Palette*>& cameBack);
    /// Places each of the floating palettes just shown that lies over another shown one, or over a dock or a menu bar,
    /// where it covers the least of them, near where it is. The view layer defines it.
    static void placeShownAnew(const std::vector<Palette*>& shown);
    /// Places each of the floating palettes just shown that lies over a dock or a menu bar where it covers the least of
    /// them and of the other palettes, near where it is; the others stay. The view layer defines it.
    static void placeClearOfTheBars(const std::vector<Palette*>& shown);
    /// Before the palettes taken away for the time being come back, in front of the others: each of the floating
    /// palettes `shown` that they would hide more than a little of, or whose strip they would leave no grip of, and
    /// each that lies where the docks and bars taken away with them come back, is placed where it covers and is covered
    /// the least, near where it is. The view layer defines it.
    static void makeWayFor(const std::vector<Palette*>& comingBack, const std::vector<Palette*>& shown);
    /// Of the floating palettes that a command has just shown again, places as `placeShownAnew` does each that lies
    /// wholly over or under another shown one, over a dock or a menu bar, or with too little of its title bar on the
    /// screens to be taken hold of; the others come back where they were, over those that the painter moved beside
    /// their places meanwhile. The view layer defines it.
    static void placeShownAgain(const std::vector<Palette*>& shown);
    /// While one lives, the palettes being built are those of a layout made for a screen of one size, which are then
    /// placed on the screens there are: one that lies off them is put back without a word, since that is no fault.
    class PlacedAfresh {
    public:
        PlacedAfresh();
        ~PlacedAfresh();
        PlacedAfresh(const PlacedAfresh&) = delete;
        PlacedAfresh& operator=(const PlacedAfresh&) = delete;
    };
    static bool isPlacedAfresh();
    /// While one lives, the palette being made stands where the program chose, as where something was let go, and no
    /// file gave it its place: one that lies off the screens is put right without a word.
    class ChosenByTheProgram {
    public:
        ChosenByTheProgram();
        ~ChosenByTheProgram();
        ChosenByTheProgram(const ChosenByTheProgram&) = delete;
        ChosenByTheProgram& operator=(const ChosenByTheProgram&) = delete;
    };
    static bool isChosenByTheProgram();
    /// For each palette, how many windows lie in front of its window; none while no window shows it. The windows are
    /// listed once for all of them. The view layer defines it.
    static std::vector<std::optional<std::size_t>> depthsInTheStack(const std::vector<const Palette*>& palettes);
    /// Brings to the front each shown floating palette that another lies wholly over, where nothing of it can be seen
    /// or taken hold of, unless it would then lie wholly over one itself: that one is placed anew where it is seen. The
    /// view layer defines it.
    static void bringForwardThoseHiddenWhole();
    /// `node` may be null.
    virtual void layoutChanged(LayoutChangeType type, LayoutObject* node);
    /// While the groups of a layout are built one by one, laying the palette out after each would take time as the
    /// square of their number. Between these two the changes are only noted, and the palette is laid out once when the
    /// last deferral ends.
    void deferLayout() { ++mLayoutDeferrals; }
    /// Whether it laid the palette out.
    bool resumeLayout();
    /// How many times the palette has laid out all its children: a few in a start, however many they are.
    std::size_t wholeLayouts() const { return mWholeLayouts; }
    void onParentSizeChanged() override;
    void onPositionChanged(const DataBinding::IDataSource*) override { onParentSizeChanged(); }
    /// The gap around each child.
    int panelPadding() const;

    virtual bool isValidSize(float width, float height) const;
    virtual void setMinHeight(int height) { mHeight.setMinimum(height); }
    virtual void setMaxHeight(int height) { mHeight.setMaximum(height); }
    virtual void setMinWidth(int width) { mWidth.setMinimum(width); }
    virtual void setMaxWidth(int width) { mWidth.setMaximum(width); }

    /// On the screen, from its top left corner.
    virtual Utility::Rect getGlobalRect() const = 0;
    /// What a dock takes of the screen beyond its own size.
    virtual Utility::Point getPadding() const = 0;

    // Being a dock.

    bool isDocked() const { return mDocked.getValue(); }
    DockStyle getDockPosition() const { return mDockPosition.getValue(); }
    bool isDockedHorizontal() const;
    void adjustDocked() override;
    bool dockFlow();
    /// The length and the top left corner of the strip along a side of a screen.
    virtual int dockSize(std::size_t screen, DockStyle side) = 0;
    virtual Utility::Point dockOrigin(std::size_t screen, DockStyle side) = 0;

    // Joining a dock.

    bool supportsDocking() const { return mSupportsDocking.getValue(); }
    bool blockDocking() const { return mBlockDocking.getValue(); }
    /// Whether the palette's orientation and content suit that side of the first screen.
    bool isLogiciallyDockableAtPosition(DockStyle side);
    /// Sorts the sides of `target` that `frame` touches. When it touches none: false, and both sets are left alone.
    bool dockZonesForGeometry(
        const Utility::Rect& frame, const Utility::Rect& target, DockStyle& accepted, DockStyle& rejected);
    /// Moves the children into the dock that `frame` touches, which deletes the palette when none is left. The answer
    /// only means "not refused": it is true as well for a full dock, and where no side is touched.
    bool tryDock(const Utility::Rect& frame, std::size_t screen, const Utility::Rect& target);
    /// Whether the dock would take the children where the palette is let go over it: it suits the palette and has the
    /// room for it.
    bool canDockInto(DockLayout& dock);
    /// Gives the groups of a dock at the left or the right that are narrower than the dock its width, where they may.
    void widenGroupsToTheDock();
    /// The group that the user opened last, which keeps its panel where the palette folds the others for room. A
    /// layout gives it back, so that a quit and a start fold as the palette would have.
    const IFrameworkObject* openedLast() const { return mOpenedLast; }
    void setOpenedLast(const IFrameworkObject* group) { mOpenedLast = group; }
    /// Moves the children into the dock at that point of the screen, beside what lies nearest there, which deletes the
    /// palette when none is left.
    void dockInto(DockLayout& dock, const Utility::Point& point);

    // The header of an enhanceable palette. Enhanced, it is taller, shows a title, and can be all that is shown.

    bool isEnhanceable() const { return mEnhanceable.getValue(); }
    bool isEnhanced() const { return mEnhanced.getValue(); }
    bool isCollapsed() const { return mCollapsed.getValue(); }
    int getHeaderHeight() const { return mHeaderExtraHeight; }
    /// The height that the screen the palette lies on can show of its children; that of the tallest screen until the
    /// palette has a window.
    virtual int heightShownOnItsScreen() const;
    std::wstring getTitle() const { return mPaletteTitle.getValue(); }
    /// The string-table reference that stands in for a missing title.
    std::wstring getSpecialTitle() const { return mSpecialTitle.getValue(); }
    /// What a layout keeps of the title: the reference it was looked up by, so that the next start shows it in the
    /// language of the day, or nothing where the special title gave it; the user's own text once it was renamed.
    std::wstring getTitleToSave() const;
    std::wstring getSpecialTitleToSave() const;

    virtual void setEnhanced(bool enhanced);
    virtual void setCollapsed(bool collapsed);
    void expand();
    void notifyHeaderDoubleClick();
    void notifyPaletteTitleChanged(const std::wstring& title);

    /// Replaces the gear button's menu. The palette owns it.
    Menu* createGearButtonMenu();
    void enhancedMenuItemHandler(bool enhanced);
    void renameMenuItemHandler();

protected:
    /// Shows the image button, which the palette owns, in the header.
    virtual void addGearButton(Object* /*button*/) {}
    /// Lets the user edit the title in the header.
    virtual void startRename() {}

    WindowStyle mWindowStyle;
    LayoutObject* mLayoutObject = nullptr;

    DataBinding::Attribute<bool> mPanelsHaveCloseButton;
    DataBinding::Attribute<bool> mSupportsDragDrop;
    DataBinding::Attribute<bool> mSupportsDocking;
    DataBinding::Attribute<bool> mKeyForwardingEnabled{"key-forwarding-enabled", true, this};
    DataBinding::Attribute<bool> mSupportsSnapping{"supports-snapping", true, this};
    DataBinding::Attribute<bool> mDocked{"docked", false, this};
    DataBinding::Attribute<unsigned long> mDockDisplay{"dock-display", 0, this};
    DataBinding::Attribute<DockStyle> mDockPosition{"dock-position", DockStyle::None, this};
    /// Extra room to the left and to the right of the children.
    DataBinding::Attribute<int> mPalettePadding{"palette-padding", 0, this};
    DataBinding::Attribute<bool> mDynamicContent{"dynamic-content", false, this};
    DataBinding::Attribute<bool> mEnhanceable{"enhanceable", false, this};
    DataBinding::Attribute<bool> mEnhanced{"enhanced", false, this};
    DataBinding::Attribute<bool> mCollapsed{"collapsed", false, this};
    static constexpr wchar_t kDefaultTitle[] = L"PaletteDrawer|DefaultTitle";
    DataBinding::Attribute<std::wstring> mPaletteTitle{"palette-title", kDefaultTitle, this};
    DataBinding::Attribute<std::wstring> mSpecialTitle{"special-title", {}, this};
    DataBinding::Attribute<bool> mBlockDocking{"block-docking", false, this};
    ColorAttribute mBackgroundColor{
        "background-color", traitColor(*this, Trait::PaletteBackgroundColor, 0x19404040), this};
    ColorAttribute mDockBackgroundColor{
        "dock-background-color", traitColor(*this, Trait::DockBackgroundColor, 0xE64C4C4C), this};

private:
    /// Hides the palette and moves the children that suit the side into that dock, near the point.
    void moveChildrenIntoDock(const Utility::Point& point, std::size_t screen, DockStyle side);
    void readLayoutBackgroundColor(const std::string& text);
    void connectEvents(AttributeMap& attributes);
    void readDockAttributes(AttributeMap& attributes);
    void readHeaderAttributes(AttributeMap& attributes);

    /// The node, if it is a palette's.
    PaletteLayout* paletteLayout() const;
    void insertPanel(Panel* panel, TabGroupControl* group, bool below);
    /// False when a listener has deleted the palette.
    bool announceVisibility(bool visible);

    std::vector<Object*> visibleChildren() const;
    /// The height above, between and below that many stacked children.
    int gapsAround(std::size_t children) const;
    void stackChildren(bool spread);
    void restackChildren();
    std::vector<TabGroupControl*> shownGroups() const;
    /// How a child's length counts towards what the children need, what an open group can spare without folding, and
    /// what a folded group would take again.
    struct Measures {
        std::function<int(const Object&)> length;
        std::function<int(const TabGroupControl&)> spare;
        std::function<int(const TabGroupControl&)> opened;
    };
    /// Opens what this palette folded where `need`, the length that its children take, leaves room, and folds groups
    /// from the bottom up until it comes within `room` or only the group that keeps its panel is open. Answers that
    /// group, or nothing when hiding or showing a panel had the palette deleted.
    std::optional<TabGroupControl*> foldForRoom(
        const std::vector<TabGroupControl*>& groups, int& need, int room, const Measures& measures);
    /// A dock at the left or the right that is shorter than its groups folds some of them to their tabs, and has the
    /// others give up what they can spare of their heights; it opens what it folded once there is room again. `start`
    /// is where the first child goes, `gap` what lies between two. False when that had the palette deleted.
    bool makeRoomAlongDock(int start, int gap);
    /// A floating palette whose groups need more than the screens show folds some of them, as a dock does.
    bool makeRoomOnTheScreens();
    /// Remembers the group that a change opened, showed or gave another tab.
    void noteOpenedGroup(LayoutChangeType type, const LayoutObject* node);
    void takeLimits(const Utility::Size& minimum, const Utility::Size& maximum);
    /// A group that joins a dock at the left or the right, beside others, takes the dock's width where it may.
    void fitToTheDock(IFrameworkObject* joining);
    /// Gives the groups that the dock widened back what they had, as far as the groups that remain let them.
    void narrowWhatTheDockWidened();
    int dockLength();
    /// Only stores the place, and only for a dock.
    void takeDockOrigin();
    void noteWholeLayout();
    /// A dock follows a resize of the main window, of which it is told twice over.
    void followMainFrame();

    void createGearButton();
    void setUpHeader();

    short mCommandId = -1;
    bool mScreenBound = false; // Accepted, and without effect.
    bool mUsesBounds = false;
    /// The titles as the element gave them, before they were looked up.
    std::string mTitleReference;
    std::string mSpecialTitleReference;
    /// While layoutChanged() runs, the flows that it sets off leave the children's heights alone.
    bool mLayoutChanging = false;
    int mLayoutDeferrals = 0;
    bool mLayoutDeferred = false;
    /// What the last layout of all the children read besides them, and the count of changes when it ended.
    struct LaidOut {
        std::uint64_t changes = 0;
        Utility::Rect rect;
        Utility::Rect mainWindow;
    };
    std::optional<LaidOut> mLaidOut;
    /// The group that the user opened last, which keeps its panel while the others make room. It is only compared with
    /// the children, never followed, since it may have gone since.
    const IFrameworkObject* mOpenedLast = nullptr;
    /// The groups of a side dock that it widened for a wider one, with the widths that they had before.
    std::map<const Object*, int> mWidthsBeforeTheDockWidened;
    std::size_t mWholeLayouts = 0;
    /// Since the last hide() began and until the next show(). Hiding writes "visible", whose handler hides again, and
    /// the window that goes resigns its key status, which hides an auto-hiding palette again: those hide nothing more.
    bool mHidden = false;
    int mPaintingFocusCount = 0;

    DataBinding::Event mOnClose;
    DataBinding::Event mOnRightClick; // Can be connected, and is never fired.
    DataBinding::Event mOnHide;

    int mHeaderExtraHeight = kPlainHeaderHeight;
    std::unique_ptr<Menu> mGearMenu;
    std::unique_ptr<Object> mGearButton;
    std::shared_ptr<DynamicMenuItemInfo> mRenameItem;
    std::shared_ptr<DynamicMenuItemInfo> mEnhancedItem;
};

} // namespace Tavon::Ardenix::Framework
