#include "Platform/Web/WebView.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Qt/Graphics/PainterScope.h"
#include "Platform/Qt/QtApplication.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/ModalShade.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Qt/Web/WebPage.h"
#include "Platform/Views/Window.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>
#include <functional>

namespace Tavon::Ardenix::Platform {

namespace {

QLoggingCategory::CategoryFilter sEarlierFilter = nullptr;

/// The engine tells the terminal how it set up its graphics, at info level, at every start.
void dropEngineSetUpReport(QLoggingCategory* category)
{
    if (sEarlierFilter)
        sEarlierFilter(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0)
        category->setEnabled(QtInfoMsg, false);
}

/// Before the engine starts: its own log says at every start what its GPU process could not do, which nobody can act
/// on. Fatal errors still reach the terminal, and what a user asks for by the engine's flags or Qt's logging rules
/// holds.
void quietTheEngine()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--log-level")) {
        flags += flags.isEmpty() ? "--log-level=3" : " --log-level=3";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        sEarlierFilter = QLoggingCategory::installFilter(dropEngineSetUpReport);
}

/// Null when the plug-in is not there, which is said once.
Web::CreatePage enginePlugin()
{
    static const Web::CreatePage create = [] {
        quietTheEngine();
        Dl_info info{};
        dladdr(reinterpret_cast<void*>(&enginePlugin), &info);
        const QString folder = info.dli_fname ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() : "";
        QLibrary library(folder + '/' + Web::kPluginFileName);
        auto* found = reinterpret_cast<Web::CreatePage>(library.resolve(Web::kCreatePageSymbol));
        if (!found)
            log("Web views stay empty, as the web engine could not be loaded: " + library.errorString().toStdString());
        return found;
    }();
    return create;
}

/// Whether the screen that the widget's window lies on is still one of the desktop's. A screen that goes, the last one
/// too (which leaves a stand-in until a monitor comes back), holds its windows until Qt has told of its going; the
/// engine dies when a page that shows is moved off a screen that is already gone.
bool liesOnAScreen(const QWidget& widget)
{
    const QWindow* window = widget.window()->windowHandle();
    return !window || QGuiApplication::screens().contains(window->screen());
}

} // namespace

struct WebView::Client final : Web::PageClient {
    explicit Client(WebView& owner)
        : view(&owner)
    {
    }

    bool acceptNavigation(const QUrl& url) override
    {
        bool accepted = false;
        callGuarded("Deciding on a navigation", [&] {
            const auto self = view ? retain(view) : nullptr;
            const auto delegate = self ? self->delegate() : nullptr;
            const String address = fromQt(url.toString(QUrl::FullyEncoded));
            accepted = !delegate || delegate->decidePolicyForNavigation(*self, address) == NavigationPolicy::Use;
        });
        return accepted && view;
    }

    bool mayLoad(const QUrl& url) override
    {
        bool mayLoad = false;
        callGuarded("Deciding on a load", [&] {
            const auto self = view ? retain(view) : nullptr;
            const auto delegate = self ? self->delegate() : nullptr;
            mayLoad = !delegate || delegate->webViewMayLoad(*self, fromQt(url.toString(QUrl::FullyEncoded)));
        });
        return mayLoad && view;
    }

    void urlChanged(const QUrl& url) override
    {
        if (view)
            view->mURL = fromQt(url.toString(QUrl::FullyEncoded));
    }

    void loadingChanged(bool loading) override
    {
        if (view)
            view->mLoading = loading;
    }

    bool showsContextMenu() override { return ask(&WebViewDelegate::webViewShowsContextMenu); }
    bool allowsDragging() override { return ask(&WebViewDelegate::webViewAllowsDragging); }

    bool ask(bool (WebViewDelegate::*question)(WebView&))
    {
        const auto delegate = view ? view->delegate() : nullptr;
        return !delegate || (delegate.get()->*question)(*view);
    }

    WebView* view;
};

namespace {

/// Lies over a page that is not to be seen whole, and draws on it what the window shows beneath it, as much as the page
/// lets through, and the window's shade while it is kept from the user. The engine draws its page apart from the
/// window, and would neither fade nor shade it itself.
class Veil final : public QWidget {
public:
    Veil(Window& window, QWidget* parent)
        : QWidget(parent)
        , mWindow(retain(&window))
    {
    }

    void cover(QWidget& page, double alpha)
    {
        const bool shaded = isShadedByModality(page);
        const bool changed = geometry() != page.geometry() || mAlpha != alpha || mShaded != shaded;
        mAlpha = alpha;
        mShaded = shaded;
        setGeometry(page.geometry());
        setVisible(page.isVisible() && (alpha < 1 || shaded));
        raise();
        if (changed)
            update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto window = mWindow.lock();
        if (!window)
            return;
        const double scale = devicePixelRatioF();
        QImage beneath(size() * scale, QImage::Format_ARGB32_Premultiplied);
        beneath.setDevicePixelRatio(scale);
        beneath.fill(Qt::transparent);
        {
            QPainter painter(&beneath);
            painter.translate(-pos());
            const PainterScope scope(painter, window->frame().height());
            const Rect area = fromWidget(*window, QRectF(geometry()));
            window->draw(std::span(&area, 1));
        }
        QPainter painter(this);
        painter.setOpacity(1 - mAlpha);
        painter.drawImage(QPointF(), beneath);
        painter.setOpacity(1);
        if (mShaded)
            shade(painter, rect(), ShadedArea::Whole);
    }

private:
    std::weak_ptr<Window> mWindow;
    double mAlpha = 1;
    bool mShaded = false;
};

} // namespace

