// The "groupbox" element. The frame is a standard box at the back of the view, beside the grip. It is shaped once, when
// it is made: later changes of the attributes and of the caption do not reach it.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Containers/TAGroupBoxController.h"

namespace Tavon::Ardenix::Platform {
class Box;
}

namespace Tavon::Ardenix::Framework::Cocoa {

class GroupBox final : public CallAdapter<Framework::GroupBox, TAGroupBoxView, TAGroupBoxController> {
public:
    using CallAdapter::CallAdapter;

    using CallAdapter::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override;
    /// Beside the grip and below the title. In a palette, a padding moves it on without making it smaller.
    Utility::Rect getClientRect() const override;

private:
    void initializeControl() override;
    void shapeBox();

    std::shared_ptr<Platform::Box> mBox;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
