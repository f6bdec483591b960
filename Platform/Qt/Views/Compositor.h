// Under X11, others look after our windows: a window manager frames them and a compositor blends them. Without a
// compositor, all that a translucent window can do is take on a shape; without a window manager, a titled window draws
// a caption of its own.
#pragma once

#include <QImage>
#include <QRegion>

namespace Tavon::Ardenix::Platform {

bool isCompositorRunning();
/// True off X11, where the window system frames the windows itself.
bool isWindowManagerRunning();

/// The pixels that are not wholly transparent. It is never empty, since an empty mask means no mask. Of a window that
/// is see-through as a whole (`opacity` below 1), a share of the pixels as large as their opacity is kept, spread
/// evenly, so that what lies beneath shows through, as a line under a dragged image does; in a large picture whole rows
/// are kept rather than single pixels, so that the shape stays within what an X server can take.
QRegion regionCoveredBy(const QImage& image, double opacity = 1);

} // namespace Tavon::Ardenix::Platform
