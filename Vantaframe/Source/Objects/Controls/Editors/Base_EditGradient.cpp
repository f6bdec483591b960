/*
 * Carries text both ways between the editor and the host: the gradient source's changes arrive at
 * gradientMapUpdated(), and key and mouse actions leave through the message source.
 */
#include "Vantaframe/Source/Objects/Controls/Editors/Base_EditGradient.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::findTypedSource;

EditGradient::EditGradient(IFrameworkObject* parent)
    : Object(parent)
{
}

void EditGradient::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    mGradientMap.bind(
        findTypedSource<std::string>(mGradientMapName.getValue()), this, &EditGradient::gradientMapUpdated, true);
    mMessages.listenTo(findTypedSource<std::string>(mMessagesName.getValue()), false);
}

void EditGradient::sendMouse(std::string message, std::initializer_list<int> numbers)
{
    // OnSliderMoved(2, 40) ends up as "mouse-event|move-slider|2;40;".
    for (const int number : numbers)
        message += std::to_string(number) + ';';
    updateOrNotifyKeyAndMouse(message);
}

void EditGradient::updateOrNotifyKeyAndMouse(const std::string& message)
{
    auto* source = DataBinding::typedSource<std::string>(mMessages.getDataSource());
    // Without a source of strings the action is dropped.
    if (!source)
        return;
    // Pressing Delete twice gives the same text twice; the second leaves the value as it is, so it
    // is announced by hand.
    if (source->getValue() == message)
        source->notify(nullptr);
    else
        *source = message;
}

} // namespace Tavon::Ardenix::Framework
