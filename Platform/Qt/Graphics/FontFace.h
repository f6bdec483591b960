// The Qt font behind a Font, with its metrics. There is one for each font in use, kept for the life of the process.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

namespace Tavon::Ardenix::Platform {

class Font;

class FontFace {
public:
    static const FontFace& of(const Font& font);

    explicit FontFace(const Font& font);

    const QFont& font() const { return mFont; }
    const QFontMetricsF& metrics() const { return mMetrics; }

    /// Both are whole points, so that every line sits on a pixel row.
    double lineHeight() const { return mLineHeight; }
    double baseline() const { return mBaseline; }

    /// The advance of one line. Layout measures the same captions again and again, so the answers are kept.
    double widthOf(const QString& line) const;

private:
    QFont mFont;
    QFontMetricsF mMetrics;
    double mLineHeight;
    double mBaseline;
    mutable QHash<QString, double> mWidths;
};

} // namespace Tavon::Ardenix::Platform
