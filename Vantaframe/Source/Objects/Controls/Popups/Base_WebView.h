// A web page in a palette or a dialog. The host names two sources: "uri" holds the address to show, and the web view
// makes the source "javascript-datasource-name", a list of which the first text names a script function and the others
// are its arguments. A link of the product's own scheme that the user follows comes back as a navigation request,
// which fires the web view's event and runs the "navigateCallbackSink" command.
#pragma once

#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Object.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Framework {

class IWebView : public virtual IFrameworkObject {
public:
    /// Loads the address in the page.
    virtual void navigate(const std::wstring& url) const = 0;
    /// Calls the function that the first text names with the others as texts. The answer may be empty.
    virtual std::wstring runJavascript(const std::vector<std::wstring>& call) const = 0;
};

class WebViewArguments : public DataBinding::IEventArguments {
public:
    explicit WebViewArguments(std::wstring address)
        : url(std::move(address))
    {
    }

    std::wstring url;
};

class WebView : public Object, public IWebView, public DataBinding::IEventSender {
public:
    using ScriptCall = std::vector<std::wstring>;

    /// Each page costs the engine a process of its own and some ten MB: one file of the host's shows at most this
    /// many at once, and the files of the user's folder together as many.
    static constexpr int kMostShown = 16;

    explicit WebView(IFrameworkObject* parent);
    ~WebView() override;

    /// Whether the web view that the file being read builds, `id` in it, takes a place among those that its file may
    /// show; the first one that does not is told, once while the file stays as it is, and is not to be built. What
    /// code builds takes no place.
    bool takePlace(const std::string& id);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override { Object::create(); }
    void postCreate() override;

    /// The view's rectangle on the screen, with y down.
    virtual Utility::Rect getGlobalRect() const = 0;
    virtual void OnURIDataSourceChanged(const DataBinding::IDataSource* source);
    virtual void OnJSDataSourceChanged(const DataBinding::IDataSource* source);

    /// The user followed a link of the product's scheme to `url`, the whole address. This may delete the web view. The
    /// answer, which nobody needs, is whether the address is new to the page.
    bool handleInternalNavigate(const std::wstring& url);

    DataBinding::IEvent* navigateEvent() { return &mNavigateEvent; }
    /// Whether the page may load the address, as its page or as a part of one. A web view of a user's file loads no
    /// file that lies outside the folders that the user's files may name, which it tells for the first few.
    bool mayLoad(const std::wstring& url) const;

    /// The last address handed to navigate(). The page's own links leave it alone.
    const std::wstring& currentURI() const { return mCurrentURI; }

private:
    /// How the lines about the view name it: by its id, or as one of its file's when it has none.
    std::string namedInLines(bool opensLine) const;

    DataBinding::Attribute<std::string> mURI{"uri", {}, this};
    DataBinding::IDataSource* mURISource = nullptr;
    DataBinding::ReflectBinding<WebView> mURIBinding{this, &WebView::OnURIDataSourceChanged};
    std::string mJSSourceName;
    /// Registered under its name for as long as the web view lives.
    std::unique_ptr<DataBinding::DataSource<ScriptCall>> mJSSource;
    DataBinding::ReflectBinding<WebView> mJSBinding{this, &WebView::OnJSDataSourceChanged};
    DataBinding::Attribute<std::string> mNavigateCallbackSink{"navigateCallbackSink", {}, this};
    DataBinding::EventClick mNavigateEvent;
    std::wstring mCurrentURI;
    /// The file of the user's that the web view was built from, or empty for one of the host's.
    std::string mUsersFile;
    /// The addresses refused to the page, which the log names.
    mutable std::size_t mRefusedLoads = 0;
    /// Whose place it takes among the web views shown, when it takes one.
    std::optional<std::string> mPlace;
};

} // namespace Tavon::Ardenix::Framework
