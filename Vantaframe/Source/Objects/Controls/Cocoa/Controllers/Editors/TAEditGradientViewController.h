// Builds the gradient editor's markers from the host's gradient map, and reports what the user does with them. It never
// changes a stop on its own.
#pragma once

#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAEditGradientView.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_EditGradient.h"

namespace Tavon::Ardenix {

class TAEditGradientViewController : public Platform::ViewController,
                                     public ControllerOf<Framework::EditGradient>,
                                     public TAEditGradientViewDelegate {
public:
    using ControllerOf::ControllerOf;

    /// "strip colours|stop positions|stop colours|selected stop|selected top marker", with ";" after each entry of
    /// the three lists. A text of fewer parts changes nothing.
    void updateGradientMapFromString(const Platform::String& text);

    bool customMouseDown(const Platform::Event& event) override;
    bool customMouseDragged(const Platform::Event& event) override;
    bool customMouseUp(const Platform::Event& event) override;
    bool customKeyDown(const Platform::Event& event) override;
    bool resignFirstResponder() override { return true; }

    /// The last ones that a map has named, which may have been removed since.
    const std::shared_ptr<TAEditGradientBottomElementView>& selectedBottomElementView() const
    {
        return mSelectedBottomElement;
    }
    const std::shared_ptr<TAEditGradientTopElementView>& selectedTopElementView() const { return mSelectedTopElement; }

private:
    using Stop = TAEditGradientBottomElementView;

    void loadView() override;
    void layOutRows(Platform::Size size);
    void updateStops(const std::vector<Platform::String>& positions, const std::vector<Platform::String>& colors);
    void addBottomElementToPosition(double position, const Platform::Color& color);
    void selectStop(long long index);
    void reloadTopElements(long long selectedIndex);
    void addTopElementToPosition(double midpoint);
    bool hasMovableSelection() const { return mSelectedBottomElement && !mSelectedBottomElement->isDefault(); }

    std::shared_ptr<Platform::View> mBottomView = std::make_shared<Platform::View>();
    std::shared_ptr<Platform::View> mTopView = std::make_shared<Platform::View>();
    std::shared_ptr<TAEditGradientCenterView> mCenterView = std::make_shared<TAEditGradientCenterView>();
    Platform::Handle mFrameObserver;
    /// In the order of the host's list.
    std::vector<std::shared_ptr<Stop>> mStops;
    /// From left to right.
    std::vector<std::shared_ptr<TAEditGradientTopElementView>> mTopElements;
    std::shared_ptr<Stop> mSelectedBottomElement;
    std::shared_ptr<TAEditGradientTopElementView> mSelectedTopElement;
    bool mIsDragStarted = false;
};

} // namespace Tavon::Ardenix
