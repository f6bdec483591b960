// The "items" attribute of combo boxes and lists: texts, or a tag that says where the texts are to be found.
#pragma once

#include "DataBinding/Client/WString.h"

#include <vector>

namespace Tavon::Ardenix::Framework {

using TextList = std::vector<DataBinding::WString>;

class ItemsText {
public:
    explicit ItemsText(std::string text);

    bool namesDataSource() const;
    bool namesStringTable() const;
    bool namesFile() const;

    /// Empty unless a ';' ends the name.
    std::string sourceName() const;
    /// The category or the file: whatever follows the first ':'.
    std::string argument() const;
    /// The text as a list.
    std::vector<std::string> pieces() const;

private:
    std::string mText;
};

} // namespace Tavon::Ardenix::Framework
