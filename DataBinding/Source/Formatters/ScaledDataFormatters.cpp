/*
 * Formats fields that show the stored number divided by a scale factor. Reading a source divides
 * by mDataScaleFactor and writing multiplies by it, so limits and steps count in shown units. The
 * derived formatters change which characters are accepted, or add a unit and use the user's locale
 * for display.
 */
#include "DataBinding/Client/ScaledDataFormatters.h"

#include "DataBinding/Source/Formatters/NumberText.h"
#include "Vantakit/Public/LocaleHelper.h"

#include <type_traits>

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSource;

namespace {

std::wstring withDecimalPoint(std::wstring text)
{
    // "1,5" becomes "1.5". Text that also has a point is left as it is, and of several commas only
    // the first is replaced.
    const auto comma = text.find(L',');
    if (comma != std::wstring::npos && !isOneOf(L'.', text))
        text[comma] = L'.';
    return text;
}

std::wstring textWithUnit(float value, short precision, const std::wstring& unit)
{
    return fixedText(value, precision, CLocaleHelper<wchar_t>::getUserLocale()) + L' ' + unit;
}

} // namespace

template <class Real>
std::locale ScaledDataFormatter<Real>::getLocale()
{
    return CLocaleHelper<wchar_t>::getNoThousandsSepLocaleW();
}

template <class Real>
std::wstring ScaledDataFormatter<Real>::represent(const IDataSource* source, IFormatHost*)
{
    const double shown = shownValueOf(source);
    // The float variant rounds to single precision first, so it does not show digits that a float
    // cannot hold.
    return fixedText(std::is_same_v<Real, float> ? toFloat(shown) : shown, precision(), getLocale());
}

template <class Real>
bool ScaledDataFormatter<Real>::parse(const std::wstring& text, IDataSource* source)
{
    const std::optional<double> shown = wholeNumber(withDecimalPoint(text), getLocale(), typedUnit());
    // With a factor of 0.01 and a maximum of 200, typing 250 gives 200 and stores 2.
    return shown && write(source, clamped(*shown) * mDataScaleFactor);
}

template <class Real>
bool ScaledDataFormatter<Real>::inputFilter(wchar_t character) const
{
    return isOneOf(character, L"-1234567890.,");
}

template <class Real>
void ScaledDataFormatter<Real>::increment(IDataSource* source) const
{
    // With a factor of 0.01 and a step of 1, a stored 0.5 is shown as 50, stepped to 51 and stored
    // as 0.51.
    setDataSourceValue(source, steppedUp(shownValueOf(source)) * mDataScaleFactor);
}

template <class Real>
void ScaledDataFormatter<Real>::decrement(IDataSource* source) const
{
    setDataSourceValue(source, steppedDown(shownValueOf(source)) * mDataScaleFactor);
}

template <class Real>
double ScaledDataFormatter<Real>::shownValueOf(const IDataSource* source) const
{
    // The factor must not be 0.
    return getDataSourceValue(source) / mDataScaleFactor;
}

// The template's methods are defined in this source file, so other files can link only to the
// types instantiated here. Another type needs its own line.
template class ScaledDataFormatter<float>;
template class ScaledDataFormatter<double>;

UnsignedIntegerDataFormatter::UnsignedIntegerDataFormatter()
{
    // Goes with the filter below, which accepts digits but no decimal sign.
    setPrecision(0);
}

bool UnsignedIntegerDataFormatter::inputFilter(wchar_t character) const
{
    return isOneOf(character, L"1234567890");
}

DPIDataFormatter::DPIDataFormatter()
    : UnitCharInterface(L"DPI")
{
}

std::wstring DPIDataFormatter::represent(const IDataSource* source, IFormatHost*)
{
    return textWithUnit(toFloat(shownValueOf(source)), precision(), unitText());
}

PixelDataFormatter::PixelDataFormatter(bool compact)
    : UnitCharInterface(compact ? L"Short Form of Pixels" : L"Pixels")
{
}

std::wstring PixelDataFormatter::represent(const IDataSource* source, IFormatHost*)
{
    // Passes the stored value on undivided, because the overload for a plain float does the
    // scaling; dividing here too would apply the factor twice.
    return represent(floatValueOf(source));
}

std::wstring PixelDataFormatter::represent(float value)
{
    return textWithUnit(value / getDataScaleFactor(), precision(), unitText());
}

} // namespace Tavon::Ardenix::Framework
