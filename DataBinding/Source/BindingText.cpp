/*
 * Recognizes the tags and keywords by which a text refers to a data source, with plain,
 * case-sensitive searches.
 */
#include "DataBinding/Client/BindingText.h"

#include "Vantakit/Public/StringTokenizer.h"

namespace Tavon::Ardenix::DataBinding {

bool hasDataSourceTag(std::string_view text)
{
    return text.find("data-source:") != text.npos;
}

bool hasDataSourceTag(std::wstring_view text)
{
    return text.find(L"data-source:") != text.npos;
}

bool hasProxyDispatcherTag(std::string_view text)
{
    return text.find("proxy-dispatcher:") != text.npos;
}

bool hasProxyDispatcherTag(std::wstring_view text)
{
    return text.find(L"proxy-dispatcher:") != text.npos;
}

// If no name is found after the tag, the whole text is returned, so a bare source name passes
// through unchanged.
std::string sourceNameIn(const std::string& text)
{
    std::string name;
    Utility::String::Tokenizer<char>::getToken(text, "data-source:", ';', name);
    return name.empty() ? text : name;
}

// Tests the prefix only, so "proxy:" and "proxy-dispatcher:" both pass.
bool ProxyDataSources::isProxy(const std::string& text)
{
    return text.starts_with("proxy");
}

bool AutomaticDataSources::isAutomatic(const std::string& text)
{
    return text.find("automatic") != text.npos;
}

} // namespace Tavon::Ardenix::DataBinding
