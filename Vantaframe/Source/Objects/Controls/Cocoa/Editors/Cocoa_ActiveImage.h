// The "active-image" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TAActiveImageController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class ActiveImage final : public CallAdapter<Framework::ActiveImage, TAActiveImage, TAActiveImageController> {
public:
    using CallAdapter::CallAdapter;

    void imageUpdated() override;
    /// Publishes the rectangle once more when the layout has settled.
    void postMoveAndSize(int x, int y, int width, int height) override;
    void onCursorChanged(const DataBinding::IDataSource* source) override;

private:
    void initializeControl() override;

    Platform::Handle mPostMoveTimer;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
