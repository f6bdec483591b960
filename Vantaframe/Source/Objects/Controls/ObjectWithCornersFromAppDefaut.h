// The base of the objects whose corners are rounded by the application-wide "corner-radius".
#pragma once

#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class ObjectWithCornersFromAppDefaut : public Object {
public:
    explicit ObjectWithCornersFromAppDefaut(IFrameworkObject* parent);

    /// As it was when the object was constructed.
    float appCornerRadius() const { return mAppCornerRadius; }

private:
    const float mAppCornerRadius;
};

} // namespace Tavon::Ardenix::Framework
