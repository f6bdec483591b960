// Keeps a marker for each light of the lighting text, and turns presses, drags and keys into operations of the model.
#pragma once

#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAApplyLightingView.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_ApplyLighting.h"

namespace Tavon::Ardenix {

class TAApplyLightingViewController : public Platform::ViewController,
                                      public ControllerOf<Framework::ApplyLighting>,
                                      public TAApplyLightingViewDelegate {
public:
    using ControllerOf::ControllerOf;

    void updateImage(const Platform::Image& image);
    /// Lenient, unlike the model: a short record is skipped and a bad number is 0. A light keeps its marker for as
    /// long as it keeps its id, and a new one is selected.
    void setupElementsFromString(const Platform::String& text);
    void selectControl(int id);

    bool customMouseDown(const Platform::Event& event) override;
    bool customMouseDragged(const Platform::Event& event) override;
    bool customMouseUp(const Platform::Event& event) override;
    bool customKeyDown(const Platform::Event& event) override;

private:
    using Marker = std::shared_ptr<TAApplyLightingElementView>;
    enum class Gesture { None, Drag, Rotation };

    void loadView() override { setView(mPreview); }
    /// A copy, which stays valid while the model is called.
    std::vector<Marker> markers() const;
    Marker markerWithId(int id) const;
    Marker showLight(const std::vector<Platform::String>& fields);
    /// Null leaves no marker shown as selected.
    void select(const Marker& marker);
    Platform::Rect imageRect() const;
    void dragSelectedTo(Platform::Point point);

    std::shared_ptr<TAApplyLightingView> mPreview = std::make_shared<TAApplyLightingView>();
    /// The last one selected, which may have been removed since.
    Marker mSelected;
    Gesture mGesture = Gesture::None;
    Platform::Size mImageSize;
};

} // namespace Tavon::Ardenix
