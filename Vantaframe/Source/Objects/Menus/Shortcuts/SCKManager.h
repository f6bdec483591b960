// The process's shortcut-key manager. It is empty until the host calls InitSCKHandlers(), and lasts until
// ResetInstance(). Its key sets are in SCKManagerKeySets.cpp.
#pragma once

#include "Vantaframe/Public/Host/IResourceServices.h"
#include "Vantaframe/Public/ISCKManager.h"

namespace Tavon::Ardenix {
class ICommandHost;
}

namespace Tavon::Ardenix::Framework {

class CSCKManager final : public ISCKManager {
public:
    static CSCKManager* Instance();
    static void ResetInstance();
    static ICommandHost* CommandHost();

    /// Both take the object over, in place of one with the same GUID. Null is ignored.
    static void AddBar(BarData* bar);
    static void AddItem(ItemData* item);
    /// Binds the key unless it is bound already; the item's menus show it either way. A null GUID is ignored.
    static void AddHandler(unsigned keyCode, const char* guid);
    /// Null when there is no such bar.
    static BarData* GetBarData(const std::string& guid);

    bool InitSCKHandlers() override;
    void FinalizeSCKManager() override { _CleanUp(); }
    bool SwitchTable(const char* name) override;

    ItemData* GetItem(const std::string& guid) override;
    ItemList* GetItemList() override { return &mItems; }
    BarList* GetBarList() override { return &mBars; }
    ShortcutTable* GetSCKMap() override { return mCurrentTable; }

    unsigned GetSCKey(const std::string& guid) override;
    const std::string& GetSCKGuid(unsigned keyCode) override;
    std::string GetCommandGuid(unsigned keyCode) override;
    ICommandHandler* GetHandler(unsigned keyCode) override;
    int GetCommandID(const std::string& guid) override;

    void UpdateSCK(unsigned keyCode, const std::string& guid) override;
    int DeleteKey(unsigned keyCode) override;
    void UpdateCtrlAltModifiers() override {}

    void SaveSet(const TVXStringUTF8& path) override;
    unsigned OpenSet(const TVXStringUTF8& path, const TVXStringUTF8& name) override;
    void ReadFromSettings() override;
    void ReadFromSettings(short id) override;
    void WriteToSettings(short id) override;
    void ResetToFactoryDefault() override;

    void InsertContainer(const std::string& barGuid, bool listFlag, bool skipListing) override;
    void UpdateContainer(const std::string& barGuid, bool enable) override;
    void AddMenuBar(const std::string& barGuid) override;
    void RemoveMenuBar(const std::string& barGuid) override;
    MENU_INFO& GetMenuInfo(const std::string& guid) override;

private:
    friend class ShortcutFileReader;

    CSCKManager() = default;

    void _AddBar(std::unique_ptr<BarData> bar);
    void _AddItem(std::unique_ptr<ItemData> item);
    void _AddHandler(unsigned keyCode, const std::string& guid);
    BarData* _GetBarData(const std::string& guid) const;
    void _NewMap(const std::string& name);
    void _CleanUp();

    ItemData* resolveItem(const std::string& guid, std::set<std::string>& chain);
    /// Null for an unbound key.
    const std::string* boundItem(unsigned keyCode) const;

    void _SaveFactoryDefault();
    void loadStoredSet(FourCharCode type, ResourceId id);
    void replaceBindings(const std::vector<ShortcutTable::value_type>& bindings);

    static std::unique_ptr<CSCKManager> s_pInstance;
    std::map<std::string, ShortcutTable> mTables;
    ShortcutTable* mCurrentTable = nullptr;
    BarList mBars;
    ItemList mItems;
};

} // namespace Tavon::Ardenix::Framework
