// LayoutReader: the palettes, docks, tab groups, panels, bars and containers of a layout, and the files it loads.

#include "Vantaframe/Source/Layout/LayoutReader.h"

#include "DataBinding/Client/BindingText.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutReaderValues.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;
using namespace LayoutValues;

namespace {

constexpr int kMostFloatingPalettes = 256;
/// Each is built whole though its group shows one at a time, and a few hundred take as much memory as the rest of a
/// workspace. No workspace holds so many.
constexpr int kMostPanels = 1024;

} // namespace

void LayoutReader::skipElement(std::string_view name)
{
    mSkippedName = name;
    mSkipping = 1;
}

void LayoutReader::openPalette()
{
    mpCurrentPalette = mTree.mPalettes.emplace_back(mTree.make<PaletteLayout>());
}

PaletteLayout* LayoutReader::openPaletteOrDock() const
{
    return mpCurrentPalette ? mpCurrentPalette : mpCurrentDock;
}

bool LayoutReader::isPastFloatingPalettes()
{
    if (++mFloatingPalettes <= kMostFloatingPalettes)
        return false;
    if (mFloatingPalettes == kMostFloatingPalettes + 1)
        remark("it holds more than " + std::to_string(kMostFloatingPalettes)
            + " floating palettes, so those that follow are not shown, nor what they hold");
    return true;
}

void LayoutReader::parsePalette(const AttributeMap& element)
{
    AttributeMap attributes = element;
    const std::string what = describe("palette", attributes);
    // No workspace is saved so, and one nested as deep as the reader goes would leave a palette for every level.
    if (openPaletteOrDock()) {
        remark(what + " stands inside another, so it is not shown, nor what it holds");
        skipElement("palette");
        return;
    }
    // Each is a window of its own, and the window system's work for one grows with the number of those it may lie
    // over, so that a start takes time by the square of their number. No workspace holds so many.
    if (isPastFloatingPalettes()) {
        skipElement("palette");
        return;
    }
    refuseLengths(attributes, what, {"bounds", "width", "height"});
    checkVisibility(attributes, what);
    // The palette reads this strictly, and would not be built for a word that is neither.
    if (attributes.contains("enhanced") && !isTrue(attributes, "enhanced", what))
        attributes["enhanced"] = "false";
    openPalette();
    mpCurrentPalette->initializeFrom(attributes);
    mpCurrentPalette->setCompulsory(isTrue(attributes, "compulsory", what));

    AttributeMap& kept = mpCurrentPalette->getAttributes();
    kept["caption"] = valueOf(attributes, "tag");
    if (const auto bounds = parseBounds(valueOf(attributes, "bounds"))) {
        for (const auto& [name, text] : *bounds)
            kept[name] = text;
    } else {
        kept.erase("bounds");
    }
}

void LayoutReader::parseDock(const AttributeMap& attributes)
{
    // A dock is at a side of a screen, never within a palette.
    if (openPaletteOrDock()) {
        remark("a dock stands inside a palette or another dock, so it is not shown, nor what it holds");
        skipElement("dock");
        return;
    }
    // A dock at no side of the screen would be put at one that nobody asked for, over what is there.
    if (const std::string& side = valueOf(attributes, "dock-position"); !side.empty() && !isDockSide(side)) {
        remark(
            "\"dock-position\" of a dock cannot be " + inQuotes(side) + ", so the dock and all it holds are not shown");
        skipElement("dock");
        return;
    }
    checkVisibility(attributes, "a dock");
    // A screen that is not there now may be plugged in again; what names no screen is put on the first.
    const std::string& screen = valueOf(attributes, "dock-display");
    if (!screen.empty() && !isScreenNumber(screen))
        remark("\"dock-display\" of a dock cannot be " + inQuotes(screen) + ", which is taken as the first screen");
    // A side of a screen holds one dock, and a second there would take the place of the first on the screen.
    const std::string screenNumber = isScreenNumber(screen) ? std::to_string(std::stoul(screen)) : "0";
    if (!mDockPlaces.insert(valueOf(attributes, "dock-position") + '/' + screenNumber).second) {
        remark("the dock " + inQuotes(valueOf(attributes, "dock-position")) + " of screen " + screenNumber
            + " is listed more than once, and only the first is shown, with what it holds");
        skipElement("dock");
        return;
    }
    mpCurrentDock = mTree.mDocks.emplace_back(mTree.make<DockLayout>());
    mpCurrentDock->initializeFrom(attributes);
    mpCurrentDock->getAttributes()["flow"] = "auto";
    mpCurrentDock->getAttributes()["auto-size"] = "true";
}

