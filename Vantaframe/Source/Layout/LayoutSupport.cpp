/*
 * Puts the layout code's questions to the host through _AppServices() and turns values into
 * attribute texts and back, keeping no state of its own between calls.
 */
#include "Vantaframe/Source/Layout/LayoutSupport.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/Units.h"

namespace Tavon::Ardenix::Framework::LayoutSupport {

std::wstring layoutsData(const std::wstring& key)
{
    return _AppServices()->stringTable()->getString(L"LayoutsData", key);
}

DataBinding::TypedDataSource<int>* customPaletteIconSize()
{
    // The string table gives only the name of the source, which the host is then asked for.
    return optionalSource<int>(w_to_utf8(layoutsData(L"CustomPalettesIconSizeDatasource")));
}

TVXStringUTF8 frameworkFile(const std::string& path)
{
    NamedFile file = findResource("Framework/", path);
    // The reader has told of a file that is missing, with the layout's name.
    if (!file && !file.isMissing()) {
        Platform::log("The layout names the file \"" + path + "\", which is not read: " + file.refusal + ".");
    }
    // Missing and refused files both come back empty, so callers cannot tell them apart.
    return file ? file.path : TVXStringUTF8();
}

TVXStringUTF8 customPaletteFile(const std::string& name)
{
    return frameworkFile("Palettes/Custom/" + name + ".xml");
}

void tellHostLayoutChanged()
{
    _AppServices()->layoutChanged(true);
}

void broadcastResizeComplete()
{
    ItemFactory::instance()->notify(Messages::kMainFrame_ResizeComplete);
}

std::string lengthText(int pixels)
{
    // The wrapping picks the toText() overload for lengths; a bare int would go to the general
    // template.
    return toText(Utility::UnitValue<int>(pixels));
}

ObjectVisibility visibilityIn(const AttributeMap& attributes)
{
    // Unlike parse(), this catches no BadConversion, so one that is thrown reaches the caller.
    return TavPref::FromString<ObjectVisibility>(utf8_to_w(valueOf(attributes, "visible")));
}

void showOrHide(IFrameworkObject* object, bool show)
{
    if (!object)
        return;
    if (show)
        object->show();
    else
        object->hide();
}

void deleteIfDetached(IFrameworkObject* object)
{
    // An object with a parent is left alone; after a delete the caller's pointer dangles.
    if (object && !object->getParentPtr())
        delete object;
}

void setPanelPaletteAttributes(AttributeMap& palette)
{
    // Overwrites these three entries and leaves the palette's others as they were.
    palette["flow"] = "auto";
    palette["auto-size"] = "true";
    palette["style"] = "border:none; caption:false; close:true; resize:false; tool:true; moveable:true;";
}

} // namespace Tavon::Ardenix::Framework::LayoutSupport
