/*
 * Hosts a web view and decides what becomes of an address it is about to follow. Addresses with
 * the program's own scheme go to the model, help links open the help book, and other pages are
 * left to the web view. The page can be used only after loadView(); until then navigate() does
 * nothing and scripts give an empty string.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Popups/TAWebViewController.h"

#include "Platform/Web/HelpManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

#include <algorithm>
#include <cctype>

namespace Tavon::Ardenix {

using namespace Platform;

const char* const ardenixProtocolScheme = "ardenix";

namespace {

constexpr Rect kInitialFrame{0, 0, 320, 240};
constexpr std::string_view kHelpPrefix = "help:anchor='";

bool sameIgnoringCase(char a, char b)
{
    // The casts matter because tolower() is undefined for negative values, which the bytes of
    // non-ASCII UTF-8 text can be where char is signed.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::ranges::equal(text.substr(0, prefix.size()), prefix, sameIgnoringCase);
}

bool hasOwnScheme(std::string_view url)
{
    const std::size_t colon = url.find(':');
    // The whole text before the first colon must match: "ARDENIX:open" does, "ardenixx:open" and
    // an address without a colon do not.
    return colon != std::string_view::npos
        && std::ranges::equal(url.substr(0, colon), std::string_view(ardenixProtocolScheme), sameIgnoringCase);
}

} // namespace

void TAWebViewController::loadView()
{
    // Disabled, as while a modal dialog runs, the page fades as the views around it do.
    mWebView = std::make_shared<TakesEnabledState<WebView>>(kInitialFrame);
    mWebView->setDelegate(std::static_pointer_cast<WebViewDelegate>(retain(this)));
    setView(mWebView);
}

void TAWebViewController::detach()
{
    ControllerOf::detach();
    if (mWebView) {
        mWebView->stopLoading();
        // The web view can be held elsewhere and outlive this call, so it must no longer report to
        // a detached controller.
        mWebView->setDelegate(std::shared_ptr<WebViewDelegate>());
    }
}

void TAWebViewController::navigate(const String& url) const
{
    if (mWebView)
        mWebView->loadURL(url);
}

String TAWebViewController::runJavascriptInString(const String& script) const
{
    return mWebView ? mWebView->stringByEvaluatingJavaScriptFromString(script) : String();
}

std::optional<String> TAWebViewController::helpAnchorFromURL(const String& url)
{
    const std::string text = url.utf8();
    if (!startsWithIgnoringCase(text, kHelpPrefix))
        return std::nullopt;
    // A link without a closing quote finds only the prefix's own.
    const std::size_t closing = text.rfind('\'');
    // The prefix is 13 characters long and its own quote is at index 12. For "help:anchor='intro'"
    // the closing quote is at 18, which leaves 5 characters, "intro"; without it rfind() gives 12
    // and there is no anchor.
    if (closing < kHelpPrefix.size())
        return std::nullopt;
    return String(text.substr(kHelpPrefix.size(), closing - kHelpPrefix.size()));
}

bool TAWebViewController::webViewMayLoad(WebView&, const String& url)
{
    const Framework::WebView* model = adapter();
    // Without a model nothing may load.
    return model && model->mayLoad(url.wide());
}

NavigationPolicy TAWebViewController::decidePolicyForNavigation(WebView&, const String& url)
{
    const std::string text = url.utf8();
    if (hasOwnScheme(text)) {
        // Never loaded, whether or not there is a model to hear of it.
        const auto self = retain(this);
        if (Framework::WebView* model = adapter())
            model->handleInternalNavigate(url.wide());
        return NavigationPolicy::Ignore;
    }
    if (const auto anchor = helpAnchorFromURL(url)) {
        openHelpAnchor(*anchor, helpBookName());
        return NavigationPolicy::Ignore;
    }
    // A help link that lacks its closing quote opens nothing, and is no page either.
    return startsWithIgnoringCase(text, kHelpPrefix) ? NavigationPolicy::Ignore : NavigationPolicy::Use;
}

} // namespace Tavon::Ardenix