/// The engine's page, with the widget that it lies in over the view, and the veil that fades it.
class WebView::Page {
public:
    /// `place` puts the page where the view is: called as a screen goes, and once its windows have moved.
    Page(Web::Page* page, std::function<void()> place)
        : mPage(page)
    {
        const auto guarded = [place] { callGuarded("Placing a web page as the screens change", place); };
        QObject::connect(qApp, &QGuiApplication::screenRemoved, &mScreens, [this, guarded] {
            guarded();
            QMetaObject::invokeMethod(&mScreens, guarded, Qt::QueuedConnection);
        });
    }
    ~Page() { unveil(); }

    Web::Page& operator*() const { return *mPage; }
    Web::Page* operator->() const { return mPage.get(); }

    /// Shows as much of the page as `alpha` says.
    void veil(Window& window, QWidget* page, double alpha)
    {
        if (alpha >= 1 && !mVeil && !isShadedByModality(*page))
            return;
        if (!mVeil || mVeil->parentWidget() != page->parentWidget()) {
            delete mVeil.data();
            mVeil = new Veil(window, page->parentWidget());
        }
        mVeil->cover(*page, alpha);
    }
    void unveil() { delete mVeil.data(); }

private:
    std::unique_ptr<Web::Page> mPage;
    // The window's widget deletes it with itself.
    QPointer<Veil> mVeil;
    /// Ends what follows the screens with the page.
    QObject mScreens;
};

WebView::WebView(const Rect& frame)
    : View(frame)
    , mClient(std::make_shared<Client>(*this))
{
}

WebView::~WebView()
{
    mClient->view = nullptr;
}

void WebView::makePage()
{
    Window* host = window();
    if (mPage || !host)
        return;
    qtApplication();
    if (const Web::CreatePage create = enginePlugin())
        mPage = std::make_unique<Page>(create(widgetOf(*host), mClient.get()), [this] { placePage(); });
    if (mPage && !mPendingURL.isEmpty())
        (*mPage)->load(QUrl(toQt(mPendingURL), QUrl::StrictMode));
    mPendingURL = {};
}

void WebView::loadURL(const String& url)
{
    const QUrl address(toQt(url), QUrl::StrictMode);
    if (!address.isValid())
        return;
    if (!mPage) {
        // The page loads it once the view is in a window.
        mPendingURL = url;
        makePage();
        return;
    }
    (*mPage)->load(address);
}

void WebView::stopLoading()
{
    if (mPage)
        (*mPage)->stop();
}

String WebView::stringByEvaluatingJavaScriptFromString(const String& script)
{
    if (mPage)
        (*mPage)->runJavaScript(toQt(script));
    return {};
}

void WebView::placePage()
{
    Window* host = window();
    if (!mPage || !host)
        return;
    QWidget* widget = (*mPage)->widget();
    if (!widget)
        return;
    QWidget* parent = widgetOf(*host);
    if (widget->parentWidget() != parent)
        widget->setParent(parent);
    // The engine draws the whole page, gigabytes for a view of thousands of points a side; no more of it than the
    // window shows is ever seen.
    const Rect shown = convertRectToView(bounds(), nullptr).intersected({{0, 0}, host->frame().size});
    widget->setGeometry(toWidget(*host, shown).toRect());
    widget->setVisible(!isHiddenOrHasHiddenAncestor() && !shown.isEmpty() && liesOnAScreen(*parent));
    mPage->veil(*host, widget, shownAlpha());
}

double WebView::shownAlpha() const
{
    double alpha = alphaValue();
    for (const View* above = superview(); above; above = above->superview())
        alpha *= above->alphaValue() * above->subviewsAlphaValue();
    return alpha;
}

void WebView::setFrame(const Rect& frame)
{
    View::setFrame(frame);
    placePage();
}

void WebView::viewWillDraw()
{
    View::viewWillDraw();
    placePage();
}

void WebView::viewWillMoveToWindow(Window* newWindow)
{
    View::viewWillMoveToWindow(newWindow);
    // Out of the window's widget, which may go before the view does.
    if (QWidget* widget = mPage ? (*mPage)->widget() : nullptr; widget && newWindow != window()) {
        mPage->unveil();
        widget->hide();
        widget->setParent(nullptr);
    }
}

void WebView::viewDidMoveToWindow()
{
    View::viewDidMoveToWindow();
    makePage();
    placePage();
}

void WebView::viewDidHide()
{
    View::viewDidHide();
    placePage();
}

void WebView::viewDidUnhide()
{
    View::viewDidUnhide();
    placePage();
}

} // namespace Tavon::Ardenix::Platform
