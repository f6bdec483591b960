// Under X11, translucency needs a compositor. Without one, all that a window can do is take on a shape.
#pragma once

#include <QImage>
#include <QRegion>

namespace Tavon::Ardenix::Platform {

bool isCompositorRunning();

/// The pixels that are not wholly transparent. It is never empty, since an empty mask means no mask.
QRegion regionCoveredBy(const QImage& image);

} // namespace Tavon::Ardenix::Platform
