/*
 * Writes four UI files: one with the test's menu and three whose section is empty.
 */
#include "Tests/Support/MenuFiles.h"

namespace Tavon::Ardenix::Testing {

void writeMenuFiles(const TemporaryFolder& uiFiles, const std::string& id, const std::string& items)
{
    const auto write = [&uiFiles](const char* file, const std::string& section, const std::string& content) {
        uiFiles.write(file, "<uiConfig><" + section + ">" + content + "</" + section + "></uiConfig>");
    };
    // The id and the items go in unescaped, so an apostrophe in the id would end the attribute
    // early.
    write("CommandBars.xml", "commandBars",
        "<commandBarData type='menu' guid='" + id + "'>" + items + "</commandBarData>");
    write("ItemData.xml", "items", "");
    write("Framework/ItemData.xml", "items", "");
    write("ShortcutKeyTable.xml", "shortcutKeyTables", "");
}

} // namespace Tavon::Ardenix::Testing
