#pragma once

// The tags by which an attribute text of a UI file stands for something other than a plain value.

#include <string>
#include <string_view>

namespace Tavon::Ardenix::DataBinding {

/// Whether "data-source:" occurs anywhere in the text.
bool hasDataSourceTag(std::string_view text);
bool hasDataSourceTag(std::wstring_view text);

/// Whether "proxy-dispatcher:" occurs anywhere in the text.
bool hasProxyDispatcherTag(std::string_view text);
bool hasProxyDispatcherTag(std::wstring_view text);

/// The name in "data-source: name;". A text without that form, closing ';' included, is taken for a name as it stands.
std::string sourceNameIn(const std::string& text);

namespace ProxyDataSources {
/// Whether the text begins with "proxy".
bool isProxy(const std::string& text);
} // namespace ProxyDataSources

namespace AutomaticDataSources {
/// Whether "automatic" occurs anywhere in the text.
bool isAutomatic(const std::string& text);
} // namespace AutomaticDataSources

} // namespace Tavon::Ardenix::DataBinding
