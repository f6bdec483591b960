#include "Vantaframe/Source/UsersNumbers.h"
#include "Vantaframe/Source/WindowNumbers.h"

#include "DataBinding/Client/AttributeType.h"
#include "DataBinding/Client/BindingText.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Divider.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_ActiveImage.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ListBox.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Popup.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/Units.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>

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

using Numbers = std::map<std::string, Number, std::less<>>;

/// The numbers that an element's class reads besides those of every object, learnt once from an object of it: its
/// declared attributes and the few of its own. Null for an element that builds nothing.
const Numbers* numbersOf(const std::string& element)
{
    static std::map<std::string, Numbers, std::less<>> sNumbers;
    if (const auto known = sNumbers.find(element); known != sNumbers.end())
        return &known->second;
    const auto& registry = ItemFactory::registry();
    const auto allocator = registry.find(element);
    if (allocator == registry.end() || !allocator->second)
        return nullptr;
    const std::unique_ptr<IFrameworkObject> sample(allocator->second->allocate(nullptr));
    Numbers& numbers = sNumbers[element];
    if (!sample)
        return &numbers;
    if (auto* attributable = dynamic_cast<DataBinding::Attributable*>(sample.get())) {
        AttributeMap declared;
        attributable->initAttributes(declared);
        for (const auto& [key, empty] : declared) {
            if (const Number number = numberOfDeclared(*sample, key); number != Number::None)
                numbers.emplace(key, number);
        }
    }
    for (const char* key : {"length", "visible-height-constraints", "hidden-height-constraints", "selected",
             "src-index", "content-offset"}) {
        if (const Number number = numberOfItsOwn(*sample, key); number != Number::None)
            numbers[key] = number;
    }
    return &numbers;
}

