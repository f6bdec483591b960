// A gradient editor that holds no gradient. It shows the host's "gradient-map" text, and writes each action of the
// user as a message into a second source; the host answers with a new map.
#pragma once

#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class EditGradient : public Object, public DataBinding::IEventSender {
public:
    explicit EditGradient(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;

    virtual void gradientMapUpdated(const DataBinding::IDataSource*) {}

    void OnDeleteButtonDown() { updateOrNotifyKeyAndMouse("keyboard-event|delete-button;"); }
    void OnLeftArrowButtonDown() { updateOrNotifyKeyAndMouse("keyboard-event|left-arrow-button;"); }
    void OnRightArrowButtonDown() { updateOrNotifyKeyAndMouse("keyboard-event|right-arrow-button;"); }
    void OnHomeButtonDown() { updateOrNotifyKeyAndMouse("keyboard-event|home-button;"); }
    void OnEndButtonDown() { updateOrNotifyKeyAndMouse("keyboard-event|end-button;"); }
    void OnTabButtonDown() { updateOrNotifyKeyAndMouse("keyboard-event|tab-button;"); }

    /// A slider is a colour stop, and an indicator lies between two. Positions are in points along the strip.
    void OnSliderSelected(int index) { sendMouse("mouse-event|select-slider|", {index}); }
    void OnSliderMoved(int index, int position) { sendMouse("mouse-event|move-slider|", {index, position}); }
    void OnSliderAdded(int position, bool withOption)
    {
        sendMouse("mouse-event|add-slider|", {position, withOption ? 1 : 0});
    }
    void OnIndicatorSelected(int index) { sendMouse("mouse-event|select-indicator|", {index}); }

protected:
    DataBinding::ReflectBinding<EditGradient> mGradientMap;

private:
    /// Each number is followed by ";".
    void sendMouse(std::string message, std::initializer_list<int> numbers);
    /// A message that repeats the last one reaches the host too.
    void updateOrNotifyKeyAndMouse(const std::string& message);

    DataBinding::Attribute<std::string> mGradientMapName{"gradient-map", {}, this};
    DataBinding::Attribute<std::string> mMessagesName{"on-key-or-mouse-event", {}, this};
    /// Has no handler: it only forgets the source when the host destroys it.
    DataBinding::ReflectBinding<EditGradient> mMessages;
};

} // namespace Tavon::Ardenix::Framework
