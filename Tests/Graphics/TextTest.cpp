/*
 * Checks the measuring, alignment, flipping, truncation and wrapping of text. Text is drawn into a
 * small clear image, and the box around its ink or the pixels themselves are compared, so few
 * font-specific numbers are needed. Measured sizes are compared with multiples of the font's line
 * height, and for long text with a layout made directly by Qt.
 */
#include "Platform/Graphics/Text.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Qt/Graphics/FontFace.h"
#include "Platform/Qt/QtString.h"
#include "Tests/Graphics/Pixels.h"

#include <QTextLayout>

#include <string>

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;

// Leaves a margin of 10 on all sides of the 120 by 60 image, so ink that strays outside can be
// seen.
const Rect kArea(10, 10, 100, 40);

Image drawn(const String& text, const TextAttributes& attributes)
{
    return Image::draw({120, 60}, [&] { drawInRect(text, kArea, attributes); });
}

/// The box around everything drawn, with rows counted from the top.
Rect inkOf(const Image& image)
{
    // Starts empty and grows by one pixel at a time. Even the faintest pixel counts, and an image
    // without ink gives an empty box.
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

    // The widths have to relate as the font sizes do, 9 to 13, which whole-pixel widths would
    // miss.
    EXPECT_NEAR(mini.width / regular.width, 9.0 / 13, 0.01);
    // Empty text has no width but still takes up a line.
    EXPECT_EQ(sizeWithAttributes("", {}), Size(0, line));
    // The pair \r\n is one line break, so this makes two lines and not three.
    EXPECT_EQ(sizeWithAttributes("Size\r\nOpacity", {}), Size(regular.width, 2 * line));
    EXPECT_EQ(boundingSize("Opacity", regular.width, {}), regular);
    // The room is enough for one word but not for two. The width is that of the widest line
    // without the space at which it was broken.
    EXPECT_EQ(boundingSize("Opacity Opacity Opacity", regular.width + 5, {}), Size(regular.width, 3 * line));
}

TEST(Text, IsAlignedAtTheTopOfItsRectAndUprightWhenFlipped)
{
    // Letters have some space of their own at the sides, hence the tolerance of 2.
    EXPECT_NEAR(inkOf(drawn("HH", {})).minX(), kArea.minX(), 2);
    EXPECT_NEAR(inkOf(drawn("HH", {.alignment = TextAlignment::Center})).midX(), kArea.midX(), 2);
    EXPECT_NEAR(inkOf(drawn("HH", {.alignment = TextAlignment::Right})).maxX(), kArea.maxX(), 2);
    EXPECT_LT(inkOf(drawn("HH", {})).maxY(), kArea.minY() + Font().lineHeight());

    // The flip sends y to 60 - y, which maps the area's rows 10 to 50 onto themselves. Upright
    // text therefore has to give the same pixels as without the flip.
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
    // Truncation may change only the end of the line, so the left half matches the clipped text.
    EXPECT_EQ(pixelsOf(truncated.subImage(0, 0, 60, 60)), pixelsOf(clipped.subImage(0, 0, 60, 60)));
    EXPECT_NE(pixelsOf(truncated), pixelsOf(clipped));
}

// A long paragraph is broken a line at a time, each from the text that follows it, and into the lines that breaking it
// whole gives: words that fit, a word longer than a line cut anywhere, a line break where a window would end.
TEST(Text, ALongParagraphWrapsAsItWouldWhole)
{
    std::u16string paragraph;
    for (int word = 0; paragraph.size() < 6000; ++word) {
        // Words 7, 57, 107 and so on are a single run of over 700 letters, which has to be cut
        // inside the word. The others vary from 4 to 12 letters so that lines end at different
        // places.
        if (word % 50 == 7)
            paragraph.append(std::size_t(700 + word), u'z');
        else
            paragraph.append(u"word").append(std::size_t(word % 9), u'i');
        paragraph += u' ';
    }
    const QString text = QString::fromStdU16String(paragraph);
    const TextAttributes attributes{};
    for (const double width : {40.0, 100.0, 900.0}) {
        SCOPED_TRACE(width);
        // The reference breaks the paragraph in one layout and counts its lines.
        QTextLayout whole(text, FontFace::of(attributes.font).font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        whole.setTextOption(option);
        whole.beginLayout();
        int lines = 0;
        // createLine returns an invalid line once the text is used up, and this ends the count.
        for (QTextLine line = whole.createLine(); line.isValid(); line = whole.createLine(), ++lines)
            line.setLineWidth(width + 1.0 / 32);
        whole.endLayout();
        // The height is compared exactly, so a single line more or less at any of the three widths
        // fails.
        EXPECT_EQ(boundingSize(fromQt(text), width, attributes).height, lines * attributes.font.lineHeight());
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
