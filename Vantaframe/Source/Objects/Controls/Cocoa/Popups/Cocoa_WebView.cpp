/*
 * Turns calls and addresses into text that a web page can take, and hands them to the controller
 * of the web view. A call is a list whose first entry is the function and whose others become
 * quoted string arguments. Without a controller, navigating does nothing and a script gives an
 * empty result.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_WebView.h"

#include "Platform/Foundation/String.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"

#include <cstdio>
#include <string_view>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<WebView> sCreator{"webview"};

/// Each stands for itself in a double-quoted literal only when escaped.
std::wstring literalOf(const std::wstring& text)
{
    // A raw line break would end the literal early, and older JavaScript engines count U+2028 and
    // U+2029 as line breaks too. The text a"b becomes "a\"b".
    std::wstring literal = L"\"";
    for (const wchar_t character : text) {
        switch (character) {
        case L'\\':
            literal += L"\\\\";
            break;
        case L'"':
            literal += L"\\\"";
            break;
        case L'\n':
            literal += L"\\n";
            break;
        case L'\r':
            literal += L"\\r";
            break;
        case L'\u2028':
            literal += L"\\u2028";
            break;
        case L'\u2029':
            literal += L"\\u2029";
            break;
        default:
            literal += character;
        }
    }
    return literal + L'"';
}

bool needsEscape(unsigned char byte)
{
    // The percent sign is not among these, so an address that is already escaped stays as it is:
    // "a%20b" is not turned into "a%2520b".
    constexpr std::string_view kUnsafe = " \"<>\\^`{|}";
    return byte <= 0x20 || byte >= 0x7F || kUnsafe.find(static_cast<char>(byte)) != std::string_view::npos;
}

} // namespace

std::wstring WebView::scriptOf(const std::vector<std::wstring>& call)
{
    // The function goes in unquoted, so it must be something that JavaScript can call. Arguments
    // always arrive as strings, even those that look like numbers.
    std::wstring script = call.empty() ? std::wstring() : call.front();
    script += L'(';
    for (std::size_t index = 1; index < call.size(); ++index) {
        if (index > 1)
            script += L", ";
        script += literalOf(call[index]);
    }
    return script + L");";
}

std::string WebView::percentEscaped(const std::wstring& url)
{
    std::string escaped;
    for (const char character : Platform::String(url).utf8()) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the range test and
        // print with too many digits. As unsigned bytes, "é" gives C3 A9 and so "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if (needsEscape(byte)) {
            // Room for the percent sign, two digits and the closing null.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        } else {
            escaped += character;
        }
    }
    return escaped;
}

void WebView::navigate(const std::wstring& url) const
{
    if (mController)
        mController->navigate(Platform::String(percentEscaped(url)));
}

std::wstring WebView::runJavascript(const std::vector<std::wstring>& call) const
{
    // An empty call would otherwise become the script "();", which is a syntax error.
    if (!mController || call.empty())
        return {};
    return mController->runJavascriptInString(Platform::String(scriptOf(call))).wide();
}

Utility::Rect WebView::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
