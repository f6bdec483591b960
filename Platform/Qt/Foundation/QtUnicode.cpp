/*
 * Implements the parts of String and Locale that depend on Unicode or the system's language, by
 * converting to QString and back. Changing case follows the current locale's language, while
 * comparing does not.
 */
#include "Platform/Foundation/Locale.h"
#include "Platform/Qt/QtString.h"

#include <QLocale>

// What strings and locales need Unicode's tables for.

namespace Tavon::Ardenix::Platform {

namespace {

// The language matters for case: in Turkish, a small i becomes a dotted capital.
QLocale userLanguage()
{
    return QLocale(QString::fromStdString(Locale::current().languageCode));
}

std::string languageCodeOf(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return {};
    // Chinese needs its script as well; any but the traditional one counts as simplified.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? "zh-Hant" : "zh-Hans";
    return QLocale::languageToCode(locale.language()).toStdString();
}

// Decomposing makes a precomposed é equal to an e with a combining accent.
QString keyOf(const String& text, String::Case sensitivity)
{
    const QString decomposed = toQt(text).normalized(QString::NormalizationForm_D);
    return sensitivity == String::Case::Sensitive ? decomposed : decomposed.toCaseFolded();
}

} // namespace

Locale Locale::system()
{
    const QLocale locale = QLocale::system();
    return {languageCodeOf(locale), fromQt(locale.decimalPoint())};
}

String String::trimmed() const
{
    return fromQt(toQt(*this).trimmed());
}

String String::uppercased() const
{
    return fromQt(userLanguage().toUpper(toQt(*this)));
}

String String::lowercased() const
{
    return fromQt(userLanguage().toLower(toQt(*this)));
}

// Unequal strings can still be equivalent here, so the ordering is weak. It agrees with the order
// of the strings' comparisonKey.
std::weak_ordering String::compare(const String& other, Case sensitivity) const
{
    if (*this == other)
        return std::weak_ordering::equivalent;
    return keyOf(*this, sensitivity).compare(keyOf(other, sensitivity)) <=> 0;
}

String String::comparisonKey(Case sensitivity) const
{
    return fromQt(keyOf(*this, sensitivity));
}

} // namespace Tavon::Ardenix::Platform
