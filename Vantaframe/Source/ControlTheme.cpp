#include "Vantaframe/Source/ControlTheme.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/Units.h"
#include "Vantakit/Public/XMLUtility.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

using Dimension = Utility::UnitValue<int>;

/// The attributes for which an element's own value wins over the theme's.
constexpr std::array<std::string_view, 5> kFallbackKeys{
    "font-size", "text-style", "stroke-width", "control-size", "border-src"};

ControlThemeSet* sInstance = nullptr;

Dimension parseDimension(const std::string& text)
{
    return Dimension::parse(utf8_to_w(text));
}

/// The element's width or height in pixels, with the theme's parts in place of those that it does not set.
std::string completeDimension(const std::string& ownText, const std::string& themeText)
{
    const auto own = parseDimension(ownText);
    const auto theme = parseDimension(themeText);
    const auto part = [&](int (Dimension::*get)() const) {
        return (own.*get)() != Utility::kNotSet ? (own.*get)() : (theme.*get)();
    };

    Dimension completed;
    if (const int value = part(&Dimension::value); value != Utility::kNotSet)
        completed = value;
    completed.setMinimum(part(&Dimension::minimum));
    completed.setMaximum(part(&Dimension::maximum));
    return w_to_utf8(completed.toString());
}

} // namespace

void ControlTheme::setControl(AttributeMap control)
{
    auto& entry = mControls[valueOf(control, "type")];
    entry = std::move(control);
}

void ControlTheme::apply(const std::string& element, AttributeMap& attributes) const
{
    const auto control = mControls.find(element);
    if (control == mControls.end())
        return;

    for (const auto& [key, themeValue] : control->second) {
        if (themeValue.empty() || key == "os" || key == "type")
            continue;
        auto& value = attributes[key];
        if (key == "width" || key == "height")
            value = completeDimension(value, themeValue);
        else if (value.empty() || std::ranges::find(kFallbackKeys, key) == kFallbackKeys.end())
            value = themeValue;
    }
}

int ControlTheme::getDefaultWidth(const std::string& type) const
{
    return getDimension(type, "width");
}

int ControlTheme::getDefaultHeight(const std::string& type) const
{
    return getDimension(type, "height");
}

int ControlTheme::getDimension(const std::string& type, const std::string& key) const
{
    const auto control = mControls.find(type);
    if (control == mControls.end())
        return Utility::kNotSet;
    return parseDimension(valueOf(control->second, key));
}

ControlThemeSet* ControlThemeSet::instance()
{
    if (!sInstance) {
        sInstance = new ControlThemeSet;
        sInstance->load();
    }
    return sInstance;
}

void ControlThemeSet::finalize()
{
    delete std::exchange(sInstance, nullptr);
}

const ControlTheme* ControlThemeSet::find(const std::string& name) const
{
    const auto theme = mThemes.find(name);
    return theme == mThemes.end() ? nullptr : &theme->second;
}

void ControlThemeSet::load()
{
    for (std::wstring folder : {_AppServices()->uiFolder(), _AppServices()->userUiFolder()}) {
        // So that a line names the file as it is.
        if (!folder.ends_with(L'/'))
            folder += L'/';
        for (const auto& file : xmlFilesIn(folder + L"Themes"))
            addTheme(file);
    }
}

void ControlThemeSet::addTheme(const TVXStringUTF8& path)
{
    Utility::XML::parseXML(nullptr, path, readXMLNodeStart, nullptr, nullptr, this);
}

void ControlThemeSet::readXMLNodeStart(void* set, const char* element, const char** attributes)
{
    auto& self = *static_cast<ControlThemeSet*>(set);
    const std::string_view name = element;
    auto entry = toAttributeMap(attributes);
    if (name == "ui-theme")
        self.mCurrentTheme = &self.mThemes.insert_or_assign(valueOf(entry, "name"), ControlTheme()).first->second;
    else if (name == "control" && self.mCurrentTheme && passesOperatingSystemFilter(entry))
        self.mCurrentTheme->setControl(std::move(entry));
}

} // namespace Tavon::Ardenix::Framework
