// A picture that reports presses, drags and releases, measured from its own top left corner.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_StaticImage.h"

namespace Tavon::Ardenix::Framework {

class MouseEventWithCallerArguments : public MouseEventArguments {
public:
    MouseEventWithCallerArguments(int atX, int atY, int callerIndex)
        : MouseEventArguments(atX, atY)
        , caller(callerIndex)
    {
    }

    /// The control's "src-index".
    int caller;
};

class ActiveImage : public StaticImage, public DataBinding::IEventSender {
public:
    explicit ActiveImage(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;

    // Each fires an event, which may delete the control, and answers true.
    virtual bool MouseDown(int x, int y);
    virtual bool MouseDrag(int x, int y);
    /// Reports the last point, if there was a press or a drag.
    virtual bool MouseUp();

    virtual void onCursorChanged(const DataBinding::IDataSource*) {}
    int getCursor() const { return mCursor.getDataSource() ? mCursor.getValue() : kNoCursor; }

private:
    static constexpr int kNoCursor = -1;

    bool track(DataBinding::Event& event, const MouseEventArguments& arguments);

    DataBinding::EventLeftButtonDown mMouseDownEvent;
    DataBinding::EventDrag mDragEvent;
    DataBinding::Event mMouseUpEvent;
    MouseEventArguments mLastPoint{0, 0};
    bool mIsButtonDown = false;
    DataBinding::Attribute<std::string> mOnMouseDown{"onMouseDown", {}, this};
    DataBinding::Attribute<std::string> mOnDrag{"onDrag", {}, this};
    DataBinding::Attribute<std::string> mOnMouseUp{"onMouseUp", {}, this};
    DataBinding::Attribute<int> mSourceIndex{"src-index", 0, this};
    DataBinding::Attribute<int, ActiveImage> mCursor{
        "cursor-source", kNoCursor, this, this, &ActiveImage::onCursorChanged};
};

} // namespace Tavon::Ardenix::Framework
