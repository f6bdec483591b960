// A visit of a view's subviews that the visited views' own code cannot upset. The visit walks the view's list itself;
// the first change made to the list while the visit is under way hands it a copy of the list as it was, which also
// keeps the views that were taken out alive until the visit ends. So a visit costs nothing a subview until something
// changes.
#pragma once

#include "Platform/Views/View.h"

#include <functional>
#include <optional>

namespace Tavon::Ardenix::Platform {

/// The visits under way in all views form one stack: views live on one thread, and each visit on its call stack.
struct View::SubviewPass {
    explicit SubviewPass(View& owner)
        : view(&owner)
        , outer(innermost())
    {
        innermost() = this;
    }

    SubviewPass(const SubviewPass&) = delete;
    SubviewPass& operator=(const SubviewPass&) = delete;

    ~SubviewPass() { innermost() = outer; }

    const Subviews& subviews() const { return before ? *before : view->mSubviews; }

    /// Defined in View.cpp.
    static SubviewPass*& innermost();

    /// Null once the view is destroyed; `before` is set by then.
    View* view;
    SubviewPass* outer;
    /// The subviews as they were when the visit began, once they have changed.
    std::optional<Subviews> before;
};

template <class Visit>
void View::forEachSubview(Visit&& visit)
{
    const SubviewPass pass(*this);
    for (std::size_t index = 0; index < pass.subviews().size(); ++index) {
        View& subview = *pass.subviews()[index];
        if (subview.mSuperview == this)
            std::invoke(visit, subview);
    }
}

} // namespace Tavon::Ardenix::Platform
