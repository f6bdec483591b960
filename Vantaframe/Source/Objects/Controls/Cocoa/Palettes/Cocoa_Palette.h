// The "palette" element: the palette model in a window of its own, which it owns together with the window's controller.
//
// The model's x is the screen's. Its y counts down from the top of the first screen's visible frame to the top of the
// window, and its width and height are those of the client view, without the frame around it.
#pragma once

#include "Platform/Foundation/Handle.h"
#include "Platform/Foundation/Liveness.h"
#include "Platform/Graphics/Geometry.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IDockableObject.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Tavon::Ardenix {
class TAEnhanceablePaletteView;
class TAPalette;
class TAPaletteController;
class TAPaletteView;
} // namespace Tavon::Ardenix

namespace Tavon::Ardenix::Framework::Cocoa {

class Palette : public Framework::Palette, public ICocoaObject, public IDockableObject {
public:
    explicit Palette(IFrameworkObject* parent);
    ~Palette() override;

    const ICocoaObject* asCocoaObject() const override { return this; }

    /// The window stays off the screen until show(), although the palette counts as visible.
    void create() override;
    void show() override;
    void hide() override;
    /// Follows a bool source that pins the palette: while it is false, the palette hides on losing the keyboard.
    void toggleAutoHide(const DataBinding::IDataSource* source);
    void invalidate() override;
    using Framework::Palette::flow;
    bool flow(bool spread) override;
    void addChild(IFrameworkObject* child, std::size_t index) override;
    void removeChild(IFrameworkObject* child) override;

    Platform::Window* window() const override;
    Platform::View* superview() const override { return nullptr; }
    Platform::View* view() const override;
    Platform::View* containerView() const override { return view(); }
    void removeSelf() override;

    using Object::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override;
    Utility::Rect getGlobalRect() const override;
    /// The frame around the client view: what a dock takes of the screen beyond its own size.
    Utility::Point getPadding() const override;
    /// In the frame view: the client view's frame, its corner, and the room around it, "palette-padding" included.
    Platform::Rect getClientViewNSRect() const;
    Platform::Point paletteViewOrigin() const;
    Platform::Size paletteViewPadding() const;
    int heightShownOnItsScreen() const override;

    /// These three speak of the window, frame and all.
    Platform::Size minWindowSize() const;
    Platform::Size maxWindowSize() const;
    bool isValidSize(float width, float height) const override;
    void setMinHeight(int height) override;
    void setMaxHeight(int height) override;
    void setMinWidth(int width) override;
    void setMaxWidth(int width) override;

    /// The window has a new frame, whoever gave it.
    void windowMoveCompleted();
    /// The program, not the painter, has just moved the window from `before`, as to make way for others or to clear a
    /// dock: a palette that a change of the screens moved still goes back where it lay once the screens have the room
    /// again, and so does one that `madeWay` for those coming back while the screens had moved others.
    void movedByTheProgram(const Platform::Rect& before, bool madeWay);
    void windowResizeCompleted();

    int dockSize(std::size_t screen, DockStyle side) override;
    /// Always on the first screen.
    Utility::Point dockOrigin(std::size_t screen, DockStyle side) override;
    bool isValidDockPosition(const DockStyle& side) const override;
    LayoutObject* getLayoutObject() const override { return mLayoutObject; }
    /// The UI file that gave the palette its place, for the log: one that a layout loads without a place of its own
    /// stands where its file puts it. Empty where the layout or the program gave the place.
    std::string fileThatPlacedIt() const;
    void setLayoutObject(LayoutObject* node) override { mLayoutObject = node; }

    /// Whether the program moved the palette onto its screen, or beside a dock, as it made it where something was let
    /// go; asked once.
    bool takeMovedWhereItWasMade() { return std::exchange(mMovedWhereItWasMade, false); }

    /// Null for any other kind of frame.
    TAEnhanceablePaletteView* getEnhanceablePaletteView() const;
    void setEnhanced(bool enhanced) override;

protected:
    void addGearButton(Object* button) override;
    void startRename() override;

    /// Makes the frame view that suits the palette's style.
    virtual std::shared_ptr<TAPaletteView> paletteViewClass() const;

    /// Both are null until create().
    std::shared_ptr<TAPaletteController> mController;
    std::shared_ptr<TAPalette> mWindow;

private:
    Platform::Handle mScreensObservation;
    bool mKeptByThisChange = false;
    bool mMovedWhereItWasMade = false;
    /// The window's frame was set while no screen was there, measured from a top that a screen does not keep.
    bool mFramedWithoutAScreen = false;
    /// Where the window lay before changes of the screens moved it, and where they left it, measured from the bottom of
    /// a first screen of that height.
    struct MovedByTheScreens {
        Platform::Rect from;
        Platform::Rect to;
        double measuredOn = 0;

        /// The two measured on the first screen as it is now, whose top they keep their distance from.
        MovedByTheScreens onTheFirstScreen() const;
    };
    std::optional<MovedByTheScreens> mMovedByTheScreens;
    /// While a palette that hides itself shows: a press in one of the program's windows below it puts it away, as a
    /// lost keyboard does, also where that window takes no keyboard, as another palette does.
    Platform::Handle mPressElsewhere;

    void setUpFrameView(TAPaletteView& frameView) const;
    /// The first palette told of a change of the screens keeps all of them there, so that each is placed anew clear
    /// of the others as they then lie; the others find their part done.
    void keepOnTheScreens();
    /// Where the screens moved it and the painter has not moved it since, puts it back where it lay before, once that
    /// lies on the screens clear of the docks and the menu bars. Whether it did.
    bool returnWhereTheScreensTookIt();
    /// Of a palette given back its place and another that it holds whole, or lies within, marks the one that is to be
    /// placed anew.
    static void placeAnewWhereTheReturnedHoldOthers(
        const std::vector<std::pair<Cocoa::Palette*, Platform::Liveness::Token>>& palettes,
        const std::set<const Cocoa::Palette*>& returned, const std::vector<const Platform::Window*>& moved);
    /// Moves it onto the screens, folds or opens its groups for their room, and notes whether it is to be placed anew.
    /// False when that had the palette deleted.
    bool keepOnItsScreen();
    /// Whether its groups are too tall for the screen it lies on or for the palette, or some are folded that may open
    /// there.
    bool needsRoomOnItsScreen() const;
    void orderIn();
    void watchPressesElsewhere();
    /// Where the model's place and size put the window.
    Platform::Rect windowFrame() const;
    void setWindowFrame(const Platform::Rect& frame);
    void updateWindowLimits();
};

} // namespace Tavon::Ardenix::Framework::Cocoa
