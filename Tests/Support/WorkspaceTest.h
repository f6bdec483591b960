#pragma once

#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

namespace Tavon::Ardenix::Testing {

/// The fixture of tests that need palettes, docks and bars: the framework started from a layout.
///
///     start(palette(100, 50, group(panel("Color") + panel("Mixer")) + group(panel("Layers"))));
///     tabsOf("Color").closeTabIndex(0);
///     EXPECT_EQ(outline(), "palette([*Mixer] [*Layers])");
///
/// The stock layouts are in "Layouts/" of `uiFiles`, and the user's in "Layouts/" of `userFiles`. The layout tree
/// checks itself at the end of every test and in outline().
class WorkspaceTest : public FrameworkTest {
protected:
    /// What panel() and bar() give an object unless they are told otherwise.
    static constexpr char kPanelSize[] =
        R"(flow="equal-vertical" width="value:200;minimum:100;" height="value:120;minimum:40;")";
    static constexpr char kBarSize[] = R"(flow="equal-horizontal" width="160" height="30")";

    WorkspaceTest();
    ~WorkspaceTest() override;

    /// Makes the elements the default stock layout and starts the framework anew, without saving what it showed.
    void start(const std::string& elements);
    /// The text of a layout file of the present version.
    static std::string layoutFile(const std::string& elements);
    /// Ends the framework, starts it again, and answers the "Layout.xml" in between.
    std::string restartAndReadLayout();

    // The elements of a layout. `attributes` go into the element as they stand.

    static std::string palette(int x, int y, const std::string& contents, const std::string& attributes = {});
    static std::string dock(const std::string& side, const std::string& contents, const std::string& attributes = {});
    static std::string group(const std::string& panels, const std::string& attributes = {});
    /// Both also write an empty file for the tag, unless writePanel() or writeBar() has written one.
    std::string panel(const std::string& tag, const std::string& attributes = {}) const;
    std::string bar(const std::string& tag, const std::string& attributes = R"(orientation="horizontal")") const;

    /// The object has the tag as its id and, if it is a panel, as its caption.
    void writePanel(
        const std::string& tag, const std::string& controls, const std::string& attributes = kPanelSize) const;
    void writeBar(const std::string& tag, const std::string& controls, const std::string& attributes = kBarSize) const;

    // What has become of them. Asking for what is not there ends the test as a failure.

    static Framework::LayoutManager& layouts() { return *Framework::LayoutManager::instance(); }
    static Framework::PanelLayout& panelNode(const std::string& tag);
    static Framework::BarLayout& barNode(const std::string& tag);
    /// Of the panel or bar with the tag.
    static Framework::PaletteLayout& paletteNodeOf(const std::string& tag);
    static Framework::Palette& paletteOf(const std::string& tag);
    static Framework::TabGroupControl& tabsOf(const std::string& tag);
    static Framework::Panel& panelOf(const std::string& tag);
    /// Any object in a palette, by its id.
    static Framework::Object& object(const std::string& id);
    /// Whether the window that holds the panel or bar is really on the screen.
    static bool isOnScreen(const std::string& tag);

    /// What is open, docks first: "right([*Color Mixer] [*Layers]^) palette(Tools)". A '*' marks the selected tab and a
    /// '^' a collapsed group; a bar is its bare tag.
    static std::string outline();
};

} // namespace Tavon::Ardenix::Testing
