#pragma once

#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Example {

/// The least that controls need to be seen and clicked: a parent with a window, which hears the broadcasts. Whoever
/// makes one owns it, and destroys it before the framework ends.
class PlainWindow final : public Framework::Object, public Framework::Cocoa::ICocoaObject {
public:
    static constexpr Platform::Rect kFrame{100, 100, 480, 400};

    explicit PlainWindow(Platform::Size size = kFrame.size);
    ~PlainWindow() override;

    /// Lays out the children and all that is in them, and shows the window. A child that has no place goes below the
    /// one before it, and one that has no size gets the size it prefers.
    void open();

    /// Takes over a top-level object that has been built already.
    void adopt(IFrameworkObject& object);
    void removeChild(IFrameworkObject* child) override;

    const ICocoaObject* asCocoaObject() const override { return this; }
    Platform::Window* window() const override { return mWindow.get(); }
    Platform::View* superview() const override { return nullptr; }
    Platform::View* view() const override { return mWindow->contentView().get(); }
    Platform::View* containerView() const override { return view(); }
    void removeSelf() override {}

private:
    std::shared_ptr<Platform::Window> mWindow;
};

} // namespace Tavon::Ardenix::Example
