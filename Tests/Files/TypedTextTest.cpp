// What a user types into a setting, a layout's name or a preset's name, saved: the next start reads every file back
// whole, whatever the text holds.
#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/PresetsSerializer.h"
#include "Platform/Views/Screen.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing::Battery {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Looked up at each call, so the test holds no reference from the first start of a run into its
// second.
Framework::PresetsSerializer& pen()
{
    return *Framework::PresetsSerializer::Instance("Pen");
}

// Called after each start. The initial "first" differs from the text that every case expects, so
// the later comparison cannot pass on the initial value alone.
DataBinding::DataSource<std::string>& typedSetting(Run& run)
{
    return run.gallery().host().addSource("typed-name", std::string("first"), true);
}

TEST(TypedTextTest, WhatAUserTypesIsSavedSoThatTheNextStartReadsItBack)
{
    constexpr std::size_t kMegabyte = 1 << 20;
    struct Case {
        std::string typed;
        /// As the next start reads it: a setting as an element's text, the names as attributes' values.
        std::string asText;
        std::string asValue;
        // Looked for in the line of each of the three files; empty when the save must tell
        // nothing.
        std::string told;
    };
    // The escapes take four digits, so the letters B and C after them stay text: "ABC" is left.
    // The second case loses 1,100,000 - 1,048,576 = 51,424 characters. In the third, the tab and
    // the newline are dropped from an element's text but kept in an attribute's value.
    const Case cases[] = {
        {"A\uFFFFB\uFFFEC", "ABC", "ABC", "without the characters that XML cannot hold"},
        {std::string(1'100'000, 'c'), std::string(kMegabyte, 'c'), std::string(kMegabyte, 'c'), "cut to 1 MB"},
        {"tab\there\nline", "tabhereline", "tab\there\nline", ""},
    };
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.typed.substr(0, 20));
        Battery::Run run;
        run.setUp();
        run.start();
        auto& setting = typedSetting(run);
        setting.setValue(row.typed, nullptr);
        setting.finalize();
        // Succeeds even where the text is cut or loses characters: that is told in the log, not by
        // a failed save.
        EXPECT_TRUE(run.gallery().host().saveUsersSettings());
        // The file's name is fixed; only the name held inside it is the typed one.
        Framework::LayoutManager::instance()->saveLayout(L"Typed.xml", utf8_to_w(row.typed));
        EXPECT_TRUE(pen().AddNamedPreset(utf8_to_w(row.typed)));
        run.quit();
        if (row.told.empty()) {
            EXPECT_THAT(takeLog(), IsEmpty());
        } else {
            // Exactly one line for each file, in any order; a fourth line fails too.
            EXPECT_THAT(takeLog(),
                UnorderedElementsAre(AllOf(HasSubstr("Settings.xml"), HasSubstr("<datasource name=\"typed-name\">"),
                                         HasSubstr(row.told)),
                    AllOf(HasSubstr("Layouts/Typed.xml"), HasSubstr("<layout name="), HasSubstr(row.told)),
                    AllOf(HasSubstr("Presets/Pen.xml"), HasSubstr(row.told))));
        }

        run.start();
        // Compared inside EXPECT_TRUE, so a failure does not print a megabyte of text.
        EXPECT_TRUE(typedSetting(run).getValue() == row.asText);
        EXPECT_TRUE(pen().SelectNamedPreset(utf8_to_w(row.asValue)));
        Framework::LayoutManager& layouts = *Framework::LayoutManager::instance();
        const auto list = layouts.getLayoutList();
        const auto typed = list.find(L"Typed");
        ASSERT_NE(typed, list.end());
        EXPECT_TRUE(typed->second == utf8_to_w(row.asValue));
        // The layout is loaded by its position in the list, which the assertion above keeps short
        // of the end.
        layouts.loadLayout(static_cast<std::size_t>(std::distance(list.begin(), typed)));
        EXPECT_THAT(takeLog(), IsEmpty());
        Utility::XML::Document layout;
        ASSERT_TRUE(layout.load(run.user("Layouts/Typed.xml")));
        EXPECT_TRUE(layout.root()->mChildren.firstOf("layout")->mAttributes["name"] == row.asValue);
        run.quit();
        EXPECT_THAT(takeLog(), IsEmpty());
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing::Battery
