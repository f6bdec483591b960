/*
 * Keeps the attribute's text as it is and looks into it on each call: the tests search for a tag,
 * and the other methods cut out the part that the tag calls for.
 */
#include "Vantaframe/Source/Objects/Controls/Lists/ItemsText.h"

#include "DataBinding/Client/BindingText.h"
#include "Vantakit/Public/StringTokenizer.h"

namespace Tavon::Ardenix::Framework {

using Tokenizer = Utility::String::Tokenizer<char>;

ItemsText::ItemsText(std::string text)
    : mText(std::move(text))
{
}

bool ItemsText::namesDataSource() const
{
    return DataBinding::hasDataSourceTag(mText);
}

bool ItemsText::namesStringTable() const
{
    return mText.find("string-table:") != std::string::npos;
}

bool ItemsText::namesFile() const
{
    return mText.find("file:") != std::string::npos;
}

std::string ItemsText::sourceName() const
{
    std::string name;
    return Tokenizer::getToken(mText, "data-source:", ';', name) ? name : std::string();
}

std::string ItemsText::argument() const
{
    // "string-table:Fonts" gives "Fonts". Without a ':' find() returns npos, and npos + 1 wraps to
    // 0, so the whole text comes back.
    return mText.substr(mText.find(':') + 1);
}

std::vector<std::string> ItemsText::pieces() const
{
    return Tokenizer(mText, ";:,").getTokens();
}

} // namespace Tavon::Ardenix::Framework
