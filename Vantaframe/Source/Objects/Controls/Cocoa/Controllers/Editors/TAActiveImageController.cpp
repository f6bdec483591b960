/*
 * Asks the model where the picture lies within its view, and turns mouse points of the view into
 * points of the picture. Presses and drags go through report(), which gets the origin from
 * activeImageRect(); a release carries no point and goes straight to the model.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TAActiveImageController.h"

#include <cmath>

namespace Tavon::Ardenix {

Platform::Rect TAActiveImageController::activeImageRect(const Platform::ImageView& view) const
{
    float x = 0, y = 0, width = 0, height = 0;
    if (const auto* model = adapter()) {
        const Platform::Size size = view.image().size();
        // The size comes first, because the position is worked out from it.
        model->calculateImageSize(static_cast<int>(size.width), static_cast<int>(size.height), width, height);
        model->calculateImagePosition(x, y, width, height);
    }
    return {x, y, width, height};
}

void TAActiveImageController::report(
    bool (Framework::ActiveImage::*operation)(int, int), const Platform::ImageView& view, Platform::Point point)
{
    // Flips y to count from the top. In a view 100 high, (12.6, 30.2) becomes (12, 69); with the
    // picture at (10, 20) the model gets (2, 49).
    const Platform::Point fromTopLeft(std::trunc(point.x), std::trunc(view.frame().height() - point.y));
    const Platform::Point inPicture = fromTopLeft - activeImageRect(view).origin;
    if (auto* model = adapter())
        (model->*operation)(static_cast<int>(inPicture.x), static_cast<int>(inPicture.y));
}

void TAActiveImageController::activeImageDidMouseUpAtPoint(const Platform::ImageView&, Platform::Point)
{
    if (auto* model = adapter())
        model->MouseUp();
}

} // namespace Tavon::Ardenix
