#include "Platform/Graphics/Text.h"
#include "Platform/Graphics/Context.h"
#include "Tests/Graphics/Pixels.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;

const Rect kArea(10, 10, 100, 40);

Image drawn(const String& text, const TextAttributes& attributes)
{
    return Image::draw({120, 60}, [&] { drawInRect(text, kArea, attributes); });
}

/// The box around everything drawn, with rows counted from the top.
Rect inkOf(const Image& image)
{
    Rect ink;
    int index = 0;
    for (const std::uint32_t pixel : pixelsOf(image)) {
        if (const int column = index % image.pixelsWide(), row = index / image.pixelsWide(); pixel != kClear)
            ink = ink.united(Rect(column, row, 1, 1));
        ++index;
    }
    return ink;
}

TEST(Text, MeasuresFractionallyByFontAndLine)
{
    const double line = Font().lineHeight();
    const Size regular = sizeWithAttributes("Opacity", {});
    const Size mini = sizeWithAttributes("Opacity", {.font = Font::systemFontForControlSize(ControlSize::Mini)});

    EXPECT_NEAR(mini.width / regular.width, 9.0 / 13, 0.01);
    EXPECT_EQ(sizeWithAttributes("", {}), Size(0, line));
    EXPECT_EQ(sizeWithAttributes("Size\r\nOpacity", {}), Size(regular.width, 2 * line));
    EXPECT_EQ(boundingSize("Opacity", regular.width, {}), regular);
    EXPECT_EQ(boundingSize("Opacity Opacity Opacity", regular.width + 5, {}), Size(regular.width, 3 * line));
}

TEST(Text, IsAlignedAtTheTopOfItsRectAndUprightWhenFlipped)
{
    EXPECT_NEAR(inkOf(drawn("HH", {})).minX(), kArea.minX(), 2);
    EXPECT_NEAR(inkOf(drawn("HH", {.alignment = TextAlignment::Center})).midX(), kArea.midX(), 2);
    EXPECT_NEAR(inkOf(drawn("HH", {.alignment = TextAlignment::Right})).maxX(), kArea.maxX(), 2);
    EXPECT_LT(inkOf(drawn("HH", {})).maxY(), kArea.minY() + Font().lineHeight());

    const Image flipped = Image::draw({120, 60}, [] {
        Context::current().translate(0, 60);
        Context::current().scale(1, -1);
        drawInRect("Top", kArea, {});
    });
    EXPECT_EQ(pixelsOf(flipped), pixelsOf(drawn("Top", {})));
}

TEST(Text, ALongTextWrapsOrIsTruncatedAndNeverLeavesItsRect)
{
    const String text = "A caption that is much too long for the little room that it has been given here";
    const Image clipped = drawn(text, {.lineBreakMode = LineBreakMode::Clipping});
    const Image truncated = drawn(text, {.lineBreakMode = LineBreakMode::TruncatingTail});
    const Image wrapped = drawn(text, {});

    for (const Image& image : {clipped, truncated, wrapped})
        EXPECT_TRUE(kArea.contains(inkOf(image)));
    EXPECT_GT(inkOf(wrapped).height(), 2 * Font().lineHeight());
    EXPECT_LE(inkOf(truncated).height(), Font().lineHeight());
    EXPECT_EQ(pixelsOf(truncated.subImage(0, 0, 60, 60)), pixelsOf(clipped.subImage(0, 0, 60, 60)));
    EXPECT_NE(pixelsOf(truncated), pixelsOf(clipped));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
