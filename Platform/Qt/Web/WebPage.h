// What the web view's plug-in offers the layer: a page in a widget. The plug-in links the engine, so that a host
// without web views never loads it.
#pragma once

class QString;
class QUrl;
class QWidget;

namespace Tavon::Ardenix::Platform::Web {

/// What the page asks and tells the view that shows it.
class PageClient {
public:
    virtual ~PageClient() = default;

    /// Whether the page may go to the address. Asked for every navigation, the view's own included.
    virtual bool acceptNavigation(const QUrl& url) = 0;
    /// Whether the page may load the address: asked for everything that it loads, its frames and images included.
    virtual bool mayLoad(const QUrl& url) = 0;
    virtual void urlChanged(const QUrl& url) = 0;
    virtual void loadingChanged(bool loading) = 0;
    virtual bool showsContextMenu() = 0;
    virtual bool allowsDragging() = 0;
};

class Page {
public:
    virtual ~Page() = default;

    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void stop() = 0;
    /// The result is not waited for.
    virtual void runJavaScript(const QString& script) = 0;
};

/// The plug-in's entry point. The page's widget is a child of `parent`, and the client outlives the page.
using CreatePage = Page* (*)(QWidget* parent, PageClient* client);
inline constexpr char kCreatePageSymbol[] = "vantaframeCreateWebPage";
/// Beside the library.
inline constexpr char kPluginFileName[] = "libVantaframeWebEngine.so";

} // namespace Tavon::Ardenix::Platform::Web