/// What an attribute of an element must hold.
Number numberOf(const std::string& element, const std::string& key)
{
    const Numbers* numbers = numbersOf(element);
    if (!numbers)
        return Number::None;
    if (const Number number = numberOfEveryObject(key); number != Number::None)
        return number;
    const auto found = numbers->find(key);
    return found != numbers->end() ? found->second : Number::None;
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

/// Calls `visit` with a value of the type that the number is read as; Number::None is read as a text.
template <class Visit>
auto visitType(Number number, Visit visit)
{
    switch (number) {
    case Number::None:
        break;
    case Number::Position:
    case Number::Length:
        return visit(Utility::UnitValue<int>());
    case Number::FontSize:
        return visit(Utility::UnitValue<float>());
    case Number::Spacing:
        return visit(Utility::Size());
    case Number::Short:
        return visit(short());
    case Number::Int:
        return visit(int());
    case Number::Unsigned:
        return visit(static_cast<unsigned int>(0));
    case Number::UnsignedLong:
        return visit(static_cast<unsigned long>(0));
    case Number::Float:
        return visit(float());
    case Number::Double:
        return visit(double());
    case Number::Colour:
        return visit(Utility::Color());
    case Number::Colours:
        return visit(std::vector<Utility::Color>());
    }
    return visit(std::string());
}

bool isHostsWord(Number number, const std::string& text)
{
    return number == Number::Spacing && (text == "default" || text == "true");
}

/// The numbers of a text as its type reads them that size or place: a unit value's value and least (its most only
/// bounds), a size's two sides, or the number itself.
std::optional<std::vector<double>> partsOf(Number number, const std::string& text)
{
    std::vector<double> parts;
    const auto add = [&](double part) {
        if (part != Utility::kNotSet)
            parts.push_back(part);
    };
    if (number == Number::Position || number == Number::Length) {
        Utility::UnitValue<int> value;
        if (!refusalAs(text, &value).empty())
            return std::nullopt;
        // A number too long for a whole pixel reads as not set, and asks for no less.
        const bool hasDigits = text.find_first_of("0123456789") != std::string::npos;
        for (const auto& [isPresent, part] :
            {std::pair{value.hasValue(), value.value()}, std::pair{value.hasMinimum(), value.minimum()}}) {
            if (isPresent && part == Utility::kNotSet && hasDigits)
                parts.push_back(std::numeric_limits<double>::infinity());
            add(part);
        }
    } else if (number == Number::FontSize) {
        Utility::UnitValue<float> value;
        if (!refusalAs(text, &value).empty())
            return std::nullopt;
        add(value.value());
    } else if (number == Number::Spacing) {
        Utility::Size size;
        if (!refusalAs(text, &size).empty())
            return std::nullopt;
        add(size.width);
        add(size.height);
    } else if (number != Number::None && number != Number::Colour && number != Number::Colours) {
        double value = 0;
        if (!refusalAs(text, &value).empty())
            return std::nullopt;
        parts.push_back(value);
    } else {
        return std::nullopt;
    }
    return parts;
}

/// Why a number that sizes or places part of a window is not taken, or empty.
std::string refusalInAWindow(const std::string& element, Number number, const std::string& key, const std::string& text)
{
    const WindowNumber inAWindow = windowNumberOf(element, key);
    if (inAWindow == WindowNumber::None || isHostsWord(number, text))
        return {};
    const std::optional<std::vector<double>> parts = partsOf(number, text);
    return parts ? refusalInAWindow(inAWindow, *parts) : std::string();
}

std::string refusalOf(Number number, const std::string& text)
{
    if (number == Number::None || isHostsWord(number, text))
        return {};
    if (number == Number::Length)
        return refusalOfLength(text);
    return visitType(number, [&]<class T>(T) { return refusalAs<T>(text); });
}

/// Whether the text is read at all, as the host's own files are read: most texts give some value there.
bool isReadLeniently(Number number, const std::string& text)
{
    if (isHostsWord(number, text))
        return true;
    return visitType(number, [&]<class T>(T) {
        try {
            TavPref::FromString<T>(utf8_to_w(text));
            return true;
        } catch (const TavPref::Detail::BadConversion&) {
            return false;
        }
    });
}

/// A binding, a command, or what the host's defaults give.
bool isFilledInElsewhere(const std::string& text)
{
    return DataBinding::hasDataSourceTag(text) || DataBinding::hasProxyDispatcherTag(text)
        || text.find(":ApplicationDefaults") != std::string::npos;
}

/// Attributes whose product is the number of objects that an element makes: each number taken alone may be well within
/// what its type holds, and still ask for more objects than a load builds.
struct MadeObjects {
    std::string_view element;
    std::array<std::string_view, 2> keys;
    long long most;
    /// After a number, such as "swatches".
    std::string_view objects;
    std::string_view holder;
};

constexpr MadeObjects kMadeObjects[] = {
    {"colorset", {"columns", "rows"}, Framework::ColorSet::kMostSwatches, "swatches", "a colour set"},
};

/// The first of the numbers that make too many objects together, with the others; nothing when they do not.
std::optional<RefusedNumber> refusedForWhatItMakes(
    const std::string& element, const AttributeMap& attributes, const std::vector<RefusedNumber>& refusedAlready)
{
    for (const MadeObjects& made : kMadeObjects) {
        if (made.element != element)
            continue;
        struct Given {
            std::string key;
            std::string value;
            int read = 0;
        };
        std::vector<Given> given;
        long long objects = 1;
        for (const std::string_view key : made.keys) {
            const std::string& value = valueOf(attributes, std::string(key));
            const bool isRefused =
                std::ranges::any_of(refusedAlready, [&](const auto& number) { return number.key == key; });
            int read = 0;
            if (value.empty() || isFilledInElsewhere(value) || isRefused || !refusalAs<int>(value, &read).empty())
                continue;
            given.push_back({std::string(key), value, read});
            objects = std::min(objects * std::max(read, 0), made.most + 1);
        }
        if (given.empty() || objects <= made.most)
            continue;
        // The line names first the number that is past the bound, not a small one that only the other makes too many.
        std::ranges::stable_sort(given, std::ranges::greater(), &Given::read);
        RefusedNumber refused{given.front().key, given.front().value, {}, {}};
        std::string with;
        std::string others;
        for (std::size_t other = 1; other < given.size(); ++other) {
            with += " the " + given[other].key + " \"" + given[other].value + "\"";
            others += (others.empty() ? "the " : " and the ") + given[other].key;
            refused.alsoKeys.push_back(given[other].key);
        }
        const std::string bound = " more than the " + std::to_string(made.most) + " " + std::string(made.objects)
            + " that " + std::string(made.holder) + " holds";
        refused.reason = with.empty()
            ? "it makes" + bound
            : "with" + with + " it makes" + bound + ", so " + others + " are not taken either";
        return refused;
    }
    return std::nullopt;
}

/// The values that the strict reading refuses; with `onlyReadLeniently`, only those that the host's reading reads.
std::vector<RefusedNumber> refusedNumbers(
    const std::string& element, const AttributeMap& attributes, bool onlyReadLeniently)
{
    std::vector<RefusedNumber> refused;
    for (const auto& [key, value] : attributes.entriesMade()) {
        if (value.empty() || isFilledInElsewhere(value))
            continue;
        const Number number = numberOf(element, key);
        std::string reason = refusalOf(number, value);
        if (!reason.empty() && (!onlyReadLeniently || isReadLeniently(number, value)))
            refused.push_back({key, value, std::move(reason), {}});
        else if (reason.empty() && !onlyReadLeniently) {
            if (std::string outside = refusalInAWindow(element, number, key, value); !outside.empty())
                refused.push_back({key, value, std::move(outside), {}});
        }
    }
    if (!onlyReadLeniently) {
        if (auto tooMany = refusedForWhatItMakes(element, attributes, refused))
            refused.push_back(std::move(*tooMany));
    }
    return refused;
}

} // namespace

