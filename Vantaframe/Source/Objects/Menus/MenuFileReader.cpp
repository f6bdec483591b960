#include "Vantaframe/Source/Objects/Menus/MenuFileReader.h"

#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/Objects/Menus/MenuFiles.h"
#include "Vantakit/Public/XMLUtility.h"

namespace Tavon::Ardenix::Framework {

namespace {

bool isMenuBarType(const std::string& type)
{
    return type == "menu" || type == "other" || type == "paletteMenus" || type == "toolbox";
}

} // namespace

MenuFileReader::MenuFileReader(MenuDescriptions& descriptions)
    : mDescriptions(descriptions)
{
}

bool MenuFileReader::read(const TVXStringUTF8& path)
{
    const auto start = [](void* self, const char* name, const char** attributes) {
        auto& reader = *static_cast<MenuFileReader*>(self);
        if (reader.mReadingStarted)
            reader.startElement(name, toAttributeMap(attributes));
        else
            reader.mReadingStarted = std::string_view(name) == "uiConfig";
    };
    const auto end = [](void* self, const char* name) { static_cast<MenuFileReader*>(self)->endElement(name); };
    const auto text = [](void* self, const char* characters, int length) {
        static_cast<MenuFileReader*>(self)->addText({characters, static_cast<std::size_t>(length)});
    };
    return Utility::XML::parseXML(nullptr, path, start, end, text, this);
}

void MenuFileReader::startElement(const std::string& name, const Attributes& attributes)
{
    if (name == "commandBars")
        mSection = Section::CommandBars;
    else if (name == "items")
        mSection = Section::Items;
    else if (name == "shortcutKeyTables")
        mSection = Section::ShortcutKeyTables;
    else if (mSection == Section::CommandBars)
        startInCommandBars(name, attributes);
    else if (mSection == Section::ShortcutKeyTables)
        startInShortcutKeyTables(name, attributes);
    else if (mSection == Section::Items && name == "itemData")
        mDescriptions.itemFlyouts[valueOf(attributes, "guid")] = valueOf(attributes, "flyoutBarRef");
}

void MenuFileReader::startInCommandBars(const std::string& name, const Attributes& attributes)
{
    if (name == "commandBarData") {
        const bool accepted = isMenuBarType(valueOf(attributes, "type"));
        mCurrentBar = accepted ? &mDescriptions.bars[valueOf(attributes, "guid")] : nullptr;
    } else if (mCurrentBar && name == "item" && MenuFiles::isForThisSystem(attributes)) {
        mCurrentBar->push_back({valueOf(attributes, "guidRef"), {}});
    } else if (mCurrentBar && name == "dynamic") {
        mCurrentBar->push_back({{}, {valueOf(attributes, "datasource"), valueOf(attributes, "behavior")}});
    }
}

void MenuFileReader::startInShortcutKeyTables(const std::string& name, const Attributes& attributes)
{
    if (name == "keySequence") {
        mKeyItem.reset();
        if (MenuFiles::isForThisSystem(attributes)) {
            mKeyItem = valueOf(attributes, "itemRef");
            mDescriptions.shortcutKeys[*mKeyItem] = {};
        }
    } else if (auto* key = currentKey(); key && name == "key") {
        const std::uint32_t earlierCode = key->code;
        *key = MenuFiles::modifiersOf(attributes);
        key->code = earlierCode;
        mKeyText.emplace();
    }
}

void MenuFileReader::endElement(const std::string& name)
{
    if (name == "keySequence")
        mKeyItem.reset();
    else if (name == "commandBarData")
        mCurrentBar = nullptr;
    else if (name == "key")
        mKeyText.reset();
}

void MenuFileReader::addText(std::string_view text)
{
    if (auto* key = currentKey(); key && mKeyText && mSection == Section::ShortcutKeyTables)
        key->code = KeyCodes::fromText(mKeyText->append(text));
}

IMenuItem::shortcut_key* MenuFileReader::currentKey()
{
    auto& keys = mDescriptions.shortcutKeys;
    const auto found = mKeyItem ? keys.find(*mKeyItem) : keys.end();
    return found == keys.end() ? nullptr : &found->second;
}

} // namespace Tavon::Ardenix::Framework
