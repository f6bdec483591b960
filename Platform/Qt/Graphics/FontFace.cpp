#include "Platform/Qt/Graphics/FontFace.h"

#include "Platform/Graphics/Font.h"
#include "Platform/Qt/QtApplication.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <map>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kLargestPixelSize = 4096;
constexpr qsizetype kMostWidthsKept = 8192;

QFont makeQFont(const Font& font)
{
    qtApplication();
    QFont result = QApplication::font();
    result.setPixelSize(qRound(std::clamp(font.pointSize(), 1.0, kLargestPixelSize)));
    result.setBold(font.isBold());
    // Without horizontal hinting, advances keep their fractions and are the same at every device pixel ratio.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    return result;
}

} // namespace

const FontFace& FontFace::of(const Font& font)
{
    // Never destroyed, because Qt's fonts cannot be released after the host's application object has gone.
    static auto& faces = *new std::map<Font, FontFace>;
    return faces.try_emplace(font, font).first->second;
}

FontFace::FontFace(const Font& font)
    : mFont(makeQFont(font))
    , mMetrics(mFont)
    , mLineHeight(std::ceil(mMetrics.ascent() + mMetrics.descent()))
    , mBaseline(mLineHeight - std::round(mMetrics.descent()))
{
}

double FontFace::widthOf(const QString& line) const
{
    if (const auto known = mWidths.constFind(line); known != mWidths.cend())
        return *known;
    if (mWidths.size() >= kMostWidthsKept)
        mWidths.clear();
    return *mWidths.insert(line, mMetrics.horizontalAdvance(line));
}

double Font::lineHeight() const
{
    return FontFace::of(*this).lineHeight();
}

} // namespace Tavon::Ardenix::Platform
