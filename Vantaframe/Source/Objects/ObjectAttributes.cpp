// Object: reading the attributes of an element.

#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/AttributeParts.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Tavon::Ardenix::Framework {

using DataBinding::hasDataSourceTag;
using Utility::kNotSet;
using Tokenizer = Utility::String::Tokenizer<char>;

namespace {

constexpr std::string_view kApplicationDefaults = "ApplicationDefaults";
constexpr std::string_view kStringTableTag = "string-table:";
/// In name order, to be looked up in one walk.
constexpr std::array<std::string_view, Object::kPadCount> kPadNames{"pad-bottom", "pad-left", "pad-right", "pad-top"};
/// Where the name of each pad stands among them.
constexpr std::array<std::size_t, Object::kPadCount> kPadNameAt{1, 2, 3, 0};
// The single walk finds the pads only if the names are sorted, and readPads() relies on kPadNameAt
// to lead from a Pad to its own name. Renumbering Pad without changing the table stops the build
// here.
static_assert(std::ranges::is_sorted(kPadNames) && kPadNames[kPadNameAt[Object::kPadLeft]] == "pad-left"
    && kPadNames[kPadNameAt[Object::kPadRight]] == "pad-right" && kPadNames[kPadNameAt[Object::kPadTop]] == "pad-top"
    && kPadNames[kPadNameAt[Object::kPadBottom]] == "pad-bottom");

/// What every object looks for, in name order.
enum LookedFor {
    kColorScheme,
    kEnabled,
    kExtern,
    kHeight,
    kIndent,
    kMenu,
    kSpacing,
    kUseLayoutRounding,
    kWidth,
    kX,
    kY
};
// Indexed by LookedFor, so a name and its enumerator stand at the same place: kHeight is 3, and
// "height" is the fourth name. A new name goes into both lists at its sorted place.
constexpr std::array<std::string_view, kY + 1> kLookedFor{"color-scheme", "enabled", "extern", "height", "indent",
    "menu", "spacing", "use-layout-rounding", "width", "x", "y"};
static_assert(std::ranges::is_sorted(kLookedFor));
constexpr int kFullTurn = 360;

/// The attribute, if it holds a T and has no change handler.
template <typename T>
const DataBinding::Attribute<T>* asPlain(const DataBinding::IAttribute* attribute)
{
    using Plain = DataBinding::Attribute<T>;
    // The types must match exactly, so a class derived from Attribute<T> gives null where a
    // dynamic_cast would accept it. The null test comes first because typeid of a dereferenced
    // null pointer throws.
    return attribute && typeid(*attribute) == typeid(Plain) ? static_cast<const Plain*>(attribute) : nullptr;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// The key of a value of the form "key:ApplicationDefaults".
std::optional<std::string> applicationDefaultsKey(const std::string& value)
{
    if (!contains(value, kApplicationDefaults))
        return std::nullopt;
    // The name counts only as the second part: "Title:ApplicationDefaults" gives the key "Title",
    // while a value that merely mentions the name elsewhere gives none.
    const std::vector<std::string> parts = Tokenizer(value, ":").getTokens();
    if (parts.size() < 2 || parts[1] != kApplicationDefaults)
        return std::nullopt;
    return parts[0];
}

template <typename T>
std::string applicationDefaultOr(const std::string& key, T fallback)
{
    // An empty stored text counts as no default. The fallback is turned into text as well, because
    // the result goes back into the attribute map.
    const std::string text = _AppServices()->getString(key);
    return text.empty() ? w_to_utf8(TavPref::ToString<T>(fallback)) : text;
}

void readUnitValue(Utility::UnitValue<int>& value, const std::string& text)
{
    // Empty text leaves the value as it was, so an attribute that is not given does not undo an
    // earlier setting.
    if (!text.empty())
        value = Utility::UnitValue<int>::parse(mb_to_w(text));
}

/// Unlike other lists, an indent may leave out its last ';'.
void readIndentAxis(Utility::UnitValue<int>& indent, const std::string& text, const std::string& key)
{
    // An axis whose key is missing becomes unset rather than keeping its old value: "x:5%aw" sets
    // x and unsets y.
    if (contains(text, key))
        indent = mb_to_w(partOf(text + ';', key));
    else
        indent = kNotSet;
}

/// The text of an entry, which the map gains empty when it lacks it.
const std::string& entry(AttributeMap& attributes, const char* name)
{
    return attributes.lookFor(name);
}

} // namespace

void Object::initializeAttributes(AttributeMap& attributes)
{
    // This goes first because it swaps "key:ApplicationDefaults" for the text behind the key, in
    // the map that the later steps read.
    initializeAppDefaultsObjectAttributes(attributes);
    readDeclaredAttributes(attributes);

    const auto texts = attributes.lookFor(kLookedFor);
    readUnitValue(mX, *texts[kX]);
    readUnitValue(mY, *texts[kY]);
    readUnitValue(mWidth, *texts[kWidth]);
    readUnitValue(mHeight, *texts[kHeight]);
    readIndent(*texts[kIndent]);
    // An empty spacing is not skipped like an empty x or width: parseSize() makes both of its
    // lengths unset.
    mSpacing = parseSize(*texts[kSpacing], getSpacingPercent());
    readPads(attributes);

    // The remainder keeps its sign, so 450 becomes 90 and -450 becomes -90, and the result fits a
    // short.
    mCircFlow.mStartAngle = static_cast<short>(mCircFlow.mStartAngle.getValue() % kFullTurn);
    if (isCircularFlow())
        mAutoSizeChildren = true;

    readEnabled(*texts[kEnabled]);
    readExtern(*texts[kExtern]);
    if (const std::string& guid = *texts[kMenu]; !guid.empty())
        Object::setContextMenu(MenuFactory::instance()->menuWithGUID(guid));

    if (const std::string& scheme = *texts[kColorScheme]; !scheme.empty())
        setColorScheme(scheme);
    // Only the presence of the attribute is noted here, so even "false" sets the flag.
    if (!texts[kUseLayoutRounding]->empty())
        mLayoutRoundingSet = true;
}

void Object::initializeAttributes(std::map<std::string, std::string>& attributes)
{
    // The overload above does the reading, so both kinds of map go through the same steps in the
    // same order.
    DataBinding::withHostMap(attributes, [this](AttributeMap& map) { initializeAttributes(map); });
}

void Object::initializeAppDefaultsObjectAttributes(AttributeMap& attributes)
{
    for (auto& [name, value] : attributes) {
        const auto key = applicationDefaultsKey(value);
        if (!key)
            continue;

        // The attribute's present value is the fallback, and its type decides how the key is
        // looked up. Text for an attribute of another type, or for one with a change handler,
        // stays as it is.
        const DataBinding::IAttribute* attribute = getAttributeByName(name);
        if (const auto* number = asPlain<float>(attribute)) {
            value = applicationDefaultOr(*key, number->getValue());
        } else if (const auto* flag = asPlain<bool>(attribute)) {
            value = applicationDefaultOr(*key, flag->getValue());
        } else if (const auto* color = asPlain<unsigned int>(attribute)) {
            // For a color the key names a trait, answered by the drawing traits instead of the
            // application's stored strings. Without traits, or with a key that names no trait, the
            // text is left alone.
            const IDrawingTraits* traits = getTraits();
            Trait trait{};
            // In the value's own direct form, so that a trait nobody answers leaves it as it was.
            if (traits && getTraitEnumFromString(trait, *key))
                value = std::to_string(
                    traits->getColor(trait, Utility::Color::FromValue(color->getValue())).ToPixelDirectAlpha());
        }
    }
}

void Object::readDeclaredAttributes(AttributeMap& attributes)
{
    // "enabled" may name a command, which the bool attribute would reject as a bad value. It is for readEnabled().
    const std::string& text = entry(attributes, "enabled");
    const bool isBool = text == "true" || text == "false" || text == "1" || text == "0";
    if (isBool || text.empty() || hasDataSourceTag(text)) {
        initAttributes(attributes);
        return;
    }
    std::string& enabled = attributes["enabled"];
    // With "enabled" set to "save", initAttributes() sees an empty text, and the command is back
    // in the map before initializeAttributes() looks it up for readEnabled().
    std::string command = std::exchange(enabled, {});
    initAttributes(attributes);
    enabled = std::move(command);
}

void Object::readIndent(const std::string& text)
{
    // An indent that is relative to the application's window keeps its text, and so follows that window.
    const bool isRelative = contains(text, "%aw") || contains(text, "%ah");
    if (!isRelative) {
        const Utility::Size indent = parseSize(text, getIndentPercent());
        mIndentX = indent.width;
        mIndentY = indent.height;
    } else if (contains(text, "x:") || contains(text, "y:")) {
        readIndentAxis(mIndentX, text, "x:");
        readIndentAxis(mIndentY, text, "y:");
    } else {
        // One text serves both axes here: "5%aw" is stored for the horizontal and the vertical
        // indent alike.
        mIndentX = mb_to_w(text);
        mIndentY = mb_to_w(text);
    }
}

Utility::Size Object::parseSize(const std::string& text, float percent) const
{
    if (text.empty())
        return {kNotSet, kNotSet};
    if (text == "default" || text == "true") {
        // With a unit scale of 10 and a percent of 0.55 both lengths are 5, as the fraction is cut
        // off.
        const int length = Utility::Math::truncateToInt(_AppServices()->unitScale() * percent);
        return {length, length};
    }
    return TavPref::FromString<Utility::Size>(mb_to_w(text));
}

void Object::readPads(AttributeMap& attributes)
{
    const auto texts = attributes.lookFor(kPadNames);
    for (std::size_t pad = 0; pad < kPadCount; ++pad) {
        // The texts come in name order and mPads in Pad order: pad 0 is the left one, whose text
        // is texts[1].
        const std::string& text = *texts[kPadNameAt[pad]];
        // An empty pad is reset to 0 instead of kept, while a data source only names the binding
        // and leaves the pad's present value.
        if (text.empty())
            mPads[pad] = 0;
        else if (hasDataSourceTag(text))
            mPadBindings[pad].setName(text);
        else
            readUnitValue(mPads[pad], text);
    }
}

void Object::readEnabled(const std::string& text)
{
    if (hasDataSourceTag(text))
        return;

    mEnabled = text != "false";
    if (DataBinding::hasProxyDispatcherTag(text))
        mEnableCommand = partOf(text, "proxy-dispatcher:");
    else if (!text.empty() && text != "true" && text != "false")
        mEnableCommand = text;
}

void Object::readExtern(const std::string& text)
{
    if (text.empty())
        return;

    mExternId = partOf(text, "id:");

    const std::string source = partOf(text, "src:");
    if (source.starts_with(kStringTableTag))
        _AppServices()->stringTable()->getNTSCategory(source.substr(kStringTableTag.size()), mExternSources);
    else if (!source.empty())
        mExternSources.push_back(source);

    // Triggers are added to those already set, whereas mExternId above is replaced.
    mExternTriggers |= externTriggersIn(text);
}

} // namespace Tavon::Ardenix::Framework
