/*
 * Writes a layout as nested XML strings, starts the framework from it and finds the resulting
 * nodes and controls by their tags. start() comes before the look-ups, because they search the
 * tree built from the file it writes. A look-up goes from the tag to a node and from there to its
 * control, with required() to turn a missing one into an exception. outline() puts the same tree
 * into one line of text for a test to compare.
 */
#include "Tests/Support/WorkspaceTest.h"

#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"

namespace Tavon::Ardenix::Testing {

using namespace Framework;

namespace {

// Throws on null, so that a test stops with the tag in its message instead of following the
// pointer.
template <class T>
T& required(T* found, const std::string& name)
{
    if (!found)
        throw std::runtime_error("The workspace lacks what was asked of \"" + name + "\"");
    return *found;
}

// Nothing is escaped: a quote or an ampersand in an argument reaches the XML as it stands.
std::string element(const std::string& name, const std::string& attributes, const std::string& contents = {})
{
    return "<" + name + " " + attributes + ">" + contents + "</" + name + ">";
}

// The space at the end lets several attributes be joined by a plain +.
std::string attribute(const std::string& name, const std::string& value)
{
    return name + "=\"" + value + "\" ";
}

std::string fileOf(const std::string& tag)
{
    return "Framework/" + tag + ".xml";
}

void append(std::string& list, const std::string& word)
{
    list += (list.empty() ? "" : " ") + word;
}

// A selected tab that is not among the visible ones leaves the group without a '*'.
std::string outlineOf(const TabGroupLayout& group)
{
    std::string tabs;
    for (const PanelLayout* panel : group.getVisibleTabs())
        append(tabs, (panel == group.getActiveTab() ? "*" : "") + panel->getTag());
    return "[" + tabs + (group.isCollapsed() ? "]^" : "]");
}

// Groups come before bars, whatever their places in the palette.
std::string outlineOf(const PaletteLayout& palette)
{
    std::string contents;
    for (const TabGroupLayout* group : palette.getVisibleTabGroups())
        append(contents, outlineOf(*group));
    for (const BarLayout* bar : palette.getBars()) {
        if (bar->isVisible())
            append(contents, bar->getTag());
    }
    return "(" + contents + ")";
}

// A failed check is recorded without stopping the test, so outline() still gives its text
// afterwards.
void expectSoundTree()
{
    EXPECT_EQ(LayoutManager::instance()->tree().selfCheck(), std::vector<std::string>());
}

} // namespace

WorkspaceTest::WorkspaceTest()
{
    // The folder and file name given here must match the path that start() writes to.
    host.addStrings("Str#", {{"1003_6", "Layouts"}});
    host.addStrings("LayoutsData",
        {{"DefaultLayoutFolder", "Layouts"}, {"DefaultLayoutFileName", "Default.xml"},
            {"CustomPalettesIconSizeDatasource", "custom-palette-icon-size"}});
}

WorkspaceTest::~WorkspaceTest()
{
    expectSoundTree();
}

void WorkspaceTest::start(const std::string& elements)
{
    uiFiles.write("Layouts/Default.xml", layoutFile(elements));
    // Shut down before the restart, so that the old layout is not saved. restartAndReadLayout()
    // leaves this step out, because there the saved file is what the test wants.
    factory().shutdown();
    restart();
    user.settle();
}

std::string WorkspaceTest::layoutFile(const std::string& elements)
{
    return element("ardenix-ui", {}, element("layout", attribute("version", "13.0.0.0"), elements));
}

std::string WorkspaceTest::restartAndReadLayout()
{
    // Checked before the restart, which replaces the tree that the test has worked on.
    expectSoundTree();
    restart();
    user.settle();
    return userFiles.read("Layouts/Layout.xml");
}

// The caller chooses the corner, while the size is fixed at 200 by 150.
std::string WorkspaceTest::palette(int x, int y, const std::string& contents, const std::string& attributes)
{
    const std::string bounds = LayoutSupport::toText(Utility::Rect(x, y, 200, 150));
    return element("palette", attribute("bounds", bounds) + attributes, contents);
}

std::string WorkspaceTest::dock(const std::string& side, const std::string& contents, const std::string& attributes)
{
    return element("dock", attribute("dock-position", side) + attributes, contents);
}

std::string WorkspaceTest::group(const std::string& panels, const std::string& attributes)
{
    return element("tab-group", attributes, panels);
}

std::string WorkspaceTest::panel(const std::string& tag, const std::string& attributes) const
{
    // A file that is already there stays, so a panel with controls of its own needs writePanel()
    // first. The attributes given here go into the layout's element, not into that file.
    if (!uiFiles.exists(fileOf(tag)))
        writePanel(tag, {});
    return element("panel", attribute("tag", tag) + attribute("path", tag + ".xml") + attributes);
}

std::string WorkspaceTest::bar(const std::string& tag, const std::string& attributes) const
{
    if (!uiFiles.exists(fileOf(tag)))
        writeBar(tag, {});
    return element("bar", attribute("tag", tag) + attribute("path", tag + ".xml") + attributes);
}

// Attributes passed here replace the whole default, so flow, width and height have to be given
// again if they are wanted.
void WorkspaceTest::writePanel(const std::string& tag, const std::string& controls, const std::string& attributes) const
{
    writeUI(fileOf(tag), element("panel", attribute("id", tag) + attribute("caption", tag) + attributes, controls));
}

void WorkspaceTest::writeBar(const std::string& tag, const std::string& controls, const std::string& attributes) const
{
    writeUI(fileOf(tag), element("groupbox", attribute("id", tag) + attributes, controls));
}

PanelLayout& WorkspaceTest::panelNode(const std::string& tag)
{
    // A tag that belongs to another kind of object fails the cast and throws just as an unknown
    // tag does.
    return required(dynamic_cast<PanelLayout*>(layouts().getLayoutObjectByGuid(tag)), tag);
}

BarLayout& WorkspaceTest::barNode(const std::string& tag)
{
    // Not by the manager's look-up, which passes over a bar that the host has switched off.
    for (const PaletteLayout* palette : layouts().tree().palettesAndDocks()) {
        if (const auto bar = std::ranges::find(palette->getBars(), tag, &BarLayout::getTag);
            bar != palette->getBars().end())
            return **bar;
    }
    // The null has no type to deduce from, hence the explicit one. It throws the same message as
    // the other look-ups.
    return required<BarLayout>(nullptr, tag);
}

PaletteLayout& WorkspaceTest::paletteNodeOf(const std::string& tag)
{
    // A panel is tried first. Any other tag goes to barNode(), which throws if no bar has it
    // either.
    const auto* panel = dynamic_cast<PanelLayout*>(layouts().getLayoutObjectByGuid(tag));
    return required(panel ? panel->getPaletteLayout() : barNode(tag).getPaletteLayout(), tag);
}

Palette& WorkspaceTest::paletteOf(const std::string& tag)
{
    return required(paletteNodeOf(tag).getPalette(), tag);
}

TabGroupControl& WorkspaceTest::tabsOf(const std::string& tag)
{
    return required(panelNode(tag).getTabGroup()->getTabGroupControl(), tag);
}

Panel& WorkspaceTest::panelOf(const std::string& tag)
{
    return required(panelNode(tag).getPanel(), tag);
}

Object& WorkspaceTest::object(const std::string& id)
{
    return *required(factory().findObjectById(id), id).asObject();
}

bool WorkspaceTest::isOnScreen(const std::string& tag)
{
    // A node without a palette object gives false here, since the cast of a null is null, but an
    // unknown tag still throws.
    const auto* palette = dynamic_cast<Cocoa::ICocoaObject*>(paletteNodeOf(tag).getPalette());
    return palette && palette->window() && palette->window()->isVisible();
}

std::string WorkspaceTest::outline()
{
    expectSoundTree();
    std::string text;
    for (const DockLayout* dock : layouts().tree().mDocks) {
        if (dock->isVisible())
            append(text, LayoutSupport::toText(dock->getDockPosition()) + outlineOf(*dock));
    }
    for (const PaletteLayout* palette : layouts().tree().mPalettes) {
        if (palette->isVisible())
            append(text, "palette" + outlineOf(*palette));
    }
    return text;
}

} // namespace Tavon::Ardenix::Testing
