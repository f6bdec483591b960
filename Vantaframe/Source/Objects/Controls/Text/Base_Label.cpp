/*
 * Shows a caption, and passes the pointer and clicks on to the parent and to the actions that the
 * element names. Setup runs from initializeAttributes through create to postCreate, which connects
 * the click and starts listening to the action source. onClick then works through the parent, the
 * externs, the action source, the click event and the command, in that order. The measuring
 * methods fit the font or the size limits to the caption.
 */
#include "Vantaframe/Source/Objects/Controls/Text/Base_Label.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Utility/ExternObject.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;
using Utility::TextAlignment;

namespace {
constexpr float kFontSizePerHeight = 0.8f;
constexpr float kFontSizePerCharacterWidth = 1.75f;
} // namespace

Label::Label(IFrameworkObject* parent)
    : Object(parent)
{
    mTextStyle = TextAlignment(TextAlignment::kLeft | TextAlignment::kEllipsis);
}

void Label::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    setTraitsFromString(mb_to_w(valueOf(attributes, "color")));
    // Kept before chooseBestFontSize changes the font. Each later fit starts from this size and
    // not from the last result, so text that has shrunk can grow again when there is more room.
    mLargestFontSize = getFontSize();
    FormatterObject::initializeAttributes(attributes);
}

void Label::create()
{
    FormatterObject::create(*this);
    Object::create();
    if (const std::string& name = mOnClick.getValue();
        !name.empty() && !_AppServices()->connectEvent(name, &mClickEvent))
        mClickCommand = name;
}

void Label::create(const std::wstring& caption, const Utility::Rect& rect)
{
    mCaption = caption;
    mX = rect.x;
    mY = rect.y;
    mWidth = rect.width;
    mHeight = rect.height;
    create();
}

void Label::postCreate()
{
    const auto alive = livenessToken();
    Object::postCreate();
    if (alive && !mActionSourceName.getValue().empty())
        mActionListener.listenTo(_AppServices()->getDataSource(mActionSourceName.getValue(), false), true);
}

void Label::onSourceChanged(const DataBinding::IDataSource* source)
{
    // The action source's changes arrive here as well. This test lets a text in it replace the
    // caption, while the bool or short that writeActionSource sets leaves the caption alone.
    if (typedSource<std::wstring>(source))
        setCaption(represent(source, nullptr));
}

void Label::onClick()
{
    if (!isEnabled())
        return;

    // The user has asked for the command, so it runs even if the label has been deleted by then.
    const std::string command = mClickCommand;
    const auto alive = livenessToken();
    if (!getCaption().empty())
        notifyParent(getParentPtr(), &MouseResponder::notify_onMouseClick);

    // The answer is kept in a local variable because the label may be gone at the end, and the
    // externs that were suspended here must still be resumed.
    const bool delaysExtern = alive && !mExternDelay.getValue().empty();
    if (delaysExtern)
        ExternObject::suspendExtern(mExternDelay.getValue());
    if (alive && (mExternTriggers & kExternOnActivate))
        applyExtern();
    // Every step may run code that deletes the label, so the token is tested again before each one
    // that uses members.
    if (alive)
        writeActionSource();
    if (alive)
        mClickEvent.fireEvent(this, nullptr);
    if (!command.empty())
        _AppServices()->executeCommand(command, {});
    if (delaysExtern)
        ExternObject::resumeExterns();
}

void Label::writeActionSource()
{
    DataBinding::IDataSource* source = mActionListener.getDataSource();
    if (auto* flag = typedSource<bool>(source))
        *flag = !flag->getValue();
    else if (auto* choice = typedSource<short>(source))
        *choice = mDispatchIndex.getValue();
}

void Label::onMouseLeave()
{
    // A label that was disabled under the pointer must not look hovered when it is enabled again.
    if (!isEnabled())
        mHoverState = HoverState::None;
    // A disabled label reports nothing, so the parent gets no chance to reset the hover state
    // through notify_onMouseLeave. That is why it is cleared directly above.
    report(&MouseResponder::notify_onMouseLeave);
}

void Label::report(Notification notification)
{
    // onClick does not pass through here, so "static" silences the hover and button reports but
    // not the click.
    if (isEnabled() && !mStatic.getValue())
        notifyParent(getParentPtr(), notification);
}

void Label::setHoverState(HoverState state)
{
    mHoverState = state;
    invalidate();
}

void Label::chooseBestFontSize(float width, float height)
{
    // Takes the smallest of three limits: the height, the original font size and the width per
    // character. A rect of 100 by 20 with 25 characters allows 16 by height and 100 * 1.75 / 25 =
    // 7 by width, so 7 is used. An empty caption skips the width, which would divide by zero.
    float size = std::min(height * kFontSizePerHeight, mLargestFontSize);
    if (const std::size_t length = mCaption.getValue().size())
        size = std::min(size, width * kFontSizePerCharacterWidth / static_cast<float>(length));
    setFontStyle(Utility::Math::truncateToInt(size), TextAlignment::kNone);
}

bool Label::validateRect(Utility::Rect& rect)
{
    if (!getTextAlignment().has(TextAlignment::kScale) || !needsRectValidation())
        return Object::validateRect(rect);

    chooseBestFontSize(static_cast<float>(rect.width), static_cast<float>(rect.height));
    // The caption is measured after the font is chosen, since its height depends on the font. A
    // rect with height to spare shrinks to the caption and is centred in the old space; a lower
    // one is left as it is.
    if (const int height = measureCaption().height; rect.height > height) {
        rect.y = grownBy(rect.y, centeringOffset(rect.height, height));
        rect.height = height;
    }
    return true;
}

bool Label::adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum)
{
    const bool sizesToCaption = mAutoSize.getValue() && !getCaption().empty();
    if (sizesToCaption)
        minimum.width = maximum.width = measureCaption().width + orZero(mSpacing.width);

    // Without kWrap the caption need not be measured: wraps then looks at kFit alone, and the 0
    // has no influence.
    const bool growsDownwards = wraps(getTextAlignment().has(TextAlignment::kWrap) ? measureCaption().width : 0);
    if (growsDownwards)
        maximum.height = Utility::kNotSet;
    return sizesToCaption || growsDownwards;
}

bool Label::wraps(int captionWidth) const
{
    const TextAlignment style = getTextAlignment();
    return style.has(TextAlignment::kFit) || (style.has(TextAlignment::kWrap) && mWidth.value() < captionWidth);
}

} // namespace Tavon::Ardenix::Framework
