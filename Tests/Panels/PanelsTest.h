/*
 * Adds to the workspace fixture what the panel and tab group tests share: access to native views,
 * colour attributes for markup, and screen colours to compare them with.
 */
#pragma once

#include "Tests/Support/WorkspaceTest.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Testing {

class PanelsTest : public WorkspaceTest {
protected:
    // Both casts are to references, so an object or view of another type throws std::bad_cast.
    template <class View = Platform::View>
    static View& viewOf(Framework::IFrameworkObject& object)
    {
        return dynamic_cast<View&>(*dynamic_cast<Framework::Cocoa::ICocoaObject&>(object).containerView());
    }

    // Writes the number in decimal after a leading space, so results can be chained.
    static std::string color(const std::string& attribute, unsigned int value)
    {
        return " " + attribute + "=\"" + std::to_string(value) + "\"";
    }

    /// What is on the screen there, as 0xRRGGBB.
    unsigned int colorAt(const Spot& spot) { return pixel(user.pixel(spot)) & 0xFFFFFF; }
};

} // namespace Tavon::Ardenix::Testing
