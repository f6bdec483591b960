// A view that shows a web page. The engine behind it is loaded when the first web view is made; where there is none
// the view stays empty, and says so once in the log.
//
// Every navigation, whether the page's or a call of loadURL(), is put to the delegate first. The page's answers to
// scripts arrive later and are not kept.
#pragma once

#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"

#include <memory>

namespace Tavon::Ardenix::Platform {

class WebView;

enum class NavigationPolicy { Use, Ignore };

class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;

    /// Whether the view may go to the address.
    virtual NavigationPolicy decidePolicyForNavigation(WebView&, const String& /*url*/)
    {
        return NavigationPolicy::Use;
    }
    /// Whether the page may load the address, as its page or as a part of one: a frame, an image, a script, a style.
    virtual bool webViewMayLoad(WebView&, const String& /*url*/) { return true; }
    /// Whether the page shows a menu for a right click.
    virtual bool webViewShowsContextMenu(WebView&) { return true; }
    /// Whether something may be dragged out of the page.
    virtual bool webViewAllowsDragging(WebView&) { return true; }
};

class WebView : public View, public HasDelegate<WebViewDelegate> {
public:
    explicit WebView(const Rect& frame = {});
    ~WebView() override;

    /// Asks the delegate, then loads the page. An address that is not one is ignored.
    void loadURL(const String& url);
    /// Stops whatever the page is loading.
    void stopLoading();
    /// Where the page is now; empty until the first page has begun to show.
    const String& mainFrameURL() const { return mURL; }

    /// Runs the script in the page. The answer is not waited for: it is always empty.
    String stringByEvaluatingJavaScriptFromString(const String& script);

    /// Whether a page is on its way.
    bool isLoading() const { return mLoading; }
    /// False where no engine could be loaded.
    bool hasEngine() const { return mPage != nullptr; }

    bool isFlipped() const override { return true; }
    void setFrame(const Rect& frame) override;
    void viewWillDraw() override;
    void viewWillMoveToWindow(Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void viewDidHide() override;
    void viewDidUnhide() override;

    /// What the engine reports.
    struct Client;

private:
    class Page;

    void placePage();
    void makePage();
    /// What the view's alpha and that of the views around it leave of the page, which lies over them all.
    double shownAlpha() const;

    std::shared_ptr<Client> mClient;
    std::unique_ptr<Page> mPage;
    String mURL;
    /// What to load once there is a page.
    String mPendingURL;
    bool mLoading = false;
};

} // namespace Tavon::Ardenix::Platform
