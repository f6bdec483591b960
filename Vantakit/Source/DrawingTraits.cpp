#include "Vantakit/Public/DrawingTraits.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace Tavon::Ardenix::Utility {

namespace {

constexpr std::string_view kTraitNames[] = {
#define VANTAFRAME_TRAIT_NAME(enumerator, name) name,
    VANTAFRAME_FOR_EACH_DRAWING_TRAIT(VANTAFRAME_TRAIT_NAME)
#undef VANTAFRAME_TRAIT_NAME
};

/// An item of a trait description.
struct DescriptionItem {
    const wchar_t* key;
    Trait trait;
    /// What the value "ApplicationDefaults" stands for; null where that is no special value.
    const char* appDefaultsKey = nullptr;
};

constexpr DescriptionItem kDescriptionItems[] = {
    {L"background:", Trait::BackgroundColor, "toolbar-background-color"},
    {L"foreground:", Trait::ForegroundColor, "brush-selector-text-color"},
    {L"hot-track:", Trait::HotTrackColor},
    {L"selected:", Trait::SelectedColor},
    {L"disabled:", Trait::DisabledColor},
    {L"thin-border:", Trait::ThinBorderColor},
    {L"thick-border:", Trait::ThickBorderColor},
    {L"gradient-one:", Trait::GradientColorOne},
    {L"gradient-two:", Trait::GradientColorTwo},
    {L"frame:", Trait::FrameColor},
    {L"grip:", Trait::GripColor},
};

/// The names as the keys of the host's defaults, made once.
const std::string& nameOf(Trait trait)
{
    static const auto names = [] {
        std::vector<std::string> result;
        for (const std::string_view name : kTraitNames)
            result.emplace_back(name);
        return result;
    }();
    return names[static_cast<std::size_t>(trait)];
}

const std::unordered_map<std::string_view, Trait>& traitsByName()
{
    static const auto traits = [] {
        std::unordered_map<std::string_view, Trait> result;
        for (const std::string_view name : kTraitNames)
            result.emplace(name, static_cast<Trait>(result.size()));
        return result;
    }();
    return traits;
}

/// Empty when the description has no such item.
std::wstring valueOfItem(const std::wstring& description, const std::wstring& key)
{
    std::wstring value;
    String::Tokenizer<wchar_t>::getToken(description, key, L';', value);
    return value;
}

std::string applicationString(const std::string& key)
{
    IAppServices* services = _AppServices();
    return services ? services->getString(key) : std::string();
}

std::vector<Color> colorsFromList(const std::string& list)
{
    std::vector<Color> colors;
    for (const std::string& token : String::Tokenizer<char>(list, " ,;").getTokens())
        colors.push_back(Color::FromString(token));
    return colors;
}

} // namespace

DrawingTraits::DrawingTraits(IDrawingClient* host)
    : mHost(host)
{
}

DrawingTraits::~DrawingTraits() = default;

Color DrawingTraits::getColor(const Trait& trait, const Color& defaultColor) const
{
    if (mColorScheme.empty()) {
        if (const Slot* known = findSlot(trait); known && known->customColor)
            return *known->customColor;
        if (const IDrawingTraits* host = hostTraits())
            return host->getColor(trait, defaultColor);
    }
    const std::string text = applicationDefault(trait);
    return text.empty() ? defaultColor : Color::FromString(text);
}

std::vector<Color> DrawingTraits::getColorVector(const Trait& trait, const std::vector<Color>& defaultColors) const
{
    if (const Slot* known = findSlot(trait); known && !known->colorVector.empty())
        return known->colorVector;
    if (const IDrawingTraits* host = hostTraits())
        return host->getColorVector(trait, defaultColors);

    const std::string list = applicationDefault(trait);
    return list.empty() ? defaultColors : slot(trait).colorVector = colorsFromList(list);
}

std::string DrawingTraits::getApplicationDeafultsValue(const Trait& trait, const std::string& defaultText) const
{
    if (mColorScheme.empty()) {
        if (const Slot* known = findSlot(trait); known && !known->text.empty())
            return known->text;
        if (const IDrawingTraits* host = hostTraits())
            return host->getApplicationDeafultsValue(trait, defaultText);
    }
    const std::string text = applicationDefault(trait);
    return text.empty() ? defaultText : slot(trait).text = text;
}

bool DrawingTraits::isCustom(const Trait& trait, bool askHost) const
{
    if (const Slot* known = findSlot(trait); known && known->customColor)
        return true;
    const IDrawingTraits* host = askHost ? hostTraits() : nullptr;
    return host && host->isCustom(trait, askHost);
}

void DrawingTraits::setColorScheme(const std::string& name)
{
    mColorScheme = mb_to_w(name);
}

void DrawingTraits::setColor(const Trait& trait, const Color& color)
{
    slot(trait).customColor = color;
}

void DrawingTraits::setTraitsFromString(const std::wstring& text)
{
    if (text.empty())
        return;
    for (const DescriptionItem& item : kDescriptionItems) {
        if (item.appDefaultsKey)
            setTraitsFromStringOrAppDefaultsInternal(item.trait, item.appDefaultsKey, text, item.key);
        else if (const std::wstring value = valueOfItem(text, item.key); !value.empty())
            slot(item.trait).customColor = Color::FromString(value);
    }
}

void DrawingTraits::setTraitsFromStringOrAppDefaultsInternal(
    const Trait& trait, const std::string& appDefaultsKey, const std::wstring& text, const std::wstring& key)
{
    std::wstring value = valueOfItem(text, key);
    if (value == L"ApplicationDefaults")
        value = mb_to_w(applicationString(appDefaultsKey));
    if (!value.empty())
        slot(trait).customColor = Color::FromString(value);
}

void DrawingTraits::detachHost()
{
    mHost = nullptr;
}

void DrawingTraits::attachHost(IDrawingClient* host)
{
    mHost = host;
}

std::string DrawingTraits::getTraitStringFromEnum(const Trait& trait) const
{
    return trait < Trait::Unnamed ? std::string(kTraitNames[static_cast<std::size_t>(trait)]) : std::string();
}

bool DrawingTraits::getTraitEnumFromString(Trait& trait, const std::string& name) const
{
    const auto found = traitsByName().find(name);
    if (found == traitsByName().end())
        return false;
    trait = found->second;
    return true;
}

const DrawingTraits::Slot* DrawingTraits::findSlot(Trait trait) const
{
    const auto found = std::ranges::find(mSlots, trait, &Slot::trait);
    return found != mSlots.end() ? &*found : nullptr;
}

DrawingTraits::Slot& DrawingTraits::slot(Trait trait) const
{
    const auto found = std::ranges::find(mSlots, trait, &Slot::trait);
    return found != mSlots.end() ? *found : mSlots.emplace_back(Slot{trait});
}

const IDrawingTraits* DrawingTraits::hostTraits() const
{
    return mHost ? mHost->getTraits() : nullptr;
}

std::string DrawingTraits::applicationDefault(Trait trait) const
{
    IAppServices* services = _AppServices();
    if (!services || trait >= Trait::Unnamed)
        return {};
    const std::string& name = nameOf(trait);
    if (mColorScheme.empty())
        return services->getString(name);
    return services->getString(w_to_mb(services->defaultsKeyPrefix(mColorScheme)) + name);
}

} // namespace Tavon::Ardenix::Utility
