#pragma once

class QApplication;

namespace Tavon::Ardenix::Platform {

/// The host's application object or, if it has none, one that is made now and lasts as long as the process. Call it
/// before anything that needs fonts, screens, widgets or the run loop.
QApplication& qtApplication();

} // namespace Tavon::Ardenix::Platform
