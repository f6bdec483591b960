// Every kind of object that holds others gives each child's view the place and size that the child has, whatever its
// flow: a child that the flow leaves alone stands where its own x, y, width and height say.

#include "Platform/Views/Window.h"
#include "Tests/Panels/PanelsTest.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"

#include <functional>

namespace Tavon::Ardenix::Testing {
namespace {

constexpr char kChild[] =
    R"(<checkbox id="c" caption="Snap" data-source="snap" x="10" y="20" width="80" height="20"/>)";

/// Every value of "flow" that the UI language has, none and a word it does not know included.
constexpr const char* kFlows[] = {"", "left-to-right", "top-to-bottom", "counter-clockwise", "clockwise", "auto",
    "equal-vertical", "equal-horizontal", "fill", "right-to-left", "grid", "vertical"};

class FlowPlacementTest : public PanelsTest {
protected:
    static std::string flowOf(const std::string& flow) { return flow.empty() ? "" : R"( flow=")" + flow + R"(")"; }

    /// The view of the object is where the object is, as large as it is, and a click in its middle reaches it.
    void expectPlaced(Framework::IFrameworkObject& object)
    {
        const Utility::Rect rect = object.getObjectRect();
        ASSERT_GT(rect.width, 0);
        ASSERT_GT(rect.height, 0);
        const Platform::View& view = viewOf(object);
        ASSERT_TRUE(view.superview());
        const Utility::Point place = object.asObject()->getLocationRelativeToObject(object.getParentPtr());
        const Platform::Rect frame = view.frame();
        EXPECT_EQ(frame.size, Platform::Size(rect.width, rect.height));
        EXPECT_EQ(frame.origin.x, place.x);
        EXPECT_EQ(frame.maxY(), view.superview()->frame().size.height - place.y);
    }

    void expectTheCheckBoxTakesAClick(Framework::IFrameworkObject& box)
    {
        expectPlaced(box);
        const bool before = snap.getValue();
        user.click(box);
        EXPECT_NE(snap.getValue(), before) << "a click in its middle reaches it";
    }

    DataBinding::TypedDataSource<bool>& snap = host.addSource("snap", false);
};

TEST_F(FlowPlacementTest, EveryKindPlacesItsChildrenForEveryFlow)
{
    const std::string size = R"( width="300" height="200")";
    const std::string panelSize = R"( width="value:300;minimum:100;" height="value:200;minimum:40;")";
    std::unique_ptr<Framework::IDialog> dialog;
    const auto inPanel = [&](const std::string& element, const std::string& flow) -> Framework::IFrameworkObject& {
        writePanel("K", "<" + element + size + flowOf(flow) + ">" + kChild + "</" + element + ">",
            panelSize + R"( flow="equal-vertical")");
        start(palette(100, 50, group(panel("K"))));
        return object("c");
    };

    struct Kind {
        const char* name;
        /// Builds and shows it with the check box in it, and answers the check box.
        std::function<Framework::IFrameworkObject&(const std::string& flow)> build;
    };
    const Kind kinds[] = {
        {"palette",
            [&](const std::string& flow) -> Framework::IFrameworkObject& {
                writeUI("Framework/K.xml", "<palette" + size + flowOf(flow) + ">" + kChild + "</palette>");
                start(R"(<load tag="K" path="K.xml" visible="true"/>)");
                return *layouts().getExternalObjectByGuid("K")->getFrameworkObject()->findById("c");
            }},
        {"panel",
            [&](const std::string& flow) -> Framework::IFrameworkObject& {
                writePanel("K", kChild, panelSize + flowOf(flow));
                start(palette(100, 50, group(panel("K"))));
                return object("c");
            }},
        {"bar",
            [&](const std::string& flow) -> Framework::IFrameworkObject& {
                writeBar("K", kChild, size + flowOf(flow));
                start(palette(100, 50, bar("K")));
                return object("c");
            }},
        {"container", [&](const std::string& flow) -> auto& {return inPanel("container", flow);
}
} // namespace
, {"group box", [&](const std::string& flow) -> auto& {return inPanel("groupbox", flow);
} // namespace Tavon::Ardenix::Testing
}
, {"dialog", [&](const std::string& flow) -> Framework::IFrameworkObject& {
       writeUI("Framework/Dialogs/K.xml", R"(<dialog caption="K")" + size + flowOf(flow) + ">" + kChild + "</dialog>");
       dialog.reset(factory().loadDialog(L"K", false));
       dialog->doNonModal(nullptr, nullptr);
       return *dialog->findById("c");
   }},
}
;

for (const Kind& kind : kinds) {
    for (const std::string flow : kFlows) {
        SCOPED_TRACE(std::string(kind.name) + " with the flow \"" + flow + "\"");
        Framework::IFrameworkObject& box = kind.build(flow);
        user.settle();
        expectTheCheckBoxTakesAClick(box);
        if (dialog)
            dialog->hide();
        dialog.reset();
    }
}
}

TEST_F(FlowPlacementTest, ATabGroupPlacesItsPanelForEveryFlow)
{
    writePanel("K", kChild, R"(width="value:300;minimum:100;" height="value:200;minimum:40;")");
    for (const std::string flow : kFlows) {
        SCOPED_TRACE("the flow \"" + flow + "\"");
        start(palette(100, 50, group(panel("K"), flowOf(flow))));
        expectPlaced(panelOf("K"));
        // A circle hands its flow down to the panel, which puts the box on a circle of its own, beyond its right edge.
        if (flow.find("clockwise") == std::string::npos)
            expectTheCheckBoxTakesAClick(object("c"));
        else
            expectPlaced(object("c"));
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
