#include "Vantaframe/Source/Objects/Menus/Shortcuts/ShortcutFileReader.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/Objects/Menus/MenuFiles.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/SCKManager.h"
#include "Vantakit/Public/XMLUtility.h"

#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

constexpr std::size_t kMaxKeyTextLength = 21;

/// The item that an element refers to; empty if the element is for another system.
std::string referencedItem(const AttributeMap& attributes, const std::string& name)
{
    return MenuFiles::isForThisSystem(attributes) ? valueOf(attributes, name).substr(0, KeySetFormats::kGuidLength)
                                                  : "";
}

} // namespace

bool ShortcutFileReader::ReadConfigFile(const TVXStringUTF8& name, CSCKManager& manager)
{
    const auto start = [](void* self, const char* element, const char** attributes) {
        static_cast<ShortcutFileReader*>(self)->startElement(element, toAttributeMap(attributes));
    };
    const auto end = [](void* self, const char* element) {
        static_cast<ShortcutFileReader*>(self)->endElement(element);
    };
    const auto text = [](void* self, const char* characters, int length) {
        static_cast<ShortcutFileReader*>(self)->addText({characters, static_cast<std::size_t>(length)});
    };

    ShortcutFileReader reader(manager);
    const auto path = MenuFiles::find(name);
    return path && Utility::XML::parseXML(nullptr, *path, start, end, text, &reader);
}

ShortcutFileReader::ShortcutFileReader(CSCKManager& manager)
    : mManager(manager)
{
}

void ShortcutFileReader::startElement(std::string_view name, const AttributeMap& attributes)
{
    if (name == "table" && attributes.contains("tableID")) {
        mManager._NewMap(valueOf(attributes, "tableID"));
    } else if (name == "itemData") {
        mItem = std::make_unique<ItemData>(ItemData{.guid = valueOf(attributes, "guid"),
            .flyoutBarRef = valueOf(attributes, "flyoutBarRef"),
            .icon = valueOf(attributes, "icon"),
            .aliasFor = valueOf(attributes, "alias-for")});
    } else if (name == "commandBarData") {
        mBar = std::make_unique<BarData>();
        mBar->guid = valueOf(attributes, "guid");
    } else if (name == "item") {
        addBarEntry(attributes);
    } else if (name == "keySequence") {
        mSequence = {referencedItem(attributes, "itemRef"), {}, {}, false};
    } else if (name == "key") {
        mSequence.modifiers = MenuFiles::modifiersOf(attributes);
        mSequence.keyText.clear();
        mSequence.hasKey = true;
        mInKey = true;
    }
}

void ShortcutFileReader::endElement(std::string_view name)
{
    if (name == "key")
        mInKey = false;
    else if (name == "keySequence")
        bindKeySequence();
    else if (name == "commandBarData")
        mManager._AddBar(std::move(mBar));
    else if (name == "itemData")
        mManager._AddItem(std::move(mItem));
}

void ShortcutFileReader::addText(std::string_view text)
{
    if (mInKey)
        mSequence.keyText += text.substr(0, kMaxKeyTextLength - mSequence.keyText.size());
}

void ShortcutFileReader::addBarEntry(const AttributeMap& attributes)
{
    const std::string guid = referencedItem(attributes, "guidRef");
    if (!mBar || guid.empty())
        return;
    if (attributes.contains("enable-key") && !_AppServices()->isKeyEnabled(valueOf(attributes, "enable-key")))
        return;

    mBar->entries.push_back(guid);
    if (attributes.contains("customizable") && valueOf(attributes, "customizable") != "true")
        mBar->nonCustomizable.insert(guid);
    if (valueOf(attributes, "readonly") == "true")
        mBar->readOnly.insert(guid);
    if (valueOf(attributes, "indent") == "true")
        mBar->indented.insert(guid);
}

void ShortcutFileReader::bindKeySequence()
{
    const auto [itemGuid, modifiers, keyText, hasKey] = std::exchange(mSequence, {});
    if (!itemGuid.empty() && hasKey)
        mManager._AddHandler(KeyCodes::fromShortcutKey(modifiers) | KeyCodes::fromText(keyText), itemGuid);
}

} // namespace Tavon::Ardenix::Framework
