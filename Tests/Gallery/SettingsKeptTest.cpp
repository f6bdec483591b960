// What a painter sets in the gallery, its toggles and its values, is there again after a quit and a start.
#include "DataBinding/Client/IDataSource.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

/// A source of the gallery, and a value that none of them starts from.
struct Setting {
    const char* source;
    const wchar_t* value;
};

constexpr Setting kSettings[] = {
    {"use-pressure", L"0"},
    {"use-tilt", L"1"},
    {"use-smoothing", L"0"},
    {"show-rulers", L"0"},
    {"use-symmetry", L"0"},
    {"mirror-vertically", L"0"},
    {"mirror-horizontally", L"1"},
    {"workspace-tool", L"4"},
    {"snap-to-grid", L"0"},
    {"show-grid", L"1"},
    {"grid-shape", L"isometric"},
    {"grid-size", L"32"},
    {"groups-lock-width", L"0"},
    {"groups-lock-height", L"0"},
    {"stroke-opacity", L"0.25"},
    {"stroke-hue", L"0.75"},
    {"stroke-name", L"Wet ink"},
    {"pen-scale", L"0.5"},
    {"pen-power", L"0.25"},
    {"lights", L"0.3;0.3;1;1;0;0;0.5;1;16772744;1;|"},
    {"sharpen-amount", L"55"},
    {"sharpen-edges-only", L"0"},
    {"lists-medium", L"2"},
    {"lists-paper", L"1"},
    // The Colour panel's current colour and its second one, which a swatch or the switch button sets.
    {"current-color-rgb", L"3968208"},
    {"colour-paper", L"5924040"},
};

} // namespace

class SettingsKeptTest : public ::testing::Test {
protected:
    DataBinding::IDataSourceSerializable& setting(const char* name)
    {
        auto* found = dynamic_cast<DataBinding::IDataSourceSerializable*>(gallery->host().getDataSource(name, true));
        if (!found)
            throw std::runtime_error(std::string("The gallery has no setting ") + name);
        return *found;
    }

    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

TEST_F(SettingsKeptTest, WhatThePainterSetsIsThereAfterAQuitAndAStart)
{
    gallery.emplace(userFiles.path());
    for (const Setting& each : kSettings) {
        std::wstring first;
        setting(each.source).toString(first);
        ASSERT_NE(first, each.value) << each.source << " starts from the value that the test sets";
        setting(each.source).fromString(each.value);
    }
    gallery.reset();

    gallery.emplace(userFiles.path());
    User().settle();
    for (const Setting& each : kSettings) {
        std::wstring kept;
        setting(each.source).toString(kept);
        EXPECT_EQ(kept, each.value) << each.source;
    }
    gallery.reset();
}

// A layout saved under the painter's own name is offered at the next start, by the Workspace panel's Load and Delete
// as by the Window menu's item.
TEST_F(SettingsKeptTest, ALayoutOfThePaintersOwnIsOfferedAfterAQuitAndAStart)
{
    gallery.emplace(userFiles.path());
    User user;
    user.meanwhile([&] { user.type("Evening\n"); });
    gallery->host().executeCommand("save-my-layout", {});
    gallery.reset();

    gallery.emplace(userFiles.path());
    user.settle();
    // Looked at before the menu's item is asked, which would set them.
    for (const char* offered : {"workspace-can-load-mine", "workspace-can-delete-mine"}) {
        std::wstring value;
        setting(offered).toString(value);
        EXPECT_EQ(value, L"1") << offered;
    }
    EXPECT_TRUE(gallery->host().isCommandEnabled("Workspace|Mine", {}));
    gallery.reset();
}

} // namespace Tavon::Ardenix::Testing
