// The web view's page on the engine. Only the schemes that the engine shows itself are followed: it hands no link to
// the desktop.

#include "Platform/Qt/Web/WebPage.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <QOpenGLContext>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSet>

namespace Tavon::Ardenix::Platform::Web {

namespace {

bool isShownByTheEngine(const QUrl& url)
{
    static const QSet<QString> kSchemes{"http", "https", "file", "data", "about", "blob", "qrc"};
    return kSchemes.contains(url.scheme().toLower());
}

class EnginePage final : public QWebEnginePage {
public:
    EnginePage(PageClient* client, QObject* parent)
        : QWebEnginePage(parent)
        , mClient(client)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        return mClient->acceptNavigation(url) && isShownByTheEngine(url);
    }

    // A page opens no windows of its own.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    PageClient* mClient;
};

/// Asks the client about everything that the page loads.
class RequestFilter final : public QWebEngineUrlRequestInterceptor {
public:
    RequestFilter(PageClient* client, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , mClient(client)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        if (!mClient->mayLoad(request.requestUrl()))
            request.block(true);
    }

private:
    PageClient* mClient;
};

/// The engine's view draws through Qt Quick, which draws with OpenGL unless told otherwise. Where there is none (an X
/// server without GLX, or QT_XCB_GL_INTEGRATION=none) the view gets nothing to draw with, and the window that holds
/// it dies at its first flush: there it draws in software. Asked before the first view, as Qt Quick chooses once.
void drawInSoftwareWithoutOpenGL()
{
    static const bool asked = [] {
        if (QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL && !QOpenGLContext().create())
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    static_cast<void>(asked);
}

class EngineView final : public Page {
public:
    EngineView(QWidget* parent, PageClient* client)
        : mView(new QWebEngineView(parent))
        , mPage(new EnginePage(client, mView))
    {
        mView->setPage(mPage);
        // Made after the page, so that it goes after it too.
        mPage->setUrlRequestInterceptor(new RequestFilter(client, mView));
        // Every link of another scheme comes to acceptNavigationRequest(), which hands none to the desktop.
        mPage->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
        if (!client->showsContextMenu())
            mView->setContextMenuPolicy(Qt::NoContextMenu);
        if (!client->allowsDragging()) {
            mView->setAcceptDrops(false);
            QWebEngineScript noDragging;
            noDragging.setName("no-dragging");
            noDragging.setInjectionPoint(QWebEngineScript::DocumentCreation);
            noDragging.setWorldId(QWebEngineScript::ApplicationWorld);
            noDragging.setSourceCode(
                "document.addEventListener('dragstart', function (event) { event.preventDefault(); }, true);");
            mPage->scripts().insert(noDragging);
        }
        QObject::connect(
            mPage, &QWebEnginePage::urlChanged, mView, [client](const QUrl& url) { client->urlChanged(url); });
        QObject::connect(mPage, &QWebEnginePage::loadStarted, mView, [client] { client->loadingChanged(true); });
        QObject::connect(mPage, &QWebEnginePage::loadFinished, mView, [client] { client->loadingChanged(false); });
    }

    ~EngineView() override { delete mView.data(); }

    QWidget* widget() override { return mView.data(); }

    void load(const QUrl& url) override
    {
        if (mPage)
            mPage->load(url);
    }

    void stop() override
    {
        if (mPage)
            mPage->triggerAction(QWebEnginePage::Stop);
    }

    void runJavaScript(const QString& script) override
    {
        if (mPage)
            mPage->runJavaScript(script);
    }

private:
    // A window's widget deletes them with itself.
    QPointer<QWebEngineView> mView;
    QPointer<EnginePage> mPage;
};

} // namespace

} // namespace Tavon::Ardenix::Platform::Web

extern "C" __attribute__((visibility("default"))) Tavon::Ardenix::Platform::Web::Page* vantaframeCreateWebPage(
    QWidget* parent, Tavon::Ardenix::Platform::Web::PageClient* client)
{
    Tavon::Ardenix::Platform::Web::drawInSoftwareWithoutOpenGL();
    return new Tavon::Ardenix::Platform::Web::EngineView(parent, client);
}
