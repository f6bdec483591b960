#include "Vantaframe/Source/UsersNumbers.h"

#include "DataBinding/Client/AttributeType.h"
#include "DataBinding/Client/BindingText.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Divider.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_ActiveImage.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ListBox.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Popup.h"
#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/Units.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace Tavon::Ardenix::Framework {

namespace {

/// What an attribute's value must be.
enum class Number : std::uint8_t {
    None,
    /// A unit value of any sign, such as a position or a pad.
    Position,
    /// A unit value none of whose parts is below zero: a width or a height.
    Length,
    /// A unit value of a font's size.
    FontSize,
    /// A size, or "default" or "true" for what the host's unit gives: a spacing, an indent or an offset.
    Spacing,
    Short,
    Int,
    Unsigned,
    UnsignedLong,
    Float,
    Double,
    Colour,
    Colours,
};

/// What every object reads besides its declared attributes.
Number numberOfEveryObject(std::string_view key)
{
    constexpr std::array<std::string_view, 6> kPositions{"x", "y", "pad-left", "pad-right", "pad-top", "pad-bottom"};
    if (key == "width" || key == "height")
        return Number::Length;
    if (key == "indent" || key == "spacing")
        return Number::Spacing;
    return std::ranges::find(kPositions, key) != kPositions.end() ? Number::Position : Number::None;
}

/// What a few classes read of their own.
Number numberOfItsOwn(const IFrameworkObject& sample, std::string_view key)
{
    if (dynamic_cast<const Divider*>(&sample) && key == "length")
        return Number::Length;
    if (dynamic_cast<const Container*>(&sample)
        && (key == "visible-height-constraints" || key == "hidden-height-constraints"))
        return Number::Length;
    if ((dynamic_cast<const ListBox*>(&sample) && key == "selected")
        || (dynamic_cast<const ActiveImage*>(&sample) && key == "src-index"))
        return Number::Int;
    if (dynamic_cast<const Popup*>(&sample) && key == "content-offset")
        return Number::Spacing;
    return Number::None;
}

template <class T>
bool isOfType(const DataBinding::IAttributeType* type)
{
    return dynamic_cast<const DataBinding::AttributeType<T>*>(type) != nullptr;
}

Number numberOfDeclared(const IFrameworkObject& sample, const std::string& key)
{
    const auto* attributable = dynamic_cast<const DataBinding::Attributable*>(&sample);
    const DataBinding::IAttribute* attribute = attributable ? attributable->getAttributeByName(key) : nullptr;
    if (!attribute)
        return Number::None;
    const DataBinding::IAttributeType* type = attribute->getType();
    const std::pair<bool (*)(const DataBinding::IAttributeType*), Number> kTypes[] = {
        {isOfType<short>, Number::Short},
        {isOfType<int>, Number::Int},
        {isOfType<unsigned int>, Number::Unsigned},
        {isOfType<unsigned long>, Number::UnsignedLong},
        {isOfType<float>, Number::Float},
        {isOfType<double>, Number::Double},
        {isOfType<Utility::Color>, Number::Colour},
        {isOfType<std::vector<Utility::Color>>, Number::Colours},
        {isOfType<Utility::Size>, Number::Spacing},
        {isOfType<Utility::UnitValue<int>>, Number::Position},
        {isOfType<Utility::UnitValue<float>>, Number::FontSize},
    };
    for (const auto& [isOf, number] : kTypes) {
        if (isOf(type))
            return number;
    }
    return Number::None;
}

/// What an attribute of an element must hold, learnt from an object of its class. Each number that a class reads is
/// learnt once; the names that it does not read are as many as a file likes, so they are not kept.
Number numberOf(const std::string& element, const std::string& key, std::unique_ptr<IFrameworkObject>& sample)
{
    static std::map<std::string, std::map<std::string, Number, std::less<>>, std::less<>> sNumbers;
    if (const auto known = sNumbers.find(element); known != sNumbers.end()) {
        if (const auto number = known->second.find(key); number != known->second.end())
            return number->second;
    }

    // An element that builds nothing reads nothing.
    const auto& registry = ItemFactory::registry();
    const auto allocator = registry.find(element);
    if (allocator == registry.end() || !allocator->second)
        return Number::None;
    Number number = numberOfEveryObject(key);
    if (number == Number::None) {
        if (!sample)
            sample.reset(allocator->second->allocate(nullptr));
        if (!sample)
            return Number::None;
        number = numberOfItsOwn(*sample, key);
        if (number == Number::None)
            number = numberOfDeclared(*sample, key);
    }
    if (number != Number::None)
        sNumbers[element][key] = number;
    return number;
}

/// The reason why the text is not of the type, else empty; `read`, unless null, is given what was read.
template <class T>
std::string refusalAs(const std::string& text, T* read = nullptr)
{
    try {
        T value = TavPref::FromStoredString<T>(utf8_to_w(text));
        if (read)
            *read = std::move(value);
        return {};
    } catch (const TavPref::Detail::BadStoredValue& refused) {
        return std::string("it ") + refused.reason();
    } catch (const TavPref::Detail::BadConversion&) {
        return "it is not of its type";
    }
}

std::string refusalOfLength(const std::string& text)
{
    Utility::UnitValue<int> length;
    if (std::string refusal = refusalAs(text, &length); !refusal.empty())
        return refusal;
    for (const int part : {length.value(), length.minimum(), length.maximum()}) {
        if (part != Utility::kNotSet && part < 0)
            return "it is below zero, which no width or height can be";
    }
    return {};
}

std::string refusalOf(Number number, const std::string& text)
{
    switch (number) {
    case Number::None:
        break;
    case Number::Position:
        return refusalAs<Utility::UnitValue<int>>(text);
    case Number::Length:
        return refusalOfLength(text);
    case Number::FontSize:
        return refusalAs<Utility::UnitValue<float>>(text);
    case Number::Spacing:
        return text == "default" || text == "true" ? std::string() : refusalAs<Utility::Size>(text);
    case Number::Short:
        return refusalAs<short>(text);
    case Number::Int:
        return refusalAs<int>(text);
    case Number::Unsigned:
        return refusalAs<unsigned int>(text);
    case Number::UnsignedLong:
        return refusalAs<unsigned long>(text);
    case Number::Float:
        return refusalAs<float>(text);
    case Number::Double:
        return refusalAs<double>(text);
    case Number::Colour:
        return refusalAs<Utility::Color>(text);
    case Number::Colours:
        return refusalAs<std::vector<Utility::Color>>(text);
    }
    return {};
}

/// A binding, a command, or what the host's defaults give.
bool isFilledInElsewhere(const std::string& text)
{
    return DataBinding::hasDataSourceTag(text) || DataBinding::hasProxyDispatcherTag(text)
        || text.find(":ApplicationDefaults") != std::string::npos;
}

} // namespace

std::vector<RefusedNumber> takeRefusedNumbers(const std::string& element, AttributeMap& attributes)
{
    std::vector<RefusedNumber> refused;
    std::unique_ptr<IFrameworkObject> sample;
    for (const auto& [key, value] : attributes.entriesMade()) {
        if (value.empty() || isFilledInElsewhere(value))
            continue;
        if (std::string reason = refusalOf(numberOf(element, key, sample), value); !reason.empty())
            refused.push_back({key, value, std::move(reason)});
    }
    for (const RefusedNumber& number : refused)
        attributes.erase(number.key);
    return refused;
}

} // namespace Tavon::Ardenix::Framework
