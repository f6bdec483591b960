// A bar that shows how much of a task is done.
#pragma once

#include "Platform/Views/Controls/BoundedValue.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

class ProgressIndicator : public View, public BoundedValue {
public:
    explicit ProgressIndicator(const Rect& frame = {});

    void drawRect(const Rect& dirtyRect) override;

private:
    void valueWasSet(bool) override { setNeedsDisplay(); }
};

} // namespace Tavon::Ardenix::Platform
