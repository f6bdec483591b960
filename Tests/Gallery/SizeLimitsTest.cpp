// What the gallery's files say of a control's least and greatest size is what the control keeps: a control that sets
// its own limits, as a library does, drops the element's, so that the file must give them to a container around it.

#include "DataBinding/Client/TypedDataSource.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantakit/Public/FileIterator.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/Units.h"
#include "Vantakit/Public/XMLUtility.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

/// An element of a file that states a least or a greatest width or height, without its children.
struct Limited {
    std::string file;
    std::string name;
    std::map<std::string, std::string> attributes;
};

/// The limits that a width or a height states, in pixels; unset parts stay unset.
std::pair<int, int> limitsOf(const std::string& text)
{
    const auto value = Utility::UnitValue<int>::parse(utf8_to_w(text));
    return {value.hasMinimum() ? value.minimum() : Utility::kNotSet,
        value.hasMaximum() ? value.maximum() : Utility::kNotSet};
}

bool statesLimits(const std::map<std::string, std::string>& attributes)
{
    for (const char* axis : {"width", "height"}) {
        const auto found = attributes.find(axis);
        // Limits relative to the room around are not the element's alone.
        if (found != attributes.end() && found->second.find('%') == std::string::npos
            && (found->second.find("minimum:") != std::string::npos
                || found->second.find("maximum:") != std::string::npos))
            return true;
    }
    return false;
}

/// Windows and what only a window holds, which cannot stand alone in a container.
bool isWindowKind(const std::string& name)
{
    return name == "ardenix-ui" || name == "panel" || name == "palette" || name == "dialog" || name == "bar"
        || name == "temporal-palette";
}

struct Reading {
    std::string file;
    std::vector<Limited> found;
};

void startElement(void* data, const char* name, const char** attributes)
{
    auto& reading = *static_cast<Reading*>(data);
    Limited element{reading.file, name, {}};
    for (const char** at = attributes; at && *at; at += 2)
        element.attributes[at[0]] = at[1];
    if (!isWindowKind(element.name) && statesLimits(element.attributes))
        reading.found.push_back(std::move(element));
}

std::vector<Limited> limitedElements(const std::vector<TVXStringUTF8>& files)
{
    Reading reading;
    for (const auto& file : files) {
        reading.file = file.GetUTF8();
        Utility::XML::parseXML(nullptr, file, startElement, nullptr, nullptr, &reading);
    }
    return reading.found;
}

std::string markupOf(const Limited& element)
{
    std::string markup = "<ardenix-ui><container width=\"value:600;\" height=\"value:600;\"><" + element.name;
    for (const auto& [name, value] : element.attributes)
        markup += " " + name + "=\"" + Utility::XML::toSafeXML(value) + "\"";
    return markup + "/></container></ardenix-ui>";
}

} // namespace

TEST_F(GalleryTest, EveryControlKeepsTheSizeLimitsThatItsFileGivesIt)
{
    std::vector<TVXStringUTF8> files;
    for (const char* folder : {"Framework/Panels", "Framework/Popups", "Framework/Bars", "Framework/Palettes",
             "Framework/Palettes/Custom", "Framework/Dialogs", "Framework/Dialogs/Presets"}) {
        for (const auto& file : Utility::FileIterator::List(gallery.host().uiPath(folder))) {
            if (std::string_view(file.GetUTF8()).ends_with(".xml"))
                files.push_back(file);
        }
    }
    const std::vector<Limited> elements = limitedElements(files);
    ASSERT_GE(elements.size(), 20u);
    for (const Limited& element : elements) {
        SCOPED_TRACE(element.file + ": " + element.name);
        const std::unique_ptr<Framework::IFrameworkObject> root(
            gallery.framework().ItemFactory()->load(TVXStringUTF8(userFiles.write("Alone.xml", markupOf(element)))));
        // The first of the container's children; some controls make others after themselves.
        ASSERT_TRUE(root && !root->getChildren().empty());
        const auto* built = dynamic_cast<Framework::Object*>(root->getChildren().front());
        ASSERT_TRUE(built);
        for (const auto& [axis, limits] :
            {std::pair{"width", &Framework::Object::Width}, std::pair{"height", &Framework::Object::Height}}) {
            const auto stated = element.attributes.find(axis);
            if (stated == element.attributes.end())
                continue;
            const auto [minimum, maximum] = limitsOf(stated->second);
            const Utility::UnitValue<int>& kept = (built->*limits)();
            if (minimum != Utility::kNotSet) {
                EXPECT_EQ(kept.minimum(), minimum) << axis << " " << stated->second;
            }
            if (maximum != Utility::kNotSet) {
                EXPECT_EQ(kept.maximum(), maximum) << axis << " " << stated->second;
            }
        }
    }
}

// Canvas' symmetry options shown and hidden again leave its palette its limits: made shorter by its corner, however far
// the pointer goes past its top, it keeps the room that its panel needs, and never becomes a palette of no height.
TEST_F(GalleryTest, APaletteWhosePanelShowedAndHidAPartKeepsTheRoomThatItNeedsWhenMadeShorter)
{
    User user;
    user.settle();
    auto& symmetry = *DataBinding::typedSource<bool>(gallery.host().getDataSource(std::string("use-symmetry"), false));
    for (const bool shown : {true, false}) {
        symmetry = shown;
        user.settle();
    }
    auto* palette = dynamic_cast<Framework::Cocoa::Palette*>(
        panelNode("canvas-panel").getPanel()->parentTabGroup()->parentPalette());
    ASSERT_TRUE(palette && palette->window() && palette->window()->isVisible());
    Platform::Window& window = *palette->window();
    const Platform::Rect before = window.frame();
    const Spot corner(*window.contentView(), {before.width() - 2, before.height() - 2});
    user.drag(corner, corner.movedBy(0, 900));
    user.settle();
    EXPECT_EQ(window.frame().maxY(), before.maxY());
    EXPECT_GT(window.frame().height(), palette->paletteViewPadding().height) << window.frame().height();
    EXPECT_THAT(
        WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::ByTheUser), ::testing::IsEmpty());
}

} // namespace Tavon::Ardenix::Testing