void LayoutReader::parseTabGroup(const AttributeMap& element)
{
    // As a palette in a palette: one nested as deep as the reader goes would leave an empty group for every level.
    if (mpCurrentTabGroup) {
        remark("a tab group stands inside another, so it is not shown, nor what it holds");
        skipElement("tab-group");
        return;
    }
    AttributeMap attributes = element;
    refuseLengths(attributes, "a tab group", {"width", "height"});
    checkVisibility(attributes, "a tab group");
    TabGroupLayout* group = mpCurrentTabGroup = mTree.make<TabGroupLayout>();
    group->setAttributes(attributes);
    group->setVisibility(visibilityIn(attributes));
    group->setCollapsed(isTrue(attributes, "collapsed", "a tab group"));
    // The nodes read these themselves, as true or else false.
    static_cast<void>(isTrue(attributes, TabGroupLayout::kFoldedAttribute, "a tab group"));
    static_cast<void>(isTrue(attributes, TabGroupLayout::kOpenedLastAttribute, "a tab group"));

    PaletteLayout* owner = openPaletteOrDock();
    if (!owner)
        return;
    group->setDefaultPaletteAttributes(owner);
    owner->appendTabGroup(group);
    if (group->isVisible())
        owner->setTabGroupVisible(group);
}

void LayoutReader::finalizeTabGroup()
{
    TabGroupLayout* group = std::exchange(mpCurrentTabGroup, nullptr);
    if (group && group->numVisibleTabs() == 0 && group->getPaletteLayout())
        group->getPaletteLayout()->hideTabGroup(group, false);
}

void LayoutReader::addToTabGroup(PanelLayout& panel, const AttributeMap& attributes)
{
    panel.setActive(isTrue(attributes, "active", describe("panel", attributes)));
    mpCurrentTabGroup->addTab(&panel);
    if (panel.isVisible())
        mpCurrentTabGroup->setTabVisible(&panel);
}

LayoutReader::NamedFileState LayoutReader::tellOfNamedFile(std::string_view element, const AttributeMap& attributes)
{
    const std::string& path = valueOf(attributes, "path");
    if (path.empty())
        return NamedFileState::Readable;
    const NamedFile file = findResource("Framework/", path);
    if (file)
        return NamedFileState::Readable;
    const std::string what = "the <" + std::string(element) + "> \"" + valueOf(attributes, "tag") + "\" names \"" + path
        + "\", which is not read: " + file.refusal;
    if (file.isMissing()) {
        Platform::log(mPath + ": " + what + ".");
        return NamedFileState::Missing;
    }
    // A save would drop it, so a user's file is kept aside with the line.
    if (mTellsWhatASaveDrops)
        remark(what + ", so it is not shown");
    else
        Platform::log(mPath + ": " + what + ".");
    return NamedFileState::Refused;
}

/// A panel is a tab of its group, and holds nothing but the states of its containers.
bool LayoutReader::isWithinAPanel(std::string_view element, const std::string& what)
{
    if (!mpCurrentPanel)
        return false;
    remark(what + " stands inside another panel, so it is not shown, nor what it holds");
    skipElement(element);
    return true;
}

void LayoutReader::parsePanel(const AttributeMap& element)
{
    if (isWithinAPanel("panel", describe("panel", element)))
        return;
    // One that is missing stays, for it may come with another version of the host.
    if (!mpCurrentTabGroup || tellOfNamedFile("panel", element) == NamedFileState::Refused)
        return;
    AttributeMap attributes = element;
    const std::string what = describe("panel", attributes);
    // A panel is one object, which one tab shows.
    if (const std::string& tag = valueOf(attributes, "tag"); !tag.empty() && !mPanelTags.insert(tag).second) {
        remark(what + " is listed more than once, and only the first is shown");
        return;
    }
    if (++mPanels > kMostPanels) {
        if (mPanels == kMostPanels + 1)
            remark("it holds more than " + std::to_string(kMostPanels) + " panels, so those that follow are not shown");
        return;
    }
    refuseLengths(attributes, what, {"width", "height"});
    checkVisibility(attributes, what);

    auto* panel = mTree.make<PanelLayout>();
    panel->initializeFrom(attributes);
    panel->setTag(valueOf(attributes, "tag"));
    panel->setPath(valueOf(attributes, "path"));
    addToTabGroup(*panel, attributes);
    mpCurrentPanel = panel;
}

