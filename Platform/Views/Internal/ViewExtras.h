// The part of a view that is made when it is first needed.
#pragma once

#include "Platform/Foundation/Property.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

struct View::Extras {
    struct ToolTipRect {
        ToolTipTag tag;
        Rect rect;
        ToolTipProvider provider;
    };

    String toolTip;
    std::vector<ToolTipRect> toolTipRects;
    ToolTipTag lastToolTipTag = 0;
    std::vector<std::shared_ptr<TrackingArea>> trackingAreas;
    std::vector<std::string> draggedTypes;
    Signal<> frameChanged;

    Binding<String> titleBinding;
    Binding<String> toolTipBinding;
    Binding<bool> hiddenBinding;
    Binding<bool> enabledBinding;

    // The visitor must take both Binding<String> and Binding<bool> and return the same type for
    // either, since one return type is deduced from both statements.
    template <typename Visitor>
    auto visit(ViewBinding binding, Visitor visitor)
    {
        // Both operands have the same type, so the conditional yields the member itself and the
        // visitor can change it in place.
        if (binding == ViewBinding::Title || binding == ViewBinding::ToolTip)
            return visitor(binding == ViewBinding::Title ? titleBinding : toolTipBinding);
        return visitor(binding == ViewBinding::Hidden ? hiddenBinding : enabledBinding);
    }
};

} // namespace Tavon::Ardenix::Platform
