#include "Vantaframe/Source/Objects/Controls/Popups/Base_WebView.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/OpenUIFile.h"
#include "Vantaframe/Source/ToldOnce.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace Tavon::Ardenix::Framework {

using DataBinding::DataSource;

namespace {

bool startsWithInAnyCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

/// The path of the file that a "file:" address names, shown as its source, or nothing for another address.
std::optional<std::string> fileOfAddress(const std::wstring& address)
{
    std::string_view text;
    const std::string whole = w_to_utf8(address);
    text = whole;
    if (startsWithInAnyCase(text, "view-source:"))
        text.remove_prefix(std::string_view("view-source:").size());
    if (!startsWithInAnyCase(text, "file:"))
        return std::nullopt;
    text.remove_prefix(std::string_view("file:").size());
    // The host, which is empty or this machine's.
    if (text.starts_with("//"))
        text.remove_prefix(std::min(text.find('/', 2), text.size()));
    text = text.substr(0, text.find_first_of("?#"));
    std::string path;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isEscape = text[at] == '%' && at + 2 < text.size()
            && std::isxdigit(static_cast<unsigned char>(text[at + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[at + 2]));
        path += isEscape ? static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16)) : text[at];
        at += isEscape ? 2 : 0;
    }
    return path;
}

/// The web views shown, by the host's file that built them, or by the empty name for the files of the user's folder.
std::map<std::string, int>& placesTaken()
{
    static std::map<std::string, int> taken;
    return taken;
}

} // namespace

WebView::WebView(IFrameworkObject* parent)
    : Object(parent)
{
}

WebView::~WebView()
{
    // Before the source that it listens to.
    mJSBinding.listenTo(nullptr, false);
    if (mPlace && --placesTaken()[*mPlace] == 0)
        placesTaken().erase(*mPlace);
}

bool WebView::takePlace(const std::string& id)
{
    const std::string file = ObjectBuilder::readingFile();
    if (file.empty())
        return true;
    const bool isUsers = ObjectBuilder::isReadingUsersFile();
    const std::string whose = isUsers ? std::string() : file;
    if (int& taken = placesTaken()[whose]; taken < kMostShown) {
        ++taken;
        mPlace = whose;
        return true;
    }
    // The files of the user's that one layout names share the bound, and the first that it leaves out tells it.
    static int sUsersToldInLoad = -1;
    const bool isInLayout = OpenUIFile::sSharedBounds > 0;
    if (isUsers && isInLayout && std::exchange(sUsersToldInLoad, OpenUIFile::sSharedLoads) == OpenUIFile::sSharedLoads)
        return false;
    if (!wasToldAlready(file, "web views")) {
        const std::string most = std::to_string(kMostShown);
        Platform::log(ObjectBuilder::readingPosition() + "<webview> \"" + id
            + "\" is not built, nor any more of this file's: "
            + (isUsers ? most + " web views of the files of the user's folder are shown, and they show at most " + most
                       : most + " web views of this file are shown, and one file shows at most " + most)
            + " at once, since each costs a process of its own.");
    }
    return false;
}

void WebView::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    if (const std::string& name = valueOf(attributes, "javascript-datasource-name"); !name.empty())
        mJSSourceName = name;
    if (ObjectBuilder::isReadingUsersFile())
        mUsersFile = ObjectBuilder::readingFile();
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
    const auto* address = dynamic_cast<const DataSource<std::wstring>*>(source);
    if (!address)
        return;
    const std::wstring url = address->getValue();
    // A user's file shows no file that lies outside the folders that the user's files may name, whatever a source,
    // which a file of the user's may set, holds.
    if (const auto file = mUsersFile.empty() ? std::nullopt : fileOfAddress(url)) {
        if (const std::string refusal = refusalOfPlace(*file); !refusal.empty()) {
            if (!wasToldAlready(mUsersFile, "the web views show " + w_to_utf8(url)))
                Platform::log(namedInLines(true) + " of \"" + mUsersFile + "\" does not show \"" + w_to_utf8(url)
                    + "\": " + refusal + ".");
            return;
        }
    }
    navigate(url);
    mCurrentURI = url;
}

bool WebView::mayLoad(const std::wstring& url) const
{
    const auto file = mUsersFile.empty() ? std::nullopt : fileOfAddress(url);
    const std::string refusal = file ? refusalOfPlace(*file) : std::string();
    if (refusal.empty())
        return true;
    // A page may ask for thousands, and many views of a file may show one page: each refusal is told once.
    if (++mRefusedLoads <= Platform::LogReading::kMostLines
        && !wasToldAlready(mUsersFile, "the web views load " + w_to_utf8(url)))
        Platform::log("The page of " + namedInLines(false) + " of \"" + mUsersFile + "\" does not load \""
            + w_to_utf8(url) + "\": " + refusal + ".");
    return false;
}

std::string WebView::namedInLines(bool opensLine) const
{
    if (getID().empty())
        return opensLine ? "A web view" : "a web view";
    return (opensLine ? "The web view \"" : "the web view \"") + getID() + '"';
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