void LayoutReader::parseCustomPalettePanel(const AttributeMap& attributes)
{
    if (isWithinAPanel("custom-panel", "the custom panel " + inQuotes(valueOf(attributes, "id"))))
        return;
    // The host numbers its custom palettes from 0; -1 is a panel's way of saying that it is none of them.
    auto id = parse<int>(valueOf(attributes, "id"));
    if (id && *id < 0)
        id.reset();
    if (mpCurrentTabGroup && !id)
        remark("a custom panel cannot have the id " + inQuotes(valueOf(attributes, "id")) + ", so it is not shown");
    if (!mpCurrentTabGroup || !id)
        return;
    // A custom palette is one object too, and a repeat would show an empty tab where it was taken from.
    if (!mCustomPanelIds.insert(*id).second) {
        remark("the custom panel " + std::to_string(*id) + " is listed more than once, and only the first is shown");
        return;
    }

    AttributeMap checked = attributes;
    refuseLengths(checked, "the custom panel " + std::to_string(*id), {"width", "height"});
    checkVisibility(checked, "the custom panel " + std::to_string(*id));
    auto* panel = mTree.mCustomPalettes[*id] = mTree.make<CustomPalettePanelLayout>(*id);
    panel->initializeFrom(checked);
    panel->setCaption(valueOf(attributes, "caption"));
    addToTabGroup(*panel, attributes);
    mpCurrentPanel = panel;
}

BarLayout* LayoutReader::findFloatingBar(const std::string& path) const
{
    BarLayout* last = nullptr;
    for (const PaletteLayout* palette : mTree.mPalettes) {
        for (BarLayout* bar : palette->getBars()) {
            if (bar->getPath() == path)
                last = bar;
        }
    }
    return last;
}

void LayoutReader::parseBar(const AttributeMap& attributes)
{
    if (tellOfNamedFile("bar", attributes) == NamedFileState::Refused)
        return;
    if (isRepeatIn(mBarNames, "bar", attributes))
        return;
    // This is how the additions of a newer version give a bar of the user's the room that it needs now. Within one
    // file the later bar is not shown either, and a save would drop it.
    const std::string& path = valueOf(attributes, "path");
    if (const BarLayout* known = findFloatingBar(path)) {
        if (mBarPaths.contains(path))
            remark(describe("bar", attributes) + " shows the file " + inQuotes(path)
                + ", as a bar before it does, so it is not shown");
        AttributeMap lengths = attributes;
        refuseLengths(lengths, describe("bar", attributes), {"width", "height"});
        for (const char* name : {"height", "width"}) {
            if (const std::string& length = valueOf(lengths, name); !length.empty())
                known->getPaletteLayout()->getAttributes()[name] = length;
        }
        return;
    }

    if (!openPaletteOrDock())
        openPalette();
    AttributeMap checked = attributes;
    refuseLengths(checked, describe("bar", attributes), {"width", "height"});
    checkVisibility(checked, describe("bar", attributes));
    static_cast<void>(isTrue(checked, "external-visible-value", describe("bar", attributes)));
    auto* bar = mTree.make<BarLayout>();
    bar->initializeFrom(checked);
    bar->setPath(path);
    bar->setTag(valueOf(attributes, "tag"));
    bar->setDefaultPaletteAttributes(openPaletteOrDock());
    bar->saveSettingsFromBarToPreferences();
    openPaletteOrDock()->addBar(bar);
    mBarPaths.insert(path);
}

void LayoutReader::parseContainer(const AttributeMap& attributes)
{
    if (!mpCurrentPanel) {
        remark("a <container> stands outside every panel");
        return;
    }
    const std::string& collapse = valueOf(attributes, "collapse");
    const std::string& size = valueOf(attributes, "size");
    if (!collapse.empty() && collapse != "true" && collapse != "false") {
        remark("\"collapse\" of a container cannot be " + inQuotes(collapse));
    } else if (!size.empty() && (!isShowableLength(size, false) || !parse<Utility::Size>(size) || !holdsNumber(size))) {
        remark("\"size\" of a container cannot be " + inQuotes(size)
            + (parse<Utility::Size>(size) && holdsNumber(size) ? whyNotShowable(size, false) : ""));
    } else {
        mpCurrentPanel->addContainerState(attributes, mPath);
    }
}

