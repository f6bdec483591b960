// A scratch pad for trying a brush. The host measures the stroke, and sends back dots through the "data-source".
/// A place measured from the top left of the primary screen, and a time in ticks of 1/60 second.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class TabletEventArguments : public DataBinding::IEventArguments {
public:
    TabletEventArguments(double screenX, double screenY, unsigned long ticks)
        : x(screenX)
        , y(screenY)
        , time(ticks)
    {
    }

    double x;
    double y;
    unsigned long time;
};

class BrushTracker : public Object, public DataBinding::IEventSender {
public:
    explicit BrushTracker(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;

    virtual Utility::Rect getGlobalRect() const = 0;
    virtual unsigned int BackgroundColor() const { return 0xFFFFFFFF; }
    /// Looked up once for the whole process.
    virtual const std::wstring& LabelText() const;

    virtual void OnMouseDown(double x, double y, unsigned long time) { fire(mMouseDownEvent, {x, y, time}); }
    virtual void OnMouseDrag(double x, double y, unsigned long time) { fire(mDragEvent, {x, y, time}); }
    virtual void OnMouseUp(double x, double y, unsigned long time) { fire(mMouseUpEvent, {x, y, time}); }

private:
    void fire(DataBinding::Event& event, const TabletEventArguments& arguments) { event.fireEvent(this, &arguments); }

    DataBinding::Attribute<std::string> mOnMouseDown{"onMouseDown", {}, this};
    DataBinding::Attribute<std::string> mOnMouseDrag{"onMouseDrag", {}, this};
    DataBinding::Attribute<std::string> mOnMouseUp{"onMouseUp", {}, this};
    DataBinding::EventLeftButtonDown mMouseDownEvent;
    DataBinding::EventDrag mDragEvent;
    DataBinding::Event mMouseUpEvent;
};

} // namespace Tavon::Ardenix::Framework
