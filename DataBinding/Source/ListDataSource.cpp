/*
 * Tells responders that a property has changed, and loads the keys, values and enabled flags of a
 * list from an XML resource file.
 */
#include "DataBinding/Client/ListDataSource.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XmlDocument.h"

namespace Tavon::Ardenix::DataBinding {

void INotifyPropertyChanged::notifyPropertyChanged(const std::string& propertyName)
{
    // Lives on the stack, so responders must not keep a pointer to it after their call returns.
    const PropertyChangedEventArgs arguments(propertyName);
    if (IEvent* event = propertyChangedEvent())
        event->fireEvent(this, &arguments);
}

bool loadListFile(
    const std::string& name, std::vector<WString>& keys, std::vector<WString>& values, std::vector<bool>& enabled)
{
    const std::wstring path = _AppServices()->resolveResourcePath(L"data-sources") + L"/" + mb_to_w(name) + L".xml";
    const TVXStringUTF8 file(path);
    Utility::XML::Document document;
    // Returns before the clearing below, so a failed load leaves the caller's vectors as they
    // were.
    if (!document.load(file) || !document.root())
        return false;
    // A file that is only read tells what it left out as every such file does.
    if (const std::string line = Utility::XML::unreadEntitiesLine(
            file.GetUTF8(), {document.mUnreadReferences, document.mUnreadEntities, false});
        !line.empty())
        Platform::log(line);

    keys.clear();
    values.clear();
    Utility::XML::NodeChildren& children = document.root()->mChildren;
    // The children keep track of the position between firstOf and nextOf, so the loop body must
    // not start another such search on them.
    for (const Utility::XML::Node* item = children.firstOf("item"); item; item = children.nextOf("item")) {
        keys.push_back(utf8_to_w(item->mAttributes["key"]));
        values.push_back(utf8_to_w(item->mAttributes["value"]));
        const std::string& flag = item->mAttributes["enabled"];
        // Any other text counts as enabled, even "False", since the comparison is case-sensitive.
        enabled.push_back(flag != "false" && flag != "no" && flag != "0");
    }
    return true;
}

} // namespace Tavon::Ardenix::DataBinding
