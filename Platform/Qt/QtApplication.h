#pragma once

class QApplication;

namespace Tavon::Ardenix::Platform {

/// The host's application object or, if it has none, one that is made now. Call it before anything that needs fonts,
/// screens, widgets or the run loop.
QApplication& qtApplication();

/// Takes apart the application object that qtApplication() made, once nothing of Qt's shows or waits any more: the
/// windows that were let go, then the application, which ends the web engine. Answers whether it did.
bool endApplicationIfUnused();

/// Whether no event loop runs and no handler of Qt's is under way, so that what was let go may be deleted at once.
bool isOutsideAllHandlers();

} // namespace Tavon::Ardenix::Platform
