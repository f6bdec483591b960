// The web view, on the real engine with pages of its own: scripts get their arguments whole, and each kind of link goes
// where it belongs.

#include "Platform/Web/WebView.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Window.h"
#include "Platform/Web/HelpManager.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Popups/TAWebViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_WebView.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QWidget>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::Cocoa::WebView;

/// Turns the run loop in real time, as the engine works in another process, until `done` holds or a while has passed.
bool within(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is asked before the first turn and ahead of the clock, so one that already
    // holds returns at once and one that comes true late still counts.
    while (!done()) {
        // After 30 seconds the wait gives up with false, so that a page that does not load fails
        // its test instead of hanging the run.
        if (clock.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The platform's timers are fired by hand here, beside the events that Qt handles in the
        // line above.
        Platform::fireDueTimers();
    }
    return true;
}

// Writes a start page whose script functions the tests call through a source, and records the
// addresses that the control hands to the host. As the engine answers later, a test writes a call,
// waits with within() for its effect and then checks what arrived.
class WebViewTest : public FrameworkTest {
protected:
    WebViewTest()
    {
        // Each link is followed by a script, as a click on it would be.
        uiFiles.write("Pages/Start.html", R"(<!DOCTYPE html><html><body>
            <a id="own" href="ardenix:open-brush?name=Pen">Pen</a>
            <a id="help" href="help:anchor='intro'">Help</a>
            <a id="plain" href="Second.html">On</a>
            <script>
              function follow(id) { document.getElementById(id).click(); }
              function echo(first, second) {
                location.href = 'ardenix:echo?' + encodeURIComponent(first) + '&' + encodeURIComponent(second);
              }
            </script></body></html>)");
        uiFiles.write("Pages/Second.html", "<!DOCTYPE html><html><body>Second</body></html>");
        // The cast to a reference throws if the control sends arguments of another kind, so a
        // wrong event cannot pass for a request.
        host.addResponder("navigated", [this](const DataBinding::IEventSender*, const DataBinding::IEventArguments* a) {
            requests.push_back(dynamic_cast<const Framework::WebViewArguments&>(*a).url);
        });
    }

    // Returns once the page is loaded, as the script functions that the tests call do not exist
    // before. The check is an EXPECT because an ASSERT returns without a value, which a function
    // with a result does not allow.
    LoadedUI& showPage()
    {
        auto& ui = show(R"(<webview id="page" uri="page-address" javascript-datasource-name="page-script" )"
                        R"(navigateCallbackSink="navigated" width="320" height="200"/>)");
        EXPECT_TRUE(within([&] { return loaded(ui, "Start.html"); }));
        return ui;
    }

    static Platform::WebView& engineOf(LoadedUI& ui, const std::string& id = "page")
    {
        return ui.view<Platform::WebView>(id);
    }

    /// The page that the view shows, whether or not a refused navigation is still winding down.
    static bool shows(LoadedUI& ui, const char* page) { return engineOf(ui).mainFrameURL().utf8().ends_with(page); }

    // Asks for the end of the loading too, which a test needs before it calls a script of the
    // page. The address is compared by its end, as the folder before it differs from run to run.
    static bool loaded(LoadedUI& ui, const char* page)
    {
        return !engineOf(ui).isLoading() && engineOf(ui).mainFrameURL().utf8().ends_with(page);
    }

    /// Writes a call into the script source.
    void call(const std::vector<std::wstring>& script)
    {
        // The first string is the function's name and the rest are its arguments. No test adds
        // this source, so a view that names it in javascript-datasource-name has to be shown
        // first; otherwise the cast gives null and the check below fails.
        auto* source =
            dynamic_cast<DataBinding::DataSource<std::vector<std::wstring>>*>(host.getDataSource("page-script", false));
        ASSERT_NE(source, nullptr);
        *source = script;
    }

    // Made from the path as a file address before the page itself is written, which is early
    // enough: the constructor's body writes it before a view can load it.
    DataBinding::DataSource<std::wstring>& address = host.addSource("page-address",
        QUrl::fromLocalFile(QString::fromStdString(uiFiles.path("Pages/Start.html")))
            .toString()
            .toStdWString()
            .c_str());
    // Filled in the order of arrival; its being empty or not is what several tests wait on.
    std::vector<std::wstring> requests;
};

TEST_F(WebViewTest, AScriptFunctionGetsItsArgumentsUnchanged)
{
    auto& ui = showPage();
    ASSERT_TRUE(engineOf(ui).hasEngine());

    // A quote, a backslash and a line break would each end or change a JavaScript string if they
    // were written into the call as they are.
    call({L"echo", L"say \"hi\"", L"back\\slash\nnext line"});
    ASSERT_TRUE(within([&] { return !requests.empty(); }));
    // The page encodes both arguments before it puts them into the link, so the address is decoded
    // before it is compared. The "&" between them is the page's own.
    const std::wstring query =
        QUrl::fromPercentEncoding(QByteArray::fromStdString(QString::fromStdWString(requests.front()).toStdString()))
            .toStdWString();
    EXPECT_EQ(query, L"ardenix:echo?say \"hi\"&back\\slash\nnext line");
    // The script set the page's location, yet the page stays: the link was handed to the host and
    // the navigation refused.
    EXPECT_TRUE(shows(ui, "Start.html"));
}

TEST_F(WebViewTest, OwnLinksGoToTheHostHelpLinksToTheHandlerAndOnlyOrdinaryOnesChangeThePage)
{
    std::vector<std::string> anchors;
    // The anchors are declared first, as the handler writes into them by reference.
    const auto handler =
        Platform::replaceHelpAnchorHandler([&](const Platform::String& anchor, const Platform::String& book) {
            anchors.push_back(anchor.utf8() + " in " + book.utf8());
        });
    // This name is shared by the whole process, so the end of the test sets it back to empty.
    Platform::setHelpBookName("Manual");
    // The fixture has a responder under the same name; a single link has to reach both, and the
    // command once.
    const auto& opened = host.addCommand("navigated");
    auto& ui = showPage();

    call({L"follow", L"own"});
    ASSERT_TRUE(within([&] { return !requests.empty(); }));
    EXPECT_EQ(requests.front(), L"ardenix:open-brush?name=Pen");
    EXPECT_EQ(opened.runCount, 1);

    call({L"follow", L"help"});
    ASSERT_TRUE(within([&] { return !anchors.empty(); }));
    EXPECT_EQ(anchors.front(), "intro in Manual");
    // The page must still be the first one, as the next call needs its follow function. The plain
    // link comes last because the second page has no such function.
    EXPECT_TRUE(shows(ui, "Start.html"));

    call({L"follow", L"plain"});
    EXPECT_TRUE(within([&] { return loaded(ui, "Second.html"); }));
    // Still the one request from the own link: neither the help link nor the ordinary one was told
    // to the host.
    EXPECT_EQ(requests.size(), 1u);
    Platform::setHelpBookName({});
}

TEST_F(WebViewTest, HelpAnchorsRunToTheLastQuoteAndAnUnclosedOneIsNone)
{
    using Controller = TAWebViewController;
    struct Case {
        const char* url;
        std::optional<std::string> anchor;
    };
    // The prefix is matched without regard to case and has to start the address. The anchor ends
    // at the last quote, so 'a'b' gives a'b, and '' gives an empty anchor, which is not the same
    // as none.
    for (const Case& each : {Case{"help:anchor='intro'", "intro"}, Case{"HELP:ANCHOR='intro'", "intro"},
             Case{"help:anchor='a'b'", "a'b"}, Case{"help:anchor=''", ""}, Case{"help:anchor='intro", std::nullopt},
             Case{"see help:anchor='intro'", std::nullopt}}) {
        SCOPED_TRACE(each.url);
        const auto anchor = Controller::helpAnchorFromURL(Platform::String(each.url));
        // Converted inside the optional, so that an empty anchor and a missing one stay apart in
        // the comparison.
        EXPECT_EQ(anchor ? std::optional(anchor->utf8()) : std::nullopt, each.anchor);
    }

    int opened = 0;
    const auto handler =
        Platform::replaceHelpAnchorHandler([&](const Platform::String&, const Platform::String&) { ++opened; });
    auto& ui = show(R"(<webview id="page"/>)");
    auto& controller = *ui.get<WebView>("page").controller();
    Platform::WebView& engine = engineOf(ui);
    // A help link without its closing quote opens no help, and it is not loaded as a page either.
    EXPECT_EQ(controller.decidePolicyForNavigation(engine, Platform::String("help:anchor='intro")),
        Platform::NavigationPolicy::Ignore);
    EXPECT_EQ(opened, 0);
    // Here the help text stands inside another address, so the link counts as an ordinary one and
    // the engine may follow it.
    EXPECT_EQ(controller.decidePolicyForNavigation(engine, Platform::String("see help:anchor='intro'")),
        Platform::NavigationPolicy::Use);
}

TEST_F(WebViewTest, ScriptCallsAndAddressesAreWrittenSafely)
{
    EXPECT_EQ(WebView::scriptOf({L"reset"}), L"reset();");
    // Every argument becomes a quoted string, the number 12 too. The quote, the backslash, the
    // carriage return and the line feed each turn into a backslash and one character.
    EXPECT_EQ(WebView::scriptOf({L"show", L"12", L"a \"b\"\\\r\n"}), L"show(\"12\", \"a \\\"b\\\"\\\\\\r\\n\");");
    // The space becomes %20, and ö and ß become their two UTF-8 bytes each, C3 B6 and C3 9F. The
    // colon, the slashes and the # keep their meaning and stay as they are.
    EXPECT_EQ(WebView::percentEscaped(L"file:///tmp/my page/Größe.html#top"),
        "file:///tmp/my%20page/Gr%C3%B6%C3%9Fe.html#top");
}

TEST_F(WebViewTest, AnAddressSourceOfAnotherKindLoadsNothingAndAnEmptyCallRunsNothing)
{
    // A number where the control expects a text.
    host.addSource("number", 3);
    auto& ui = show(R"(<webview id="page" uri="number" javascript-datasource-name="page-script"/>)");
    call({});
    // There is no event to wait for, as nothing should happen, so the pending work is run out
    // before the checks.
    user.settle();
    EXPECT_TRUE(engineOf(ui).mainFrameURL().isEmpty());
    EXPECT_EQ(ui.get<Framework::WebView>("page").currentURI(), L"");
}

TEST_F(WebViewTest, AnOwnLinkOnceTheControlHasGoneIsIgnored)
{
    auto& ui = showPage();
    // The engine and its controller are both retained, as the test goes on using them after the
    // control that owned them is destroyed.
    const std::shared_ptr<Platform::WebView> engine = Platform::retain(&engineOf(ui));
    auto* controller = ui.get<WebView>("page").controller();
    const auto kept = Platform::retain(controller);
    ui.destroy("page");

    // A navigation can still be asked about after the control has gone. With no one to hand the
    // link to, it is ignored, and the engine does not load it as a page.
    EXPECT_EQ(kept->decidePolicyForNavigation(*engine, Platform::String("ardenix:open-brush")),
        Platform::NavigationPolicy::Ignore);
    // The engine no longer points to the controller, so it sends it no further questions.
    EXPECT_EQ(engine->delegate(), nullptr);
    EXPECT_TRUE(requests.empty());
}

// A web view of a user's file shows no file outside the UI folders and the user's folder, whatever its address source
// holds, which a file of the user's may set; one of the host's shows what the host gives it.
TEST_F(WebViewTest, AUsersWebViewShowsNoFileOutsideTheFoldersOfTheUsersFiles)
{
    const std::string mine = userFiles.write("UI/Page.html", "<!DOCTYPE html><html><body>Mine</body></html>");
    const std::string file = userFiles.write(
        "UI/Web.xml", R"(<ardenix-ui><webview id="users" uri="page-address" width="100" height="100"/></ardenix-ui>)");
    const std::unique_ptr<Framework::IFrameworkObject> top(factory().load(TVXStringUTF8(file)));
    auto* view = dynamic_cast<Framework::WebView*>(top.get());
    ASSERT_NE(view, nullptr);
    // The address source still holds the start page, which lies in a UI folder. A refused address
    // has to leave this one in place.
    const std::wstring start = view->currentURI();
    const std::string climbing = "file://" + userFiles.path("UI/../../../../../../etc/passwd");
    // The ways of writing a file address that a plain comparison of its start would miss: the
    // scheme in capitals with a host name, a letter written as %70, a path that climbs out with
    // "..", and a view-source prefix.
    for (const std::string& refused : {std::string("file:///etc/passwd"), std::string("FILE://localhost/etc/%70asswd"),
             climbing, std::string("view-source:file:///etc/passwd")}) {
        SCOPED_TRACE(refused);
        address = utf8_to_w(refused);
        EXPECT_EQ(view->currentURI(), start);
        // Exactly one line for each address, naming the file that holds the view and the address
        // as it was written.
        EXPECT_THAT(takeLog(),
            testing::ElementsAre(
                testing::AllOf(testing::HasSubstr("\"" + file + "\" does not show \"" + refused + "\""),
                    testing::HasSubstr("outside the UI folders and the user's folder"))));
    }
    // The refusals before do not stick: an address in the user's folder is shown right after them.
    address = utf8_to_w("file://" + mine);
    EXPECT_EQ(view->currentURI(), utf8_to_w("file://" + mine));

    // The same kind of address in a view that the host's own markup makes is taken as it is.
    auto& hostsAddress = host.addSource("host-address", std::wstring());
    auto& hosts = show(R"(<webview id="hosts" uri="host-address" width="100" height="100"/>)");
    hostsAddress = L"file:///etc/hostname";
    EXPECT_EQ(hosts.get<Framework::WebView>("hosts").currentURI(), L"file:///etc/hostname");
}

// Nor does the page that it shows load such a file, as a frame, an image or a script of its own.
TEST_F(WebViewTest, AUsersWebViewsPageLoadsNoFileOutsideTheFoldersOfTheUsersFiles)
{
    const TemporaryFolder elsewhere;
    // Would report 'outside-ran' if it were loaded, so that a failure shows in the request itself
    // and not just in the log.
    const std::string outside = elsewhere.write("Outside.js", "report('outside-ran');");
    userFiles.write("UI/Inside.js", "report('inside-ran');");
    // The page gathers its reports and sends them when its load event comes, after both script
    // tags have either run or failed. One request thus carries the whole outcome.
    const std::string page = userFiles.write("UI/Loads.html",
        R"(<!DOCTYPE html><html><body><script>var seen = []; function report(what) { seen.push(what); })"
        R"(window.onload = function () { location.href = 'ardenix:' + seen.join(','); };</script>)"
        R"(<script src="Inside.js"></script>)"
        R"~(<script src="file://)~"
            + outside + R"~(" onerror="report('outside-refused')"></script></body></html>)~");
    const std::string file = userFiles.write("UI/Web.xml",
        R"(<ardenix-ui><webview id="users" uri="page-address" navigateCallbackSink="navigated" )"
        R"(width="100" height="100"/></ardenix-ui>)");
    // Set before the file is shown, so the view loads this page and not the start page.
    address = utf8_to_w("file://" + page);
    auto& ui = showFile(file);
    ASSERT_TRUE(engineOf(ui, "users").hasEngine());

    ASSERT_TRUE(within([&] { return !requests.empty(); }));
    // The reports stand in the order of the script tags: the inside file ran, then the outside one
    // raised its error.
    EXPECT_THAT(requests, testing::ElementsAre(L"ardenix:inside-ran,outside-refused"));
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(
            testing::AllOf(testing::HasSubstr("\"" + file + "\" does not load \"file://" + outside + "\""),
                testing::HasSubstr("outside the UI folders and the user's folder"))));
}

