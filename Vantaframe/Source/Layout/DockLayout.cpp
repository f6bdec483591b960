/*
 * Turns a palette node into a strip along one side of a screen, and decides after each build
 * whether the strip shows. constructDock() derives style and thickness from the attributes and
 * then builds through constructPalette(). The setters write the screen and side to both the member
 * and the attribute, because applyDockAttributes() reads the attributes back.
 */
#include "Vantaframe/Source/Layout/DockLayout.h"

#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

constexpr char kThickness[] = "minimum:34;";
constexpr char kThicknessForTallBars[] = "minimum:54;";

} // namespace

void DockLayout::applyDockAttributes()
{
    // Text that is not a number means screen 0, while an empty value keeps the current screen.
    if (const std::string& display = valueOf(mAttributes, "dock-display"); !display.empty())
        setDisplayIndex(parse<unsigned long>(display).value_or(0));
    if (const std::string& side = valueOf(mAttributes, "dock-position"); !side.empty())
        mDockPosition = TavPref::FromString<DockStyle>(utf8_to_w(side));

    if (hasFlag(mDockPosition, DockStyle::Top | DockStyle::Bottom)) {
        mAttributes["style"] = "orientation:horizontal;";
        // Only top and bottom docks grow for tall bars, from a minimum of 34 to 54; side docks
        // stay at 34.
        mAttributes["height"] = isTallerDockLayout() ? kThicknessForTallBars : kThickness;
    } else if (hasFlag(mDockPosition, DockStyle::Left | DockStyle::Right)) {
        mAttributes["style"] = "orientation:vertical;";
        mAttributes["width"] = kThickness;
    }
}

void DockLayout::constructDock()
{
    applyDockAttributes();
    constructPalette(false, false);
}

void DockLayout::constructPalette(bool hidden, bool allTabGroups)
{
    mAttributes["docked"] = "true";
    mAttributes["spacing"] = "x:2;y:2";

    // Worked out before the base class builds the window, after which getPalette() could no longer
    // tell a first build from a later one.
    const bool firstBuildIsHidden = hidden && !getPalette();
    PaletteLayout::constructPalette(hidden, allTabGroups);
    if (Palette* palette = getPalette())
        palette->widenGroupsToTheDock();
    // A first build with hidden set only notes the wish; the next build without it shows the dock
    // and clears the note.
    if (mShowPending && !hidden)
        show();
    mShowPending = firstBuildIsHidden;

    // A window that calls itself visible takes room from the other docks, on the screen or not.
    if (!getTabGroups().empty() && getBars().empty())
        hideIfEmpty();
    toggleVisibility(numBarsVisible() > 0 || numVisibleTabGroups() > 0);
}

ChangedByThePainter::~ChangedByThePainter()
{
    // With two nested scopes the inner end takes the depth from 2 to 1 and leaves the flag alone.
    // The outer end reaches 0, clears the flag and tells the host once.
    if (--sDepth == 0 && std::exchange(sDockResized, false))
        tellHostLayoutChanged();
}

void DockLayout::setDisplayIndex(std::size_t screen)
{
    mDisplayIndex = screen;
    mAttributes["dock-display"] = std::to_string(screen);
}

void DockLayout::setDockPosition(DockStyle side)
{
    mDockPosition = side;
    mAttributes["dock-position"] = toText(side);
}

bool DockLayout::isTallerDockLayout() const
{
    return BarLayout::prefersPropertyBarWithLabels() || BarLayout::prefersTallBrushSelector();
}

void DockLayout::completeBatchDock()
{
    broadcastResizeComplete();
}

} // namespace Tavon::Ardenix::Framework
