// What the gallery's palettes and docks show, and what of it their windows cut, for the tests of their sizes.
#pragma once

#include "Platform/Views/Controls/ScrollView.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"

#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tavon::Ardenix::Testing {

/// The views of the window, and their frames in its own coordinates, but not those that a scroll view may move.
inline void forEachShownView(
    const Platform::View& view, const std::function<void(const Platform::View&, Platform::Rect)>& see)
{
    for (const auto& subview : view.subviews()) {
        if (subview->isHiddenOrHasHiddenAncestor())
            continue;
        see(*subview, subview->convertRectToView(subview->bounds(), nullptr));
        if (!dynamic_cast<const Platform::ScrollView*>(subview.get()))
            forEachShownView(*subview, see);
    }
}

/// Every shown palette, floating or docked, bars and the host's own palette too.
inline std::vector<Framework::Cocoa::Palette*> shownPalettes()
{
    std::vector<Framework::Cocoa::Palette*> palettes;
    for (Framework::IFrameworkObject* object : Framework::ItemFactory::instance()->topLevelObjects()) {
        auto* palette = dynamic_cast<Framework::Cocoa::Palette*>(object);
        if (palette && palette->window() && palette->window()->isVisible())
            palettes.push_back(palette);
    }
    return palettes;
}

/// Each view of the palette that its window cuts, by its kind and where it lies.
inline std::vector<std::string> viewsCutByTheirPalette(Framework::Cocoa::Palette& palette)
{
    std::vector<std::string> cut;
    const auto& window = dynamic_cast<TAPalette&>(*palette.window());
    const Platform::View& frameView = window.nonClientView();
    const Platform::Rect inside = frameView.convertRectToView(frameView.bounds(), nullptr);
    forEachShownView(frameView, [&](const Platform::View& view, Platform::Rect frame) {
        if (frame.isEmpty()
            || (frame.minX() >= inside.minX() - 0.5 && frame.maxX() <= inside.maxX() + 0.5
                && frame.minY() >= inside.minY() - 0.5 && frame.maxY() <= inside.maxY() + 0.5))
            return;
        std::ostringstream line;
        line << typeid(view).name() << " at " << frame.x() << " " << frame.y() << " " << frame.width() << " x "
             << frame.height() << " in the palette of " << window.frame().width() << " x " << window.frame().height()
             << " at " << window.frame().x() << " " << window.frame().y();
        cut.push_back(line.str());
    });
    return cut;
}

/// The user narrows and lowers a floating palette by its corner as far as it goes.
inline void narrowAsFarAsItGoes(User& user, Framework::Cocoa::Palette& palette)
{
    auto& window = dynamic_cast<TAPalette&>(*palette.window());
    const Platform::Rect before = window.frame();
    const Spot corner(window.nonClientView(), {before.width() - 2, before.height() - 2});
    user.drag(corner, corner.movedBy(-before.width(), before.height()));
}

} // namespace Tavon::Ardenix::Testing
