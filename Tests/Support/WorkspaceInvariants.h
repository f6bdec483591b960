// What a painter may count on once an action has settled, whatever the action was: the gallery's random run and the
// desktop story check the same things after every step. Each check answers one sentence for each fault it finds, and
// none where all is well.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Platform {
class Window;
}

namespace Tavon::Ardenix::Testing::WorkspaceInvariants {

/// Where a palette, bar or dock is, and what it lies wholly under.
struct Place {
    /// Gone once a quit closed it.
    std::weak_ptr<const Platform::Window> window;
    Platform::Rect frame;
    /// The names of those in front of it that cover it whole.
    std::set<std::string> under;
    /// The share of it that the palettes in front of it hide together.
    double hidden = 0;
    /// Where its shown tab groups are on the screen, by the tags of their first panels.
    std::map<std::string, Platform::Rect> groups;
    /// The titles of the tabs of those groups, in the order in which they show.
    std::map<std::string, std::vector<std::wstring>> tabs;
};
/// Where the palettes, bars and docks are, by the names of what they hold, so that what an action placed or stacked
/// anew can be told from what stayed, also across a quit and a start, which makes new windows.
using Places = std::map<std::string, Place>;
Places places();

/// Every palette, bar and dock that has a window, shown or not, with its frame: one line each, to follow a run by.
std::string describeWindows();

/// One turn of the run loop, however the program turns it: at once offscreen, with a short wait on a real display.
using Turn = std::function<void()>;

/// Turns the loop until no window asks to be drawn again, which takes a few turns at most; a window that keeps asking
/// would be painted for ever.
std::vector<std::string> theLoopGoesIdle(const Turn& turn);

/// Every shown palette, bar and dock is drawn whole and lies on a screen (a floating palette by enough of itself, or of
/// its strip, to be dragged back by), and none that was placed since `before` lies wholly under another one. What the
/// user stacks by clicking stays as it is: one that another is brought over, by a click or a drop, or comes back over
/// from hiding, and one that lay wholly under another and still lies so where the two were.
std::vector<std::string> palettesAreSeen(const Places& before);

/// Where the program placed the palettes, as at a start or after a change of the screens: no floating palette lies
/// over the menu bar of a window below it where it would fit on the screen under that bar, hanging off the bottom if
/// need be, nor over a tab of a dock, so that every docked panel can still be reached. What the user drags there is
/// the user's affair, so only a placement is checked.
std::vector<std::string> menuBarsAndDockedTabsAreFree();

/// No floating palette or bar lies over a shown dock, where it would hide docked panels and bars, unless it cannot help
/// it: it is wider or taller than the room that the docks leave on the first screen. Only what came to lie over a dock
/// since `before` is checked, since the rest was checked then. What the user took hold of and moved there, by its strip
/// or an edge, is the user's affair, and it may still grow or be drawn back towards the screen there; so is what comes
/// back as it lay when the user hid it, palette or dock, over or under what the user moved meanwhile: those are named
/// in `leftToTheUser`.
std::vector<std::string> nothingLiesOverTheDocks(const Places& before, const std::set<std::string>& leftToTheUser = {});

/// Where the program placed the palettes, or moved them out of the way: every floating palette shows enough of its
/// strip, on a screen and clear of the windows in front of it, to be taken hold of, moved and brought to the front.
std::vector<std::string> palettesCanBeTakenHoldOf();

/// Whether theWorkspaceComesBack() looks at the tab groups within each window too, or only at the windows.
enum class Within { Groups, Nothing };

/// After a quit and a start: every palette, bar and dock that showed at the quit shows again where it was, and so does
/// each of its tab groups, with its tabs in the same order.
std::vector<std::string> theWorkspaceComesBack(const Places& atTheQuit, Within within = Within::Groups);

/// Whether the user may have collapsed a tab group, which then shows only its tabs.
enum class Collapsing { ByTheUser, Never };

/// Every shown panel has the room that it needs in its tab group, unless the user collapsed that group, and every
/// panel of a shown group has a tab that shows it.
std::vector<std::string> panelsHaveRoomAndTabs(Collapsing collapsing);

/// The key window's first responder is one of its shown views, or the window itself.
std::vector<std::string> theKeyboardIsHeld();

/// Tab, pressed in the key window as often as it has views that take typing, visits each of them once and comes back
/// to where it started, from wherever the keyboard was: the window itself, a page, a slider or a list. Only the
/// gradient editor keeps Tab for its stops. `pressTab` presses it as the program's user does.
std::vector<std::string> tabGoesRoundTheKeyViews(const std::function<void()>& pressTab);

/// A tab of a floating palette that cannot be clicked: the palette in front of it that covers it, by its name, or none
/// where the tab lies off the screens.
struct HiddenTab {
    std::string palette;
    std::string inFront;
    Platform::Rect title;
};

/// Whether a check holds also where the floating palettes take more than half the room that the docks leave on their
/// screen, so that they cannot all lie apart.
enum class Crowding { Checked, Forgiven };

/// The tabs that cannot be clicked; where crowding is forgiven, none of a palette on a crowded screen.
std::vector<HiddenTab> hiddenTabs(Crowding crowding = Crowding::Checked);

/// Whether a check of tabs looks at what lies over them too, or only at whether they lie on a screen.
enum class Covering { Checked, LeftOut };

/// Every tab of every floating palette can be clicked: it lies on a screen, and no palette in front of it covers it.
/// What was hidden so `before`, by the same palette, is as the user left it.
std::vector<std::string> tabsCanBeClicked(const std::vector<HiddenTab>& before = {},
    Crowding crowding = Crowding::Checked, Covering covering = Covering::Checked);

/// No floating palette that the program placed since `before`, shown anew or moved, has more than a little of it hidden
/// by those in front of it together, where its screen has room for them to lie apart. Those in `leftToTheUser` the user
/// moved or let go there, and one that the user had left hidden more than a little stays so wherever the two go.
std::vector<std::string> placedPalettesAreNotHiddenBySeveral(
    const Places& before, const std::set<std::string>& leftToTheUser = {});

/// A dock along the left or the right side is no wider than the widest of the groups and bars it shows, and its
/// padding: it narrows again once a wider one has left.
std::vector<std::string> sideDocksAreNoWiderThanTheirPanels();

/// All but the Tab round, which moves the keyboard.
std::vector<std::string> all(const Turn& turn, const Places& before, Collapsing collapsing);

} // namespace Tavon::Ardenix::Testing::WorkspaceInvariants
