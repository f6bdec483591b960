// What a number field takes from the keyboard, for every kind of number that it shows.
#include "Platform/Views/Controls/FieldEditor.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TATextField.h"

#include <cmath>
#include <numbers>

namespace Tavon::Ardenix::Testing {
namespace {

namespace Key = Platform::KeyCharacter;

class NumberFieldTest : public FrameworkTest {
protected:
    NumberFieldTest() { host.addStrings("General", {{"Percent", "%"}, {"Pixels", "px"}, {"Degrees", "°"}}); }
};

// Emptied, or left with only its unit, a field holds no number: Return gives 0, within the field's bounds, and the
// field shows that; what the user typed last never stays shown over a value that the source does not hold.
TEST_F(NumberFieldTest, AnEmptiedFieldGivesZeroAtReturn)
{
    const struct {
        const char* attributes;
        float value;
        /// The keys that empty the field, after all its text is chosen.
        int backspaces;
        float zero;
        const char* shown;
    } cases[] = {
        {R"(format="percent" min="0" max="1" step="0.01" precision="0")", 0.6f, 1, 0.00005f, "0%"},
        {R"(format="percent" min="0" max="1" step="0.01" precision="0")", 0.6f, 0, 0.00005f, "0%"},
        {R"(format="percent" min="0.01" max="1" step="0.01" precision="0")", 0.6f, 1, 0.01f, "1%"},
        {R"(format="pixels" min="0" max="500")", 120, 1, 0, "0 px"},
        {R"(format="degrees" min="-4" max="4" precision="0")", std::numbers::pi_v<float> / 2, 1, 0, "0°"},
        {R"(format="float" min="0" max="100" precision="1")", 12.5f, 1, 0, "0.0"},
        {R"(format="float" min="2" max="100" precision="1")", 12.5f, 1, 2, "2.0"},
    };
    int round = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.attributes) + (each.backspaces ? "" : ", its unit left"));
        const std::string name = "number-" + std::to_string(round++);
        auto& number = host.addSource(name, each.value);
        auto& ui = show("<masked-edit id='field' data-source='" + name + "' " + each.attributes + "/>");
        auto& field = ui.view<TATextField>("field");
        field.selectText();
        if (each.backspaces) {
            user.pressKey(Key::Backspace);
        } else {
            // Only the digits go, and the unit stays.
            const Platform::String shown = field.stringValue();
            field.currentEditor()->setSelectedRange({0, shown.length() - 1});
            user.pressKey(Key::Backspace);
            ASSERT_EQ(field.stringValue(), "%");
        }
        user.type("\n");
        EXPECT_NEAR(number.getValue(), each.zero, 1e-6);
        EXPECT_EQ(field.stringValue(), each.shown);
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
