/*
 * Stores every default as text in one map and converts it when it is read. A colour scheme is part
 * of the key, as a prefix, so one map serves all schemes.
 */
#include "Examples/Host/Defaults.h"

#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XmlDocument.h"

#include <charconv>

namespace Tavon::Ardenix::Example {

void Defaults::setDefault(const std::string& key, const std::string& text)
{
    mDefaults[key] = text;
}

void Defaults::setTraitColor(Utility::Trait trait, const Utility::Color& color, const std::string& colorScheme)
{
    // For "dark" the trait's name is stored behind "dark/"; without a scheme it stands alone.
    const std::string prefix = colorScheme.empty() ? "" : w_to_utf8(defaultsKeyPrefix(utf8_to_w(colorScheme)));
    setDefault(prefix + Utility::DrawingTraits().getTraitStringFromEnum(trait), w_to_utf8(color.ToString()));
}

bool Defaults::loadDefaults(const std::string& path)
{
    Utility::XML::Document document;
    // A file that cannot be read leaves the defaults as they were; one that can replaces the keys
    // it names and keeps the rest.
    if (!document.load(path) || !document.root())
        return false;
    auto& entries = document.root()->mChildren;
    for (const auto* entry = entries.firstOf("default"); entry; entry = entries.nextOf("default"))
        setDefault(entry->mAttributes["key"], entry->mAttributes["value"]);
    return true;
}

std::string Defaults::getString(const std::string& key)
{
    const auto entry = mDefaults.find(key);
    return entry == mDefaults.end() ? std::string() : entry->second;
}

float Defaults::getFloat(const std::string& key, float fallback)
{
    const std::string text = getString(key);
    float value = fallback;
    // Leaves the value untouched when the text does not start with a number or is out of range, so
    // the fallback stands.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool Defaults::getBool(const std::string& key, bool fallback)
{
    const std::string text = getString(key);
    // The fallback serves only missing or empty text: "1" gives false even when the fallback is
    // true.
    return text.empty() ? fallback : text == "true";
}

bool Defaults::isKeyEnabled(const std::string& key)
{
    return getBool(key, false);
}

std::wstring Defaults::defaultsKeyPrefix(const std::wstring& colorScheme)
{
    return colorScheme + L'/';
}

} // namespace Tavon::Ardenix::Example
