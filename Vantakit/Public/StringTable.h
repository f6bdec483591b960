#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Utility::String {

/// The localized texts, by category and key. A missing text reads "?key?", so that it shows in the user interface.
///
/// The process-wide table reads the host's string files on first use, and lasts until the host finalizes it.
class Table {
public:
    struct Entry {
        /// The position among the stored strings of the category element that defined it.
        int index = 0;
        std::wstring text;
    };

    static Table* instance();
    /// Reads the host's string files into the process-wide table. A later file wins over an earlier one.
    static void initialize();
    static void finalize();

    /// Adds a string file to this table. `branded` fills in the product placeholders of all its texts, and
    /// `stripAmpersand` removes the first '&' of each.
    bool load(const TVXStringUTF8& path, bool branded, bool stripAmpersand);
    /// Adds the host's resource file of that name, if there is one, to the process-wide table.
    static void initTable(const TVXStringUTF8& name, bool branded, bool stripAmpersand);

    std::wstring getString(const std::wstring& category, const std::wstring& key) const;
    std::wstring getString(const std::wstring& category, const std::wstring& key, bool& found) const;
    /// Looks up "category|key", split at the first separator. A text without one is returned as it is.
    std::wstring getString(const std::wstring& text, char separator) const;
    std::wstring getString(const std::string& text) const;

    /// The text and the key of the first entry with that index; empty if there is none.
    std::wstring getString(const std::wstring& category, unsigned int index) const;
    std::wstring getKey(const std::wstring& category, unsigned int index) const;
    /// 0 for a missing entry, too.
    int getIndex(const std::wstring& category, const std::wstring& key) const;

    bool stringExists(const std::wstring& category, const std::wstring& key) const;
    bool stringExists(const std::wstring& text, char separator) const;
    bool stringExists(const std::string& text, char separator) const;

    /// Both append the texts of a category in the order of their keys.
    template <typename T>
    void getCategory(const std::wstring& category, std::vector<T>& out) const
    {
        for (const auto& [key, entry] : entriesOf(category))
            out.emplace_back(entry.text);
    }
    void getNTSCategory(const std::string& category, std::vector<std::string>& out) const;

private:
    using Category = std::map<std::wstring, Entry>;
    class Reader;

    const Category& entriesOf(const std::wstring& category) const;
    const Entry* find(const std::wstring& category, const std::wstring& key) const;
    const Category::value_type* findByIndex(const std::wstring& category, unsigned int index) const;

    static Table* mpInstance;
    std::map<std::wstring, Category> mCategories;
};

} // namespace Tavon::Ardenix::Utility::String