bool LayoutReader::isRepeatIn(std::set<std::string>& names, const char* element, const AttributeMap& attributes)
{
    // What has no tag is named by its file.
    const std::string& tag = valueOf(attributes, "tag");
    const std::string& name = tag.empty() ? valueOf(attributes, "path") : tag;
    if (name.empty() || names.insert(name).second)
        return false;
    remark(describe(element, attributes) + " is listed more than once, and only the first is shown");
    return true;
}

bool LayoutReader::isWithinTheRoomOfUsersWindows(const IFrameworkObject& object, const AttributeMap& element)
{
    // A window costs memory by its area while it is drawn, and the loads of a layout may make 256 windows, each within
    // the bound of a window's part: together the windows of the user's own files are given the room of two windows of
    // 4,096 points a side, some sixteen screens of 1920 x 1080. The host's files are the host's business.
    constexpr double kRoomOfUsersWindows = 2.0 * 4096 * 4096;
    const NamedFile file = findResource("Framework/", valueOf(element, "path"));
    const auto* palette = dynamic_cast<const Palette*>(&object);
    if (!file || !isInUsersFolders(file.path.GetUTF8()) || !palette)
        return true;
    const Utility::Rect frame = palette->getObjectRect();
    const auto side = [](int length) { return isSet(length) ? std::max(length, 0) : 0; };
    mUsersWindowsArea += static_cast<double>(side(frame.width)) * side(frame.height);
    if (mUsersWindowsArea <= kRoomOfUsersWindows)
        return true;
    if (!std::exchange(mUsersWindowsRoomTold, true))
        remark(describe("load", element) + " and the later loads of the user's files are not shown: with the windows "
            + "of those before them they would cover more than twice 4096 x 4096 points; the elements are kept");
    return false;
}

void LayoutReader::loadExternal(const AttributeMap& element)
{
    // One that says all that an earlier one says opens the same window again, over it, and would be saved again.
    if (!mLoads.insert(element).second) {
        remark(describe("load", element) + " is listed more than once, and only the first is shown");
        return;
    }
    // One that is not there now may be there at the next start, when a plug-in is back.
    if (const NamedFile file = findResource("Framework/", valueOf(element, "path")); !file && file.isMissing()) {
        remark("the file " + inQuotes(valueOf(element, "path"))
                + " of a <load> is not read, for it does not exist; the element is kept",
            true);
        mTree.mFilteredExternals.insert(element);
        return;
    }
    if (tellOfNamedFile("load", element) != NamedFileState::Readable)
        return;
    // What it builds is a window too, as a palette is, and counts against the same bound.
    if (isPastFloatingPalettes())
        return;
    AttributeMap attributes = element;
    refuseLengths(attributes, describe("load", attributes), {"bounds"});
    checkVisibility(attributes, describe("load", attributes));
    const auto bounds = parsePixelBounds(valueOf(attributes, "bounds"));
    if (const std::string& text = valueOf(attributes, "bounds"); !bounds && !text.empty())
        remark("\"bounds\" of " + describe("load", attributes) + " cannot be " + inQuotes(text)
            + ", for it must be in whole pixels");
    if (!bounds)
        attributes.erase("bounds");

    // An object reads its "visible" as a boolean, which "hidden" is not.
    AttributeMap forObject = attributes;
    if (const std::string& text = valueOf(attributes, "visible"); !text.empty() && !DataBinding::hasDataSourceTag(text))
        forObject["visible"] = booleanText(visibilityIn(attributes) == ObjectVisibility::Visible);

    IFrameworkObject* object =
        ItemFactory::instance()->load(frameworkFile(valueOf(attributes, "path")), nullptr, forObject);
    // Its file has told why it built nothing, and may build at the next start; the element is the user's.
    if (!object) {
        mTree.mFilteredExternals.insert(element);
        return;
    }

    if (bounds) {
        object->moveAndSize(*bounds);
        object->flow();
    }
    if (!isWithinTheRoomOfUsersWindows(*object, element)) {
        deleteIfDetached(object);
        mTree.mFilteredExternals.insert(element);
        return;
    }

    auto* node = mTree.make<LoadLayout>(object->asObject());
    node->initializeFrom(attributes);
    node->setTag(valueOf(attributes, "tag"));
    if (auto* palette = dynamic_cast<Palette*>(object))
        palette->setPaletteLayout(node);
    mTree.mExternals.push_back(node);
}

} // namespace Tavon::Ardenix::Framework
