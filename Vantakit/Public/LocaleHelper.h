#pragma once

#include <concepts>
#include <locale>

// Stream locales for numbers: with a fixed decimal point for files, and with the user's for display. Each is the
// global locale with its number punctuation replaced, and none groups digits.

namespace Tavon::Ardenix {

template <typename T>
class ForcedDecimalPointPunctuation : public std::numpunct<T> {
public:
    explicit ForcedDecimalPointPunctuation(T decimalPoint)
        : mDecimalPoint(decimalPoint)
    {
    }

protected:
    T do_decimal_point() const override { return mDecimalPoint; }

private:
    T mDecimalPoint;
};

/// The first character of the user's decimal separator, or U+0000 if that is empty.
wchar_t userDecimalPoint();

/// The decimal point that the user has set when the facet is made.
template <std::same_as<wchar_t> T>
class LocalePunctuation : public ForcedDecimalPointPunctuation<T> {
public:
    LocalePunctuation()
        : ForcedDecimalPointPunctuation<T>(userDecimalPoint())
    {
    }
};

/// The classic punctuation, whatever the global locale has.
template <typename T>
class ForcedNoThousandsPunctuation : public std::numpunct<T> {
};

template <typename T>
class CLocaleHelper {
public:
    static std::locale getLocale(T decimalPoint)
    {
        return {std::locale(), new ForcedDecimalPointPunctuation<T>(decimalPoint)};
    }

    static std::locale getUserLocale() requires std::same_as<T, wchar_t>
    {
        return {std::locale(), new LocalePunctuation<T>};
    }

    static std::locale getNoThousandsSepLocaleW() requires std::same_as<T, wchar_t>
    {
        return {std::locale(), new ForcedNoThousandsPunctuation<T>};
    }
};

/// The process-wide locale in which wide streams have '.' as their decimal point.
class CDecimalLocale {
public:
    static const std::locale& getLocale();
    /// For the host, at shutdown. The next `getLocale` makes the locale again.
    static void finalize();

private:
    static std::locale* _sLocale;
};

} // namespace Tavon::Ardenix
