#pragma once

#include "Tests/Support/WorkspaceTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

namespace Tavon::Ardenix::Testing {

class PalettesTest : public WorkspaceTest {
protected:
    static constexpr char kClosable[] = R"(style="close:true;")";

    /// A palette that is no part of the layout, with the id "p". It is not shown.
    Framework::Cocoa::Palette& loadPalette(const std::string& attributes, const std::string& children = {})
    {
        return load("<palette id=\"p\" " + attributes + ">" + children + "</palette>")
            .get<Framework::Cocoa::Palette>("p");
    }

    static TAPalette& windowOf(Framework::Palette& palette)
    {
        return dynamic_cast<TAPalette&>(*dynamic_cast<Framework::Cocoa::Palette&>(palette).window());
    }

    static TAPalette& windowOf(const std::string& tag) { return windowOf(paletteOf(tag)); }
    /// From the top left corner of the window.
    static Spot spotIn(const TAPalette& window, double x, double y) { return {window.nonClientView(), {x, y}}; }
    static Spot titleBarOf(const std::string& tag) { return spotIn(windowOf(tag), 50, 6); }

    static Utility::Point placeOf(const std::string& tag)
    {
        const Utility::Rect rect = paletteOf(tag).getObjectRect();
        return {rect.x, rect.y};
    }

    /// A screen of 1920 by 1080 with a desktop panel 30 high at its top and one 40 high at its bottom.
    static Platform::Screen screenWithPanels() { return {{0, 0, 1920, 1080}, {0, 40, 1920, 1010}}; }
};

} // namespace Tavon::Ardenix::Testing
