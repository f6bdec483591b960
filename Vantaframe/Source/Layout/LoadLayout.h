// The node of a UI file that is loaded beside the layout, such as a pop-up colour window. It owns the file's object.
#pragma once

#include "Vantaframe/Source/Layout/LayoutObject.h"

namespace Tavon::Ardenix::Framework {

class LoadLayout final : public LayoutObject {
public:
    explicit LoadLayout(Object* object);
    ~LoadLayout() override;

    IFrameworkObject* getFrameworkObject() const override;

    /// Whether both the node and its object are visible.
    bool isOpen() const;
    void open();
    /// Does nothing unless isOpen().
    void close();

private:
    BuiltObject<Object> mpObject;
};

} // namespace Tavon::Ardenix::Framework
