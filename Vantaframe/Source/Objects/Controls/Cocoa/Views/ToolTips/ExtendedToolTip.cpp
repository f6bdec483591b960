/*
 * Shows a popover instead of a plain tool-tip when a view's text contains the style marker.
 * Setting such a text puts a tool-tip rectangle and a tracking area on the view, and setting any
 * other takes them away. When the rectangle asks for its string, it gets either the plain part of
 * the text, or an empty string while the popover opens. The popover closes when the pointer
 * leaves, and is kept for reuse until the text changes.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

#include "DataBinding/Client/DataSourceNames.h"
#include "DataBinding/Client/TypedDataSource.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/ToolTips/TAToolTipPopoverViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/TAToolTipPopover.h"

#include <utility>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr char kMarker[] = "ExtendedTooltipStyle:{";

/// Every control sets its tool-tip while it is made, and most have none.
bool isExtendedText(const String& text)
{
    static const String marker(kMarker);
    return !text.isEmpty() && text.contains(marker);
}

bool areGraphicalToolTipsEnabled()
{
    const auto* source = DataBinding::findTypedSource<bool>(DataBinding::DataSourceNames::kGraphicalTooltipsEnabled);
    // A missing data source counts as disabled, which leads to the plain text.
    return source && source->getValue();
}

} // namespace

/// The tool-tip rectangle and the tracking area that cover the view while it has an extended text. Being the area's
/// owner, this keeps its events apart from those of the view's own areas.
class ExtendedToolTip::Installation final : public Responder {
public:
    explicit Installation(ExtendedToolTip& tip)
        : mTip(tip)
    {
    }

    // Separate from the constructor because weak_from_this() yields a usable owner only once a
    // shared pointer holds this object.
    void install()
    {
        mArea = std::make_shared<TrackingArea>(Rect{},
            TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveInActiveApp | TrackingArea::InVisibleRect,
            weak_from_this());
        mTip.mView.addTrackingArea(mArea);
        mFrameObserver = mTip.mView.observeFrame([this] { coverView(); });
        coverView();
    }

    void uninstall()
    {
        mTip.mView.removeToolTip(mTag);
        mTip.mView.removeTrackingArea(mArea);
    }

    void mouseEntered(const Event&) override {}
    void mouseExited(const Event&) override { mTip.close(); }

private:
    // The tool-tip rectangle has fixed bounds and must be remade at each change of the frame,
    // whereas the tracking area follows the visible rectangle by itself.
    void coverView()
    {
        auto& view = mTip.mView;
        view.removeToolTip(mTag);
        mTag = view.addToolTipRect(view.bounds(), [this](Point) { return mTip.stringForToolTip(); });
    }

    ExtendedToolTip& mTip;
    View::ToolTipTag mTag = 0;
    std::shared_ptr<TrackingArea> mArea;
    Handle mFrameObserver;
};

ExtendedToolTip::ExtendedToolTip(View& view)
    : mView(view)
{
}

ExtendedToolTip::~ExtendedToolTip()
{
    // The view's tool-tip callback reaches this object through the installation, so it has to be
    // removed first. The view must still be usable here.
    if (mInstallation)
        mInstallation->uninstall();
}

bool ExtendedToolTip::setText(const String& text)
{
    const bool isExtended = isExtendedText(text);
    // Setting the same extended text again leaves an open popover undisturbed.
    if (isExtended && text == mCustomToolTip)
        return true;

    mCustomToolTip = isExtended ? text : String();
    if (isExtended && !mInstallation) {
        mInstallation = std::make_shared<Installation>(*this);
        mInstallation->install();
    } else if (!isExtended && mInstallation) {
        // The member is cleared at once, while the temporary keeps the installation alive until
        // uninstall() returns.
        std::exchange(mInstallation, nullptr)->uninstall();
    }

    // A popover that is showing must not go on with the old picture and text.
    const bool wasShown = mPopover && mPopover->isShown() && !mPopover->isClosing();
    // The controller receives its text when it is constructed, so a new text needs a new popover,
    // which showPopover() makes on demand.
    mPopover.reset();
    if (isExtended && wasShown)
        showPopover();
    return isExtended;
}

String ExtendedToolTip::stringForToolTip()
{
    if (mCustomToolTip.isEmpty() || !areGraphicalToolTipsEnabled())
        return TAToolTipPopoverViewController::stringInsideLastBracketsFromString(mCustomToolTip);
    showPopover();
    return {};
}

void ExtendedToolTip::close()
{
    if (mPopover)
        mPopover->close();
}

void ExtendedToolTip::showPopover()
{
    auto* superview = mView.superview();
    if (!superview)
        return;
    if (!mPopover) {
        mPopover = std::make_unique<TAToolTipPopover>();
        mPopover->setContentViewController(std::make_shared<TAToolTipPopoverViewController>(mCustomToolTip));
    }
    // A frame is in the superview's coordinates, which is why the popover is placed relative to
    // the superview and is not shown without one.
    auto anchor = mView.frame();
    if (mAnchorWidth)
        anchor.size.width = mAnchorWidth();
    mPopover->showRelativeToRect(anchor, *superview, RectEdge::MinY);
}

} // namespace Tavon::Ardenix
