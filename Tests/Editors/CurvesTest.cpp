#include "Tests/Editors/EditorsTest.h"

namespace Tavon::Ardenix::Testing {

using Platform::Color;

TEST_F(EditorsTest, CurveShowsFromTheStartAndSnapsAPress)
{
    host.addSource("red", "100,100,100,100,100,100,100,100,100,100,1e99,junk");
    record("pick");
    record("drag");
    showEditor(R"(rgbcurve red_line="data-source:red;" onPickCurveLine="pick" onMouseDrag="drag")", 256, 256);

    EXPECT_EQ(user.pixel(at(7, 99.5)), Color::redColor());
    user.click(at(5, 102));
    EXPECT_EQ(heard, (Texts{"pick 0 156", "drag 5 154", "drag -1000 -1000"}));
}

TEST_F(EditorsTest, PressureCurveFollowsItsScale)
{
    auto& scale = host.addSource("scale", 0.0f);
    host.addSource("power", 0.0f);
    showEditor(R"(pressurecurve scale-ds="scale" power-ds="power")", 100, 100);

    EXPECT_EQ(user.pixel(at(50, 49)), Color::whiteColor());
    scale = 1.0f;
    user.settle();
    EXPECT_NE(user.pixel(at(50, 49)), Color::whiteColor());
}

} // namespace Tavon::Ardenix::Testing
