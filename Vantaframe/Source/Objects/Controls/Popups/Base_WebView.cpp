#include "Vantaframe/Source/Objects/Controls/Popups/Base_WebView.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/XmlFiles.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::DataSource;

WebView::WebView(IFrameworkObject* parent)
    : Object(parent)
{
}

WebView::~WebView()
{
    // Before the source that it listens to.
    mJSBinding.listenTo(nullptr, false);
}

void WebView::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    if (const std::string& name = valueOf(attributes, "javascript-datasource-name"); !name.empty())
        mJSSourceName = name;
}

void WebView::postCreate()
{
    const auto alive = livenessToken();
    Object::postCreate();
    if (!alive)
        return;

    if (const std::string& uri = mURI.getValue(); !uri.empty()) {
        mURISource = _AppServices()->getDataSource(uri, false);
        if (dynamic_cast<DataSource<std::wstring>*>(mURISource))
            mURIBinding.listenTo(mURISource, true);
        if (!alive)
            return;
    }
    if (!mJSSourceName.empty()) {
        mJSSource = std::make_unique<DataSource<ScriptCall>>(mJSSourceName, ScriptCall(), false);
        auto* found = dynamic_cast<DataSource<ScriptCall>*>(_AppServices()->getDataSource(mJSSourceName, false));
        if (found)
            mJSBinding.listenTo(found, true);
        if (!alive)
            return;
    }
    if (const std::string& sink = mNavigateCallbackSink.getValue(); !sink.empty())
        _AppServices()->connectEvent(sink, &mNavigateEvent);
}

void WebView::OnURIDataSourceChanged(const DataBinding::IDataSource* source)
{
    if (const auto* address = dynamic_cast<const DataSource<std::wstring>*>(source)) {
        const std::wstring url = address->getValue();
        navigate(url);
        mCurrentURI = url;
    }
}

void WebView::OnJSDataSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* script = dynamic_cast<const DataSource<ScriptCall>*>(source);
    if (script && !script->getValue().empty())
        runJavascript(script->getValue());
}

bool WebView::handleInternalNavigate(const std::wstring& url)
{
    // Either may delete the web view.
    const std::string sink = mNavigateCallbackSink.getValue();
    const bool isNew = !url.empty() && mCurrentURI.find(url) == std::wstring::npos;
    const WebViewArguments arguments(url);
    mNavigateEvent.fireEvent(this, &arguments);
    if (!sink.empty())
        _AppServices()->executeCommand(sink, {});
    return isNew;
}

} // namespace Tavon::Ardenix::Framework
