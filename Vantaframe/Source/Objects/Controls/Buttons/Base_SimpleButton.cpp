#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;

namespace {

constexpr int kMinimumHeightWithoutCaption = 23;

/// The number that the text begins with, held within the range of a short; 0 if there is none.
short leadingNumberOf(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    short number = 0;
    stream >> number;
    return number;
}

} // namespace

SimpleButton::SimpleButton(IFrameworkObject* parent)
    : Object(parent)
{
}

void SimpleButton::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    mCommand = valueOf(attributes, "command");
    if (const std::string& id = valueOf(attributes, "command-id"); mCommand.empty() && !id.empty())
        mCommandId = leadingNumberOf(id);
    mOnClick.set(valueOf(attributes, "onClick"));
}

void SimpleButton::create()
{
    Object::create();
    if (!mOnClick.get().empty() && !_AppServices()->connectEvent(mOnClick.get(), &mClickEvent))
        mClickCommand = mOnClick;
}

void SimpleButton::postCreate()
{
    const auto alive = livenessToken();
    Object::postCreate();
    if (alive && !caption().empty())
        setCaption(caption());
}

void SimpleButton::onClick()
{
    if (!isEnabled())
        return;

    // The user has asked for the command, so it runs even if a listener has deleted the button by then.
    const std::string command = mClickCommand.get();
    const auto alive = livenessToken();
    updateDataSource();
    // The view flipped its state on the click; the source holds what is chosen, also when it did not change.
    if (const DataBinding::IDataSource* source = alive ? getDataSource() : nullptr;
        typedSource<short>(source) || typedSource<TVXStringUTF8>(source) || typedSource<bool>(source))
        setToggled(isPressedBy(source));
    if (alive) {
        const Utility::Rect rect = getGlobalRect();
        const ButtonArguments arguments(nullptr, rect.x, rect.y);
        mClickEvent.fireEvent(this, &arguments);
    }
    if (!command.empty())
        _AppServices()->executeCommand(command, {});
}

void SimpleButton::updateDataSource()
{
    DataBinding::IDataSource* source = getDataSource();
    if (auto* number = typedSource<short>(source))
        *number = mCommandId;
    else if (auto* text = typedSource<TVXStringUTF8>(source))
        *text = TVXStringUTF8(mCommand);
    else if (auto* flag = typedSource<bool>(source))
        *flag = mCommandId == kNoCommandId ? isToggled() : mCommandId != 0;
}

void SimpleButton::onSourceChanged(const DataBinding::IDataSource* source)
{
    setToggled(isPressedBy(source));
}

bool SimpleButton::isPressedBy(const DataBinding::IDataSource* source) const
{
    if (const auto* number = typedSource<short>(source))
        return mCommandId != kNoCommandId && *number == mCommandId;
    if (const auto* text = typedSource<TVXStringUTF8>(source))
        return !mCommand.empty() && *text == TVXStringUTF8(mCommand);
    if (const auto* flag = typedSource<bool>(source))
        return *flag == (mCommandId != 0);
    return false;
}

bool SimpleButton::adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum)
{
    if (caption().empty()) {
        minimum = {0, kMinimumHeightWithoutCaption};
        maximum = {Utility::kNotSet, Utility::kNotSet};
        return true;
    }
    if (!mAutoSize.getValue())
        return false;

    minimum.width = std::max(mWidth.minimum(), measureCaption().width) + orZero(mSpacing.width);
    if (!mTextStyle.getValue().has(Utility::TextAlignment::kFit))
        maximum.width = minimum.width;
    return true;
}

} // namespace Tavon::Ardenix::Framework
