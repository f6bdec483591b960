// The curved slider model, which no element builds, through a slider of the tests' own that puts its label and button
// among its own children.

#include "Vantaframe/Source/Objects/Controls/Sliders/CurvedSlider.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Text/Base_Label.h"

#include <numbers>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::CurvedSlider;

// Supplies the two answers the model needs before it can build children: where the label goes, and
// which object the children belong to.
class TestCurvedSlider : public CurvedSlider {
public:
    using CurvedSlider::CurvedSlider;

    Utility::Rect labelRect() const override { return {0, 40, 60, 14}; }
    // The method is const but must hand out a parent that can be changed, hence the cast. With the
    // slider itself as parent, its label can be found among its own children.
    IFrameworkObject* childParent() const override { return const_cast<TestCurvedSlider*>(this); }
};

// Makes the tag known when the program starts, before a test loads markup that uses it.
const Framework::ObjectCreator<TestCurvedSlider> sCreator{"test-curved-slider"};

using CurvedSliderTest = FrameworkTest;

// Values beyond the limits are clamped, not refused: a width of 200 degrees becomes 180, a
// position of -200 becomes -180 and an opacity of 3 becomes 1. At the other end a width of 4
// becomes 10.
TEST_F(CurvedSliderTest, TheArcAndTheRangeAreReadWithinTheirLimits)
{
    // Empty, since only the resolved path is compared.
    uiFiles.write("Images/Knob.png", "");
    auto& wide = load(R"(<container width="120" height="80"><test-curved-slider id="s" angular-width="200" )"
                      R"(angular-pos="-200" min="1" max="9" step="0.5" update="live" disabled-opacity="3" )"
                      R"(image="Knob.png"/></container>)")
                     .get<CurvedSlider>("s");
    EXPECT_EQ(wide.angularWidth(), 180);
    EXPECT_DOUBLE_EQ(wide.startAngle(), 0);
    EXPECT_DOUBLE_EQ(wide.endAngle(), std::numbers::pi);
    EXPECT_EQ(wide.angularPosition(), -180);
    EXPECT_EQ(std::tuple(wide.minimum(), wide.maximum(), wide.step()), std::tuple(1.0, 9.0, 0.5));
    EXPECT_TRUE(wide.isLiveUpdate());
    EXPECT_EQ(wide.disabledOpacity(), 1.0f);
    EXPECT_EQ(wide.imagePath(), host.resolveImagePath("Knob.png"));
    // It takes its parent's client area.
    EXPECT_EQ(wide.getObjectRect(), Utility::Rect(0, 0, 120, 80));

    auto& narrow =
        load(R"(<test-curved-slider id="n" width="60" angular-width="4" update="Live"/>)").get<CurvedSlider>("n");
    EXPECT_EQ(narrow.angularWidth(), 10);
    // The arc is centred on a quarter turn: 10 degrees are pi / 18, so it starts half of that, pi
    // / 36, before pi / 2.
    EXPECT_DOUBLE_EQ(narrow.startAngle(), std::numbers::pi / 2 - std::numbers::pi / 36);
    // The value is matched by case: "live" turned live updates on above, "Live" does not.
    EXPECT_FALSE(narrow.isLiveUpdate());
    EXPECT_EQ(narrow.geometry()[0], 1.0);
    EXPECT_EQ(narrow.geometry()[5], 2.8);
    // The range that holds when the markup names none.
    EXPECT_EQ(std::tuple(narrow.minimum(), narrow.maximum(), narrow.step()), std::tuple(0.0, 2.0, 1.0));
}

TEST_F(CurvedSliderTest, ACaptionBuildsALabelThatShowsTheValueInTheSlidersFormat)
{
    auto& size = host.addSource("size", 0.25);
    auto& slider =
        load(R"(<container width="90" height="60"><test-curved-slider id="s" caption="Size" format="percent" )"
             R"(min="0" max="1" precision="0"/></container>)")
            .get<CurvedSlider>("s");
    // Called by hand, and before the label is asked for.
    slider.createChildren();
    Framework::Label* label = slider.getLabelControl();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParentPtr(), &slider);
    EXPECT_EQ(label->getCaption(), L"Size");
    EXPECT_EQ(label->getObjectRect(), Utility::Rect(0, 40, 60, 14));
    // "button" builds the simple button, which the slider does not keep.
    EXPECT_EQ(slider.button(), nullptr);

    slider.UpdateValue(&size);
    // 0.25 as a percentage without decimals. Only the start is compared, which leaves the percent
    // sign and its spacing open.
    EXPECT_TRUE(label->getCaption().starts_with(L"25")) << label->getCaption();

    slider.UpdateSliderDimensions();
    EXPECT_EQ(slider.geometry()[0], 3.0);
    // 5.625, which binary floating point holds exactly, so plain equality will do.
    EXPECT_EQ(slider.geometry()[11], 0.9375 * 6);
}

TEST_F(CurvedSliderTest, WithoutAParentAndWithAnInvertedEnabledBindingNothingGoesWrong)
{
    // The exclamation mark inverts the source: busy false means enabled, and each later write to
    // busy switches the slider at once.
    auto& busy = host.addSource("busy", false);
    auto& loose = load(R"(<test-curved-slider id="s" width="30" enabled="data-source:!busy"/>)").get<CurvedSlider>("s");
    EXPECT_TRUE(loose.isEnabled());
    busy = true;
    EXPECT_FALSE(loose.isEnabled());
    busy = false;
    EXPECT_TRUE(loose.isEnabled());
    // With no parent to take an area from, the call must leave the width of 30 from the markup
    // alone.
    loose.UpdateSliderDimensions();
    EXPECT_EQ(loose.getObjectRect().width, 30);
}

TEST_F(CurvedSliderTest, ACaptionWithoutALabelElementLeavesTheLabelOut)
{
    // Stands in for the label's allocator: it yields no object and counts how often it was asked.
    // The count is mutable because allocate is const.
    struct Nothing final : Framework::IObjectAllocator {
        Framework::IFrameworkObject* allocate(Framework::IFrameworkObject*) const override
        {
            ++asked;
            return nullptr;
        }
        mutable int asked = 0;
    } nothing;
    const struct Swap {
        Swap(const Framework::IObjectAllocator& standIn)
            : labels(Framework::ItemFactory::registry().at("label"))
        {
            Framework::ItemFactory::registerObject("label", &standIn);
        }
        ~Swap() { Framework::ItemFactory::registerObject("label", labels); }
        const Framework::IObjectAllocator* labels;
    } swap(nothing);

    auto& size = host.addSource("size", 0.5);
    auto& slider = load(R"(<test-curved-slider id="s" caption="Size" format="percent"/>)").get<CurvedSlider>("s");
    slider.createChildren();
    // Building the children, showing a value and asking for the label all come upon the missing
    // label; none may fail, and together they may ask the allocator only once.
    slider.UpdateValue(&size);
    EXPECT_EQ(slider.getLabelControl(), nullptr);
    // Once tried, the element is not asked again for each use.
    EXPECT_EQ(nothing.asked, 1);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
