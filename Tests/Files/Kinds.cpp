// The kinds of file that the library and the gallery's host keep in the user's folder.
#include "DataBinding/Client/PresetsSerializer.h"
#include "Tests/Files/Battery.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gtest/gtest.h>

#include <ranges>
#include <stdexcept>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

Framework::ISCKManager& keys(Run& run)
{
    return *run.gallery().framework().SCKManager();
}

Framework::PresetsSerializer& pen()
{
    return *Framework::PresetsSerializer::Instance("Pen");
}

void togglePanel(Run&)
{
    Framework::ItemFactory::instance()->handleCommand("sliders-panel");
}

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all{
        {.name = "layout",
            .file = "Layouts/Layout.xml",
            .read = {},
            .change = togglePanel,
            .save = [](Run&) { Framework::LayoutManager::instance()->save(); }},
        {.name = "named layout",
            .file = "Layouts/Mine.xml",
            .read = {},
            .change = togglePanel,
            .save = [](Run&) { Framework::LayoutManager::instance()->saveLayout(L"Mine.xml", L"Mine"); }},
        {.name = "settings",
            .file = "Settings.xml",
            .read = {},
            .change =
                [](Run& run) {
                    auto& setting = run.gallery().host().addSource("battery-setting", std::string("first"), true);
                    setting.setValue("changed", nullptr);
                    setting.finalize();
                },
            .save = [](Run& run) { (void)run.gallery().host().saveUsersSettings(); }},
        {.name = "presets",
            .file = "Presets/Pen.xml",
            .read = [](Run&) { pen(); },
            .change = {},
            .save = [](Run&) { pen().AddNamedPreset(L"Heavy"); }},
        {.name = "key set",
            .file = "Keys/Mine.keys",
            .read = [](Run& run) { keys(run).OpenSet(run.user("Keys/Mine.keys"), "Mine"); },
            .change = [](Run& run) { keys(run).UpdateSCK(Framework::KeyCodes::kCommand | 'j', "Battery"); },
            .save = [](Run& run) { keys(run).SaveSet(run.user("Keys/Mine.keys")); }},
        // Files that are only read.
        {.name = "theme",
            .file = "UI/Themes/Mine.xml",
            // The start has read the themes already, with the first object that it built.
            .read = [](Run&) { Framework::ControlThemeSet::instance()->find("mine"); },
            .change = {},
            .save = {}},
        {.name = "UI file",
            .file = "Mine.xml",
            .read = [](Run& run) { run.gallery().showUI(run.user("Mine.xml")); },
            .change = {},
            .save = {}},
        {.name = "string table",
            .file = "Strings.xml",
            .read = [](Run& run) { Utility::String::Table().load(run.user("Strings.xml"), false, false); },
            .change = {},
            .save = {}},
    };
    return all;
}

} // namespace

const Kind& kind(const std::string& name)
{
    const auto found = std::ranges::find(kinds(), name, &Kind::name);
    if (found == kinds().end())
        throw std::invalid_argument("No kind of file is called " + name);
    return *found;
}

} // namespace Tavon::Ardenix::Testing::Battery
