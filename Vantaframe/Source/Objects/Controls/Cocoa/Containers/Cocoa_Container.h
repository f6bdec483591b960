// The "container" element. It has no view: its children put theirs into that of the nearest ancestor that has one.
#pragma once

#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class Container : public Framework::Container, public ICocoaObject {
public:
    using Framework::Container::Container;

    const ICocoaObject* asCocoaObject() const override { return this; }

    float getIndentPercent() const override { return 1.0f; }
    float getSpacingPercent() const override { return 0.5f; }
    void removeChild(IFrameworkObject* child) override;

    Platform::Window* window() const override;
    Platform::View* superview() const override;
    Platform::View* view() const override { return superview(); }
    Platform::View* containerView() const override { return view(); }
    /// Takes out the views of all its descendants, which stay its descendants.
    void removeSelf() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
