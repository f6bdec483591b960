// Extended tool-tips, "ExtendedTooltipStyle:{path of a picture}{text}". While the host's "graphical-tooltips-enabled"
// source is on they show the picture and the text in a popover, and otherwise the text alone as a plain tip.
//
// A view gains them by its base class:
//
//     class TAButton : public WithExtendedToolTip<Platform::Button>
//
// The popover closes by itself when the pointer leaves or the view is removed. A view calls extendedToolTip().close()
// on any other occasion, such as a press. The helper has a tracking area and a tool-tip rectangle of its own, so the
// view removes its own one by one, never all at once.
#pragma once

#include "Platform/Views/View.h"

#include <functional>
#include <memory>

namespace Tavon::Ardenix {

class TAToolTipPopover;

class ExtendedToolTip {
public:
    /// The view owns the helper.
    explicit ExtendedToolTip(Platform::View& view);
    ExtendedToolTip(const ExtendedToolTip&) = delete;
    ExtendedToolTip& operator=(const ExtendedToolTip&) = delete;
    ~ExtendedToolTip();

    /// Takes an extended text and answers true. Any other text ends the extended tool-tip and is left to the view.
    bool setText(const Platform::String& text);
    /// The whole extended text; empty while there is none.
    const Platform::String& customToolTip() const { return mCustomToolTip; }

    /// Has the popover point at so much of the view's left end, the box of a check box for one, instead of all of it.
    void setAnchorWidth(std::function<double()> width) { mAnchorWidth = std::move(width); }

    /// What happens when a tool-tip is due. Answers the plain tip to show, which is empty if the popover opened.
    Platform::String stringForToolTip();
    /// Fades the popover out.
    void close();

    /// Null until it is first shown.
    TAToolTipPopover* popover() const { return mPopover.get(); }

private:
    class Installation;

    void showPopover();

    Platform::View& mView;
    Platform::String mCustomToolTip;
    std::function<double()> mAnchorWidth;
    std::shared_ptr<Installation> mInstallation;
    std::unique_ptr<TAToolTipPopover> mPopover;
};

template <class BaseView>
class WithExtendedToolTip : public BaseView {
public:
    using BaseView::BaseView;

    ExtendedToolTip& extendedToolTip() { return mExtendedToolTip; }

    void setToolTip(const Platform::String& text) override
    {
        BaseView::setToolTip(mExtendedToolTip.setText(text) ? Platform::String() : text);
    }

    void removeFromSuperview() override
    {
        mExtendedToolTip.close();
        BaseView::removeFromSuperview();
    }

private:
    ExtendedToolTip mExtendedToolTip{*this};
};

} // namespace Tavon::Ardenix