std::vector<RefusedNumber> takeRefusedNumbers(const std::string& element, AttributeMap& attributes)
{
    std::vector<RefusedNumber> refused = refusedNumbers(element, attributes, false);
    for (const RefusedNumber& number : refused) {
        attributes.erase(number.key);
        for (const std::string& key : number.alsoKeys)
            attributes.erase(key);
    }
    return refused;
}

std::vector<RefusedNumber> takeWindowNumbersOfALayout(
    const std::string& element, AttributeMap& attributes, std::initializer_list<std::string_view> boundElsewhere)
{
    std::vector<RefusedNumber> refused;
    for (const auto& [key, value] : attributes.entriesMade()) {
        if (value.empty() || isFilledInElsewhere(value) || windowNumberOf(element, key) == WindowNumber::None
            || std::ranges::find(boundElsewhere, key) != boundElsewhere.end())
            continue;
        const Number number = numberOf(element, key);
        std::string reason = refusalOf(number, value);
        if (reason.empty())
            reason = refusalInAWindow(element, number, key, value);
        if (!reason.empty())
            refused.push_back({key, value, std::move(reason), {}});
    }
    for (const RefusedNumber& number : refused)
        attributes.erase(number.key);
    return refused;
}

std::vector<RefusedNumber> numbersTakenLeniently(const std::string& element, const AttributeMap& attributes)
{
    return refusedNumbers(element, attributes, true);
}

std::string describeTakenLeniently(const std::string& what, const RefusedNumber& taken)
{
    return what + " is given the " + taken.key + " \"" + taken.value + "\" all the same, though " + taken.reason + ".";
}

namespace {

/// Why a text that a type's reader refuses is refused, by the type's name in the schema.
std::string unreadableAs(const std::string& type)
{
    if (type == "xs:boolean")
        return "it is neither \"true\" nor \"false\", nor \"1\" nor \"0\"";
    if (type == "xs:short" || type == "xs:int" || type == "xs:unsignedInt" || type == "xs:unsignedLong")
        return "it is not a whole number within what the attribute holds";
    if (type == "xs:float" || type == "xs:double")
        return "it is not a number";
    return "it is none of the values of its type, " + type;
}

} // namespace

std::optional<RefusedNumber> unreadableValue(const std::string& element, const AttributeMap& attributes)
{
    const auto& registry = ItemFactory::registry();
    const auto allocator = registry.find(element);
    if (allocator == registry.end() || !allocator->second)
        return std::nullopt;
    const std::unique_ptr<IFrameworkObject> sample(allocator->second->allocate(nullptr));
    const auto* attributable = dynamic_cast<const DataBinding::Attributable*>(sample.get());
    if (!attributable)
        return std::nullopt;
    for (const auto& [key, value] : attributes.entriesMade()) {
        DataBinding::IAttribute* attribute = attributable->getAttributeByName(key);
        if (!attribute || value.empty() || isFilledInElsewhere(value))
            continue;
        try {
            attribute->fromString(utf8_to_w(value));
        } catch (const TavPref::Detail::BadConversion&) {
            return RefusedNumber{key, value, unreadableAs(attribute->getType()->getTypeName()), {}};
        }
    }
    return std::nullopt;
}

} // namespace Tavon::Ardenix::Framework