// Many web views of a user's file that show one page tell what the page may not load once, by the file, naming a
// view without an id as one of the file's.
TEST_F(WebViewTest, ManyViewsOfOnePageTellEachFileThatItMayNotLoadOnce)
{
    const TemporaryFolder elsewhere;
    const std::string outside = elsewhere.write("Outside.js", "var ran = true;");
    // The request is sent at the page's load event, by which time the outside script has been
    // refused, so a request from a page means that its refusal is over.
    const std::string page = userFiles.write("UI/Loads.html",
        R"~(<!DOCTYPE html><html><body><script src="file://)~" + outside
            + R"~("></script><script>window.onload = function () { location.href = 'ardenix:loaded'; };</script>)~"
              "</body></html>");
    std::string views;
    // The views have no id, so the log line can name them just by their file.
    for (int view = 0; view < 3; ++view)
        views += R"(<webview uri="page-address" navigateCallbackSink="navigated" width="100" height="100"/>)";
    const std::string file = userFiles.write("UI/Web.xml", "<ardenix-ui>" + views + "</ardenix-ui>");
    address = utf8_to_w("file://" + page);
    showFile(file);

    // Waits for all three pages; stopping at the first would miss a repeated line from the other
    // two.
    ASSERT_TRUE(within([&] { return requests.size() == 3; }));
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::StartsWith(
            "The page of a web view of \"" + file + "\" does not load \"file://" + outside + "\"")));
}

// A web view far larger than its window has the engine draw no more of its page than the window shows: one of 16,384
// points a side took 1.2 GB.
TEST_F(WebViewTest, TheEngineDrawsNoMoreOfAPageThanItsWindowShows)
{
    auto& ui = show(R"(<webview id="page" uri="page-address" width="16384" height="16384"/>)");
    ASSERT_TRUE(within([&] { return loaded(ui, "Start.html"); }));
    const QWidget& window = *Platform::widgetOf(*engineOf(ui).window());
    int shown = 0;
    // Searches the whole tree below the window, so the engine's own widgets are measured along
    // with the framework's.
    for (const QWidget* part : window.findChildren<QWidget*>()) {
        // A hidden widget may keep a larger size, and it draws nothing.
        if (!part->isVisible())
            continue;
        ++shown;
        EXPECT_LE(part->width(), window.width()) << part->metaObject()->className();
        EXPECT_LE(part->height(), window.height()) << part->metaObject()->className();
    }
    // If nothing were visible, the loop would have checked nothing and the test would pass for no
    // reason.
    EXPECT_GE(shown, 1);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
