// Reads the items, bars and shortcut tables of one description file into the shortcut-key manager.
#pragma once

#include "Vantaframe/Public/IMenu.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <string_view>

namespace Tavon::Ardenix::Framework {

class CSCKManager;

class ShortcutFileReader {
public:
    /// `name` is that of one of the host's resource files. What came before a fault in it stays in the manager.
    static bool ReadConfigFile(const TVXStringUTF8& name, CSCKManager& manager);

private:
    struct KeySequence {
        /// Empty when the sequence is to bind nothing.
        std::string itemGuid;
        IMenuItem::shortcut_key modifiers;
        std::string keyText;
        /// A key without text is the key of code 0, as one of an unknown name is; a sequence without one binds none.
        bool hasKey = false;
    };

    explicit ShortcutFileReader(CSCKManager& manager);

    void startElement(std::string_view name, const AttributeMap& attributes);
    void endElement(std::string_view name);
    void addText(std::string_view text);
    void addBarEntry(const AttributeMap& attributes);
    void bindKeySequence();

    CSCKManager& mManager;
    std::unique_ptr<BarData> mBar;
    std::unique_ptr<ItemData> mItem;
    KeySequence mSequence;
    bool mInKey = false;
};

} // namespace Tavon::Ardenix::Framework
