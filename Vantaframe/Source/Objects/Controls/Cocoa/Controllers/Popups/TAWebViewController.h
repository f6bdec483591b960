// Works the web view of a "webview" element: loads pages and runs scripts for the adapter, and decides where each link
// goes. A link of the product's scheme goes to the model and a help link to the application's help; the web view
// loads only the others. The page shows no menu and lets nothing be dragged out of it.
#pragma once

#include "Platform/Views/ViewController.h"
#include "Platform/Web/WebView.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_WebView.h"

#include <optional>

namespace Tavon::Ardenix {

/// The scheme of the links that the framework handles itself.
extern const char* const ardenixProtocolScheme;

class TAWebViewController : public Platform::ViewController,
                            public ControllerOf<Framework::WebView>,
                            public Platform::WebViewDelegate {
public:
    using ControllerOf::ControllerOf;

    /// Null before the view is loaded.
    Platform::WebView* webView() const { return mWebView.get(); }

    void navigate(const Platform::String& url) const;
    /// Always empty: the page answers later.
    Platform::String runJavascriptInString(const Platform::String& script) const;
    /// The anchor of a link that begins with "help:anchor='" in any case, up to its last quote; none for any other.
    static std::optional<Platform::String> helpAnchorFromURL(const Platform::String& url);

    Platform::NavigationPolicy decidePolicyForNavigation(Platform::WebView&, const Platform::String& url) override;
    /// What a web view of a user's file may load is the model's to say; nothing once it has gone.
    bool webViewMayLoad(Platform::WebView&, const Platform::String& url) override;
    bool webViewShowsContextMenu(Platform::WebView&) override { return false; }
    bool webViewAllowsDragging(Platform::WebView&) override { return false; }

    /// Stops the page and lets go of it, so that no decision reaches the model afterwards.
    void detach() override;

private:
    void loadView() override;

    std::shared_ptr<Platform::WebView> mWebView;
};

} // namespace Tavon::Ardenix
