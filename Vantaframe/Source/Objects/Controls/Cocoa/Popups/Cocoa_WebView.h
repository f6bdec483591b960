// The "webview" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Popups/TAWebViewController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class WebView final : public CallAdapter<Framework::WebView, Platform::View, TAWebViewController> {
public:
    using CallAdapter::CallAdapter;

    /// The address goes to the page percent-escaped as UTF-8.
    void navigate(const std::wstring& url) const override;
    std::wstring runJavascript(const std::vector<std::wstring>& call) const override;
    Utility::Rect getGlobalRect() const override;

    /// Where the text is a JavaScript string literal, "f(\"a\", \"b\");" for {f, a, b}.
    static std::wstring scriptOf(const std::vector<std::wstring>& call);
    /// Escapes what may not stand in an address: blanks, controls, characters beyond ASCII and a few others.
    static std::string percentEscaped(const std::wstring& url);
};

} // namespace Tavon::Ardenix::Framework::Cocoa
