/*
 * Listens to five host texts, the selection and four curve lines, and reports picks and drags back
 * as events. The attributes give the source names, and all five bindings end in the same
 * onSourceChanged(), so a handler must compare the source to learn which entry changed.
 */
#include "Vantaframe/Source/Objects/Controls/Editors/Base_RGBCurve.h"

#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Editors/BindFunction.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTokenizer.h"

namespace Tavon::Ardenix::Framework {

namespace {
// In the order of Setting, since one index serves both this array and mEntries.
constexpr std::array<const char*, RGBCurve::kSettingCount> kSettingNames{
    "color_select", "red_line", "green_line", "blue_line", "gray_line"};
}

RGBCurve::RGBCurve(IFrameworkObject* parent)
    : Object(parent)
{
}

void RGBCurve::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    FormatterObject::initializeAttributes(attributes);
    for (std::size_t setting = 0; setting < mEntries.size(); ++setting)
        initDataSource(valueOf(attributes, kSettingNames[setting]), mEntries[setting]);
    BindFunction(mOnPickCurveLine, mPickEvent);
    BindFunction(mOnMouseDrag, mDragEvent);
}

void RGBCurve::initDataSource(const std::string& text, Entry& entry)
{
    // From "data-source:curve.red;" the name is "curve.red". A text without that prefix leaves the
    // entry unbound.
    if (Utility::String::Tokenizer<char>::getToken(text, "data-source:", ';', entry.name))
        entry.listener.bind(
            DataBinding::findTypedSource<std::string>(entry.name), this, &RGBCurve::onSourceChanged, true);
}

void RGBCurve::create()
{
    FormatterObject::create(*this);
    Object::create();
}

void RGBCurve::PickCurveLine(int x, int y)
{
    // Lives on the stack, so a responder must copy what it wants to keep.
    const MouseEventArguments arguments(x, y);
    mPickEvent.fireEvent(this, &arguments);
}

void RGBCurve::OnMouseDrag(int x, int y)
{
    const MouseEventArguments arguments(x, y);
    mDragEvent.fireEvent(this, &arguments);
}

} // namespace Tavon::Ardenix::Framework
