#include "Platform/Graphics/Text.h"

#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Graphics/FontFace.h"
#include "Platform/Qt/Graphics/PainterScope.h"
#include "Platform/Qt/QtString.h"

#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();

/// A text fits a rectangle of its measured width, whatever rounding that width went through on the way.
constexpr double kFitTolerance = 1.0 / 32;

constexpr std::array<char16_t, 4> kLineBreaks{u'\n', u'\r', u'\u2028', u'\u2029'};

bool hasLineBreak(const QString& text)
{
    return std::ranges::any_of(
        text, [](QChar unit) { return std::ranges::find(kLineBreaks, unit.unicode()) != kLineBreaks.end(); });
}

QStringList paragraphsOf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const char16_t lineBreak : {u'\r', u'\u2028', u'\u2029'})
        text.replace(lineBreak, u'\n');
    return text.split(u'\n');
}

/// Longer paragraphs are laid out a line at a time, each from a window of the text that follows it, some times as long
/// as the line before.
constexpr qsizetype kLongestLaidOutWhole = 4096;
constexpr qsizetype kSmallestWindow = 64;
constexpr qsizetype kWindowPerLine = 4;

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

void setWrapMode(QTextLayout& layout, QTextOption::WrapMode mode)
{
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
}

/// Qt looks through the whole rest of a word for each line that breaks it, so one word of many thousand characters
/// would take time by the square of its length. Each line is laid out from a window that begins where it does, and
/// that is widened whenever the line runs to the window's end, where the text it cut might have gone on the line.
QStringList wrapLong(
    const QString& paragraph, const FontFace& face, double width, QTextOption::WrapMode mode, qsizetype mostLines)
{
    QStringList lines;
    qsizetype window = kSmallestWindow;
    for (qsizetype start = 0; start < paragraph.size() && lines.size() < mostLines;) {
        const QString piece = paragraph.mid(start, window);
        QTextLayout layout(piece, face.font());
        setWrapMode(layout, mode);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        const qsizetype length = std::max<qsizetype>(line.textLength(), 1);
        layout.endLayout();
        if (length >= piece.size() && start + piece.size() < paragraph.size()) {
            window *= 2;
            continue;
        }
        lines.append(withoutTrailingSpaces(piece.left(length)));
        start += length;
        window = std::max(kSmallestWindow, kWindowPerLine * length);
    }
    return lines;
}

QStringList wrap(
    const QString& paragraph, const FontFace& face, double width, QTextOption::WrapMode mode, qsizetype mostLines)
{
    if (paragraph.size() > kLongestLaidOutWhole)
        return wrapLong(paragraph, face, width, mode, mostLines);
    QTextLayout layout(paragraph, face.font());
    setWrapMode(layout, mode);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < mostLines; line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(withoutTrailingSpaces(paragraph.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    return lines;
}

/// At most `mostLines` of them: those below what is shown are not broken at all.
QStringList fit(const QString& paragraph, const FontFace& face, double width, LineBreakMode mode, qsizetype mostLines)
{
    if (face.widthOf(paragraph) <= width)
        return {paragraph};

    switch (mode) {
    case LineBreakMode::WordWrapping:
        return wrap(paragraph, face, width, QTextOption::WrapAtWordBoundaryOrAnywhere, mostLines);
    case LineBreakMode::CharWrapping:
        return wrap(paragraph, face, width, QTextOption::WrapAnywhere, mostLines);
    case LineBreakMode::TruncatingHead:
        return {face.metrics().elidedText(paragraph, Qt::ElideLeft, width)};
    case LineBreakMode::TruncatingTail:
        return {face.metrics().elidedText(paragraph, Qt::ElideRight, width)};
    case LineBreakMode::TruncatingMiddle:
        return {face.metrics().elidedText(paragraph, Qt::ElideMiddle, width)};
    case LineBreakMode::Clipping:
        break;
    }
    return {paragraph};
}

/// A text broken into the lines that it has at some width.
class TextBlock {
public:
    /// Only the lines that begin within `height` are broken.
    TextBlock(const String& text, double width, const TextAttributes& attributes, double height = kUnlimited)
        : mAttributes(attributes)
        , mFace(FontFace::of(attributes.font))
    {
        const double shown = std::floor(std::max(height, 0.0) / mFace.lineHeight()) + 1;
        const qsizetype mostLines = shown < static_cast<double>(std::numeric_limits<qsizetype>::max())
            ? static_cast<qsizetype>(shown)
            : std::numeric_limits<qsizetype>::max();
        for (const QString& paragraph : paragraphsOf(toQt(text))) {
            if (mLines.size() >= mostLines)
                break;
            mLines += fit(paragraph, mFace, std::max(width, 0.0) + kFitTolerance, attributes.lineBreakMode,
                mostLines - mLines.size());
        }
    }

    Size size() const
    {
        double width = 0;
        for (const QString& line : mLines)
            width = std::max(width, mFace.widthOf(line));
        return {width, static_cast<double>(mLines.size()) * mFace.lineHeight()};
    }

    void draw(const Rect& rect) const
    {
        const UprightPainter painter(rect);
        // Clipping a text that fits would only shave the overhang off its outer glyphs.
        if (const Size needed = size(); needed.width > rect.width() + kFitTolerance || needed.height > rect.height())
            painter->setClipRect(painter.rectF(), Qt::IntersectClip);
        painter->setFont(mFace.font());
        painter->setPen(mAttributes.foregroundColor ? toQColor(mAttributes.foregroundColor) : QColor(Qt::black));

        double baseline = mFace.baseline();
        for (const QString& line : mLines) {
            painter->drawText(QPointF(indentOf(line, rect.width()), baseline), line);
            baseline += mFace.lineHeight();
        }
    }

private:
    double indentOf(const QString& line, double width) const
    {
        const double slack = std::max(width - mFace.widthOf(line), 0.0);
        if (mAttributes.alignment == TextAlignment::Right)
            return slack;
        return mAttributes.alignment == TextAlignment::Center ? slack / 2 : 0;
    }

    const TextAttributes& mAttributes;
    const FontFace& mFace;
    QStringList mLines;
};

} // namespace

Size sizeWithAttributes(const String& text, const TextAttributes& attributes)
{
    // Layout measures every caption several times, and nearly all of them are a single line, which nothing breaks.
    const QString line = toQt(text);
    if (!hasLineBreak(line)) {
        const FontFace& face = FontFace::of(attributes.font);
        return {std::max(face.widthOf(line), 0.0), face.lineHeight()};
    }
    return boundingSize(text, kUnlimited, attributes);
}

Size boundingSize(const String& text, double width, const TextAttributes& attributes)
{
    return TextBlock(text, width, attributes).size();
}

void drawInRect(const String& text, const Rect& rect, const TextAttributes& attributes)
{
    if (!text.isEmpty() && !rect.isEmpty())
        TextBlock(text, rect.width(), attributes, rect.height()).draw(rect);
}

void drawAtPoint(const String& text, Point origin, const TextAttributes& attributes)
{
    const TextBlock block(text, kUnlimited, attributes);
    block.draw({origin, block.size()});
}

} // namespace Tavon::Ardenix::Platform
