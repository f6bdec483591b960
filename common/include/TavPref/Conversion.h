#pragma once

// The text forms of values, as UI files, layouts, presets and settings hold them. They never depend on the locale.
// The header of a value type is the caller's to include.

#include "DataBinding/Client/Enumerations.h"

#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Utility {
class Color;
struct Rect;
struct Size;
class TextAlignment;
template <class T>
class UnitValue;
} // namespace Tavon::Ardenix::Utility

namespace Tavon::Ardenix::TavPref {

/// The longest side that a window may have, as the window systems hold it, in 16 bits: nothing that is shown is
/// longer, so a length past it that a file kept is refused.
inline constexpr int kLongestWindow = 32767;

namespace Detail {

/// Thrown for a text that is not a boolean, number or list as asked for. The readers of other types take any text.
class BadConversion {};

/// Whether the text is decimal digits after an optional sign.
bool ConvertibleToIntegral(const std::wstring& text);

/// Specialised for each type that has a text form.
template <class T>
struct ConversionPolicy {
};

#define TAVPREF_DECLARE_POLICY(Type)                                                                                   \
    template <>                                                                                                        \
    struct ConversionPolicy<Type> {                                                                                    \
        static Type FromString(const std::wstring& text);                                                              \
        static std::wstring ToString(const Type& value);                                                               \
    }

TAVPREF_DECLARE_POLICY(bool);
TAVPREF_DECLARE_POLICY(short);
TAVPREF_DECLARE_POLICY(int);
TAVPREF_DECLARE_POLICY(unsigned int);
TAVPREF_DECLARE_POLICY(unsigned long);
TAVPREF_DECLARE_POLICY(float);
TAVPREF_DECLARE_POLICY(double);
TAVPREF_DECLARE_POLICY(std::string);
TAVPREF_DECLARE_POLICY(std::wstring);
TAVPREF_DECLARE_POLICY(std::vector<std::wstring>);
TAVPREF_DECLARE_POLICY(std::vector<Utility::Color>);
TAVPREF_DECLARE_POLICY(Utility::Color);
TAVPREF_DECLARE_POLICY(Utility::Size);
TAVPREF_DECLARE_POLICY(Utility::Rect);
TAVPREF_DECLARE_POLICY(Utility::UnitValue<int>);
TAVPREF_DECLARE_POLICY(Utility::UnitValue<float>);
TAVPREF_DECLARE_POLICY(Utility::TextAlignment);
TAVPREF_DECLARE_POLICY(Framework::SimpleButtonStyle);
TAVPREF_DECLARE_POLICY(Framework::ThumbOrientation);
TAVPREF_DECLARE_POLICY(Framework::AnchorStyle);
TAVPREF_DECLARE_POLICY(Framework::FlowDirection);
TAVPREF_DECLARE_POLICY(Framework::ControlSizes);
TAVPREF_DECLARE_POLICY(Framework::ImageAlignOptions);
TAVPREF_DECLARE_POLICY(Framework::ImageScaleOptions);
TAVPREF_DECLARE_POLICY(Framework::DockStyle);
TAVPREF_DECLARE_POLICY(Framework::ButtonType);
TAVPREF_DECLARE_POLICY(Framework::ObjectVisibility);
TAVPREF_DECLARE_POLICY(Framework::WindowStyle);
TAVPREF_DECLARE_POLICY(DataBinding::LibraryDisplayMode::DisplayParams);

#undef TAVPREF_DECLARE_POLICY

/// A text that a file kept and that is refused, with the reason in a few words for the line that tells of it.
class BadStoredValue : public BadConversion {
public:
    BadStoredValue(const char* reason, std::wstring text)
        : mReason(reason)
        , mText(std::move(text))
    {
    }

    /// Such as "is not a finite number".
    const char* reason() const { return mReason; }
    /// The text that was refused.
    const std::wstring& text() const { return mText; }

private:
    const char* mReason;
    std::wstring mText;
};

/// The strict readers of stored texts, for the types whose plain reader takes more than a file should hold.
template <class T>
struct StoredPolicy {
};

#define TAVPREF_DECLARE_STORED_POLICY(Type)                                                                            \
    template <>                                                                                                        \
    struct StoredPolicy<Type> {                                                                                        \
        static Type FromString(const std::wstring& text);                                                              \
    }

TAVPREF_DECLARE_STORED_POLICY(short);
TAVPREF_DECLARE_STORED_POLICY(int);
TAVPREF_DECLARE_STORED_POLICY(unsigned int);
TAVPREF_DECLARE_STORED_POLICY(unsigned long);
TAVPREF_DECLARE_STORED_POLICY(float);
TAVPREF_DECLARE_STORED_POLICY(double);
TAVPREF_DECLARE_STORED_POLICY(Utility::Color);
TAVPREF_DECLARE_STORED_POLICY(std::vector<Utility::Color>);
TAVPREF_DECLARE_STORED_POLICY(Utility::Size);
TAVPREF_DECLARE_STORED_POLICY(Utility::Rect);
TAVPREF_DECLARE_STORED_POLICY(Utility::UnitValue<int>);
TAVPREF_DECLARE_STORED_POLICY(Utility::UnitValue<float>);

#undef TAVPREF_DECLARE_STORED_POLICY

} // namespace Detail

template <class T>
concept HasTextForm = requires
{
    &Detail::ConversionPolicy<T>::FromString;
};

/// Throws Detail::BadConversion.
template <class T>
T FromString(const std::wstring& text)
{
    return Detail::ConversionPolicy<T>::FromString(text);
}

/// Reads a value that a file kept, such as a preset's or a setting's: as FromString(), but a number must be written
/// whole, be finite and lie within its type, and a size, a rectangle, a unit value or a colour must be made of such
/// numbers and nothing else. Throws Detail::BadStoredValue, which says why.
template <class T>
T FromStoredString(const std::wstring& text)
{
    if constexpr (requires { Detail::StoredPolicy<T>::FromString(text); }) {
        return Detail::StoredPolicy<T>::FromString(text);
    } else {
        try {
            return FromString<T>(text);
        } catch (const Detail::BadConversion&) {
            throw Detail::BadStoredValue("is not of its type", text);
        }
    }
}

/// Reads a size that a file kept of something shown, such as a container's or a popup's: as FromStoredString(), and
/// each side that is set lies between zero and kLongestWindow. Throws Detail::BadStoredValue, which says why.
Utility::Size FromStoredShownSize(const std::wstring& text);

/// Writes floats and doubles with six significant digits.
template <class T>
std::wstring ToString(const T& value)
{
    return Detail::ConversionPolicy<T>::ToString(value);
}

/// For values that are saved to be restored: like ToString(), but with more digits where six would change a number.
template <class T>
std::wstring ToLosslessString(const T& value)
{
    return ToString(value);
}

std::wstring ToLosslessString(float value);
std::wstring ToLosslessString(double value);

} // namespace Tavon::Ardenix::TavPref
