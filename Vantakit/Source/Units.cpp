#include "Vantakit/Public/Units.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/LocaleHelper.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/StringTokenizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

namespace Tavon::Ardenix::Utility {

namespace {

std::uint64_t sUnitValueWrites = 0;

constexpr double kInchesPerMillimetre = 0.0393700787;
constexpr double kInchesPerCentimetre = 0.393700787;
constexpr float kResolutionWithoutHost = 72;

/// In the order in which they are looked for.
constexpr struct {
    std::wstring_view text;
    UnitCode unit;
} kSuffixes[] = {
    {L"px", kUnitPixels},
    {L"cm", kUnitCentimetres},
    {L"mm", kUnitMillimetres},
    {L"in", kUnitInches},
    {L"u", kUnitHost},
    {L"%w", kUnitScreenWidthPercent},
    {L"%h", kUnitScreenHeightPercent},
    {L"%aw", kUnitApplicationWidthPercent},
    {L"%ah", kUnitApplicationHeightPercent},
};

/// Whatever holds a suffix holds its first character.
constexpr std::wstring_view kSuffixInitials = L"pcmiu%";
static_assert(std::ranges::all_of(kSuffixes,
    [](const auto& suffix) { return kSuffixInitials.find(suffix.text.front()) != std::wstring_view::npos; }));

constexpr const wchar_t* kValueKey = L"value:";
constexpr const wchar_t* kMinimumKey = L"minimum:";
constexpr const wchar_t* kMaximumKey = L"maximum:";

template <typename T>
constexpr T kMarker = static_cast<T>(kNotSet);

template <typename T>
using Part = std::unique_ptr<UnitValueData<T>>;

bool isFollowingUnit(UnitCode unit)
{
    return unit == kUnitApplicationWidthPercent || unit == kUnitApplicationHeightPercent;
}

/// Truncates for `int`, where a number out of range is not set.
template <typename T>
T narrow(double number)
{
    if constexpr (std::is_integral_v<T>) {
        if (!(number > kNotSet && number < -static_cast<double>(kNotSet)))
            return kNotSet;
    }
    return static_cast<T>(number);
}

template <typename T>
T sumUnlessUnset(T number, T amount)
{
    return number == kMarker<T> ? number : narrow<T>(static_cast<double>(number) + amount);
}

/// The whole number that a short run of digits spells, which every float holds exactly.
std::optional<float> plainWholeNumber(const std::wstring& text)
{
    constexpr std::size_t kMostDigits = 7;
    if (text.empty() || text.size() > kMostDigits)
        return std::nullopt;
    int number = 0;
    for (const wchar_t digit : text) {
        if (digit < L'0' || digit > L'9')
            return std::nullopt;
        number = number * 10 + (digit - L'0');
    }
    return static_cast<float>(number);
}

/// The marker for a blank text, and 0 for one that does not begin with a number.
float readNumber(const std::wstring& text)
{
    // Most lengths in a file are plain numbers of pixels, which need no stream.
    if (const std::optional<float> number = plainWholeNumber(text))
        return *number;

    std::wistringstream stream(text);
    stream.imbue(CDecimalLocale::getLocale());
    float number = kMarker<float>;
    stream >> number;
    return number;
}

template <typename T>
float percentOf(int extent, float percent)
{
    const double pixels = percent * 0.01 * extent;
    return static_cast<float>(std::is_integral_v<T> ? std::trunc(pixels) : pixels);
}

template <typename T>
float convert(float number, UnitCode unit)
{
    IAppServices* services = _AppServices();
    const auto resolution = [services] { return services ? services->screenResolution(0) : kResolutionWithoutHost; };
    switch (unit) {
    case kUnitPixels:
        break;
    case kUnitMillimetres:
        return static_cast<float>(number * (resolution() * kInchesPerMillimetre));
    case kUnitCentimetres:
        return static_cast<float>(number * (resolution() * kInchesPerCentimetre));
    case kUnitInches:
        return number * resolution();
    case kUnitHost:
        return services ? number * services->unitScale() : number;
    case kUnitScreenWidthPercent:
        return percentOf<T>(Rect::getScreenRect().width, number);
    case kUnitScreenHeightPercent:
        return percentOf<T>(Rect::getScreenRect().height, number);
    case kUnitApplicationWidthPercent:
        return percentOf<T>(Rect::getApplicationRect().width, number);
    case kUnitApplicationHeightPercent:
        return percentOf<T>(Rect::getApplicationRect().height, number);
    }
    return number;
}

} // namespace

template <typename T>
UnitCode Units<T>::getUnit(const std::wstring& text, std::size_t* pos)
{
    // Most lengths are plain numbers, which hold no first letter of any suffix.
    if (text.find_first_of(kSuffixInitials.data(), 0, kSuffixInitials.size()) == std::wstring::npos) {
        if (pos)
            *pos = std::wstring::npos;
        return kUnitPixels;
    }
    const auto* suffix = std::ranges::find_if(
        kSuffixes, [&text](const auto& candidate) { return text.find(candidate.text) != std::wstring::npos; });
    const bool isFound = suffix != std::end(kSuffixes);
    if (pos)
        *pos = isFound ? text.find(suffix->text) : std::wstring::npos;
    return isFound ? suffix->unit : kUnitPixels;
}

template <typename T>
T Units<T>::toPixels(const std::wstring& text)
{
    std::size_t suffixPosition = 0;
    const UnitCode unit = getUnit(text, &suffixPosition);
    const float number = readNumber(text.substr(0, suffixPosition));
    return number == kMarker<float> ? kMarker<T> : narrow<T>(convert<T>(number, unit));
}

template <typename T>
UnitValueData<T>::UnitValueData(const T& value)
    : mValue(value)
{
}

template <typename T>
T UnitValueData<T>::getValue() const
{
    return mValue;
}

template <typename T>
void UnitValueData<T>::setValue(const T& value)
{
    mValue = value;
}

template <typename T>
void UnitValueData<T>::setValue(const std::wstring& text)
{
    mValue = Units<T>::toPixels(text);
}

template <typename T>
void UnitValueData<T>::addValue(const T& amount)
{
    mValue = sumUnlessUnset(mValue, amount);
}

template <typename T>
Part<T> UnitValueData<T>::clone() const
{
    return std::make_unique<UnitValueData>(*this);
}

template <typename T>
DynamicUnitValueData<T>::DynamicUnitValueData(std::wstring text)
    : UnitValueData<T>(0)
    , mText(std::move(text))
{
}

template <typename T>
T DynamicUnitValueData<T>::getValue() const
{
    return sumUnlessUnset(Units<T>::toPixels(mText), this->mValue);
}

template <typename T>
void DynamicUnitValueData<T>::setValue(const T& value)
{
    // A blank text reads as the marker, which leaves nothing to add to.
    mText = value == kMarker<T> ? L"" : L"0";
    this->mValue = value;
}

template <typename T>
void DynamicUnitValueData<T>::setValue(const std::wstring& text)
{
    mText = text;
    this->mValue = 0;
}

template <typename T>
Part<T> DynamicUnitValueData<T>::clone() const
{
    return std::make_unique<DynamicUnitValueData>(*this);
}

template <typename T>
T UnitValue<T>::read(Part part) const
{
    if (!isPresent(part))
        return kMarker<T>;
    const UnitValueData<T>* following = followingPart(part);
    return following ? following->getValue() : mNumbers[part];
}

/// A part that follows the window and reads as the number already keeps following it.
template <typename T>
void UnitValue<T>::set(Part part, const T& number)
{
    const UnitValueData<T>* following = followingPart(part);
    if (!following || following->getValue() != number)
        setNumber(part, number);
}

std::uint64_t unitValueWrites()
{
    return sUnitValueWrites;
}

template <typename T>
void UnitValue<T>::set(Part part, const std::wstring& text)
{
    ++sUnitValueWrites;
    if (isFollowingUnit(Units<T>::getUnit(text, nullptr))) {
        if (!mFollowing)
            mFollowing = std::make_unique<FollowingParts>();
        (*mFollowing)[part] = std::make_unique<DynamicUnitValueData<T>>(text);
        mPresent |= 1u << part;
    } else if (UnitValueData<T>* following = followingPart(part)) {
        following->setValue(text);
    } else {
        mNumbers[part] = Units<T>::toPixels(text);
        mPresent |= 1u << part;
    }
}

template <typename T>
void UnitValue<T>::setNumber(Part part, const T& number)
{
    ++sUnitValueWrites;
    mNumbers[part] = number;
    mPresent |= 1u << part;
    if (!mFollowing)
        return;
    (*mFollowing)[part].reset();
    if (std::ranges::none_of(*mFollowing, [](const auto& following) { return following != nullptr; }))
        mFollowing.reset();
}

template <typename T>
void UnitValue<T>::copyPart(Part part, const UnitValue& other)
{
    ++sUnitValueWrites;
    if (!other.isPresent(part))
        return;
    if (const UnitValueData<T>* following = other.followingPart(part)) {
        if (!mFollowing)
            mFollowing = std::make_unique<FollowingParts>();
        (*mFollowing)[part] = following->clone();
    } else {
        mNumbers[part] = other.mNumbers[part];
    }
    mPresent |= 1u << part;
}

template <typename T>
UnitValue<T>::UnitValue(const T& value)
{
    setNumber(kValuePart, value);
}

template <typename T>
UnitValue<T>::UnitValue(const T& value, const T& minimum, const T& maximum)
    : UnitValue(value)
{
    setMinimum(minimum);
    setMaximum(maximum);
}

template <typename T>
UnitValue<T>::UnitValue(const UnitValue& other)
{
    *this &= other;
}

template <typename T>
UnitValue<T>::UnitValue(UnitValue&& other) noexcept
    : mNumbers(other.mNumbers)
    , mPresent(std::exchange(other.mPresent, 0))
    , mFollowing(std::move(other.mFollowing))
{
}

template <typename T>
UnitValue<T>& UnitValue<T>::operator=(const UnitValue& other)
{
    return *this = UnitValue(other);
}

template <typename T>
UnitValue<T>& UnitValue<T>::operator=(UnitValue&& other) noexcept
{
    ++sUnitValueWrites;
    mNumbers = other.mNumbers;
    mPresent = std::exchange(other.mPresent, 0);
    mFollowing = std::move(other.mFollowing);
    return *this;
}

template <typename T>
UnitValue<T> UnitValue<T>::parse(const std::wstring& text)
{
    return parse(text, kMarker<T>);
}

template <typename T>
UnitValue<T> UnitValue<T>::parse(const std::wstring& text, const T& value)
{
    UnitValue result(value);
    // Every key ends in ':', so a text without one is a plain value.
    if (text.find(L':') == std::wstring::npos) {
        result = text;
        return result;
    }
    const auto readKey = [&text, &result](const wchar_t* key, Part part) {
        std::wstring token;
        const bool isFound = String::Tokenizer<wchar_t>::getToken(text, key, L';', token);
        if (isFound)
            result.set(part, token);
        return isFound;
    };

    const bool hasMinimum = readKey(kMinimumKey, kMinimumPart);
    const bool hasMaximum = readKey(kMaximumKey, kMaximumPart);
    const bool hasValue = readKey(kValueKey, kValuePart);
    if (!hasMinimum && !hasMaximum && !hasValue)
        result = text;
    return result;
}

template <typename T>
std::wstring UnitValue<T>::toString() const
{
    std::wostringstream text;
    text.imbue(std::locale::classic());
    const auto write = [&text](const wchar_t* key, T number) {
        // A float's six digits would not read back as the marker.
        if (number == kMarker<T>)
            text << key << kNotSet << L';';
        else
            text << key << number << L';';
    };

    if (hasValue())
        write(kValueKey, value());
    if (minimum() != kMarker<T>)
        write(kMinimumKey, minimum());
    if (maximum() != kMarker<T>)
        write(kMaximumKey, maximum());
    return text.str();
}

template <typename T>
UnitValue<T>::operator T() const
{
    const T upper = maximum();
    const T atLeastMinimum = std::max(value(), minimum());
    return std::min(atLeastMinimum, upper == kMarker<T> ? std::numeric_limits<T>::max() : upper);
}

template <typename T>
UnitValue<T>& UnitValue<T>::operator=(const T& value)
{
    // A value that stands at one of its bounds reads as that bound, and is written back as such.
    if (!followingPart(kValuePart) || value != static_cast<T>(*this))
        set(kValuePart, value);
    return *this;
}

template <typename T>
UnitValue<T>& UnitValue<T>::operator=(const std::wstring& text)
{
    set(kValuePart, text);
    return *this;
}

template <typename T>
void UnitValue<T>::setMinimum(const T& minimum)
{
    set(kMinimumPart, minimum);
}

template <typename T>
void UnitValue<T>::setMinimum(const std::wstring& text)
{
    set(kMinimumPart, text);
}

template <typename T>
void UnitValue<T>::setMaximum(const T& maximum)
{
    set(kMaximumPart, maximum);
}

template <typename T>
void UnitValue<T>::setMaximum(const std::wstring& text)
{
    set(kMaximumPart, text);
}

template <typename T>
void UnitValue<T>::addValue(const T& amount)
{
    ++sUnitValueWrites;
    if (UnitValueData<T>* following = followingPart(kValuePart))
        following->addValue(amount);
    else if (hasValue())
        mNumbers[kValuePart] = sumUnlessUnset(mNumbers[kValuePart], amount);
}

template <typename T>
UnitValue<T>& UnitValue<T>::operator&=(const UnitValue& other)
{
    for (const Part part : {kMinimumPart, kMaximumPart, kValuePart}) {
        if (!isPresent(part))
            copyPart(part, other);
    }
    return *this;
}

template <typename T>
T UnitValue<T>::value() const
{
    return read(kValuePart);
}

template <typename T>
T UnitValue<T>::minimum() const
{
    return read(kMinimumPart);
}

template <typename T>
T UnitValue<T>::maximum() const
{
    return read(kMaximumPart);
}

template class Units<int>;
template class Units<float>;
template class UnitValueData<int>;
template class UnitValueData<float>;
template class DynamicUnitValueData<int>;
template class DynamicUnitValueData<float>;
template class UnitValue<int>;
template class UnitValue<float>;

} // namespace Tavon::Ardenix::Utility
