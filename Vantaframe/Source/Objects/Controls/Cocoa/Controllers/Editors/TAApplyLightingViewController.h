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
    /// A light as the preview shows it: its middle, counted from the preview's bottom left, and its turn.
    struct LightDescription {
        Platform::Point center;
        double angle;
        Platform::Color color;
        int itemId;
    };

    using ControllerOf::ControllerOf;

    void updateImage(const Platform::Image& image);
    /// Lenient, unlike the model: a short record is skipped and a bad number is 0. A light keeps its marker for as
    /// long as it keeps its id, and a new one is selected.
    void setupElementsFromString(const Platform::String& text);
    void selectControl(int id);

    /// The last one selected, which may have been removed since.
    const std::shared_ptr<TAApplyLightingElementView>& selectedElementView() const { return mSelectedElementView; }

    bool customMouseDown(const Platform::Event& event) override;
    bool customMouseDragged(const Platform::Event& event) override;
    bool customMouseUp(const Platform::Event& event) override;
    bool customKeyDown(const Platform::Event& event) override;

private:
    using Marker = std::shared_ptr<TAApplyLightingElementView>;

    void loadView() override { setView(mPreview); }
    /// A copy, which stays valid while the model is called.
    std::vector<Marker> markers() const;
    Marker markerWithId(int id) const;
    LightDescription describe(const std::vector<Platform::String>& fields) const;
    Marker addElementFromDictionary(const LightDescription& light);
    /// Null leaves no marker shown as selected.
    void select(const Marker& marker);
    Platform::Rect imageRect() const;
    void dragSelectedTo(Platform::Point point);

    // The model's operations, which take points with y down from the preview's top.
    void elementDidSelectWithId(int id);
    void elementDidAddWithX(int x, int y);
    void elementDidMoveWithX(int x, int y, int id);
    /// Only the pointer's place (rx, ry) is passed on.
    void elementDidRotateWithX(int x, int y, int rx, int ry, int id);

    std::shared_ptr<TAApplyLightingView> mPreview = std::make_shared<TAApplyLightingView>();
    Marker mSelectedElementView;
    /// The one marker drawn as selected, if any: only it needs to be told when another is selected.
    std::weak_ptr<TAApplyLightingElementView> mShownSelection;
    /// Counts the lists taken. A new marker is reported to the model, whose host may answer with a newer list.
    unsigned mListsTaken = 0;
    bool mIsDragStarted = false;
    bool mIsRotationStarted = false;
    Platform::Size mImageSize;
};

} // namespace Tavon::Ardenix
