// What the layout's source files share: their questions to the host, and the forms of attribute texts.
#pragma once

#include "DataBinding/Client/TypedDataSource.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/Units.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <optional>

namespace Tavon::Ardenix::Framework::LayoutSupport {

/// The host's source of that name and type, or null. The host is told that it need not have one.
template <class T>
DataBinding::TypedDataSource<T>* optionalSource(const std::string& name)
{
    return DataBinding::typedSource<T>(_AppServices()->getDataSource(name, true));
}

/// A text of the category "LayoutsData".
std::wstring layoutsData(const std::wstring& key);
/// The size of the buttons in custom palettes, or null.
DataBinding::TypedDataSource<int>* customPaletteIconSize();

/// The full path of a file in the host's "Framework" folder; empty when there is none, and, with a line, when it lies
/// outside the UI folders and the user's folder.
TVXStringUTF8 frameworkFile(const std::string& path);
/// The host's file of the custom palettes' element of that name ("panel", "button"), as frameworkFile() finds it.
TVXStringUTF8 customPaletteFile(const std::string& name);

/// The visible frames of the screens there are now, in the form that a named layout keeps them in: a layout saved on
/// other screens may have palettes over the docks and the menu bars of these, where the painter put none.
std::string screensText();

/// Has the host fit its documents into the room that the palettes leave.
void tellHostLayoutChanged();
/// Has the docks place themselves again.
void broadcastResizeComplete();

/// Nothing for a text that is no T.
template <class T>
std::optional<T> parse(const std::string& text)
{
    try {
        return TavPref::FromString<T>(utf8_to_w(text));
    } catch (const TavPref::Detail::BadConversion&) {
        return std::nullopt;
    }
}

template <class T>
std::string toText(const T& value)
{
    return w_to_utf8(TavPref::ToString(value));
}

/// The general conversion writes nothing for a length.
inline std::string toText(const Utility::UnitValue<int>& length)
{
    return w_to_utf8(length.toString());
}

inline const char* booleanText(bool value)
{
    return value ? "true" : "false";
}

/// "value:" and the number.
std::string lengthText(int pixels);

/// What the "visible" of the attributes says; visible when it says nothing.
ObjectVisibility visibilityIn(const AttributeMap& attributes);

inline ObjectVisibility openOrClosed(bool open)
{
    return open ? ObjectVisibility::Visible : ObjectVisibility::Invisible;
}

/// Does nothing for null.
void showOrHide(IFrameworkObject* object, bool show);

/// Deletes an object that was taken out of its parent and never given another.
void deleteIfDetached(IFrameworkObject* object);

/// Gives the palette the looks of one that holds tab groups.
void setPanelPaletteAttributes(AttributeMap& palette);

template <class Range, class Value>
bool contains(const Range& range, const Value& value)
{
    return std::ranges::find(range, value) != range.end();
}

} // namespace Tavon::Ardenix::Framework::LayoutSupport
