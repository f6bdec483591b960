// Qt's keys and modifiers as the layer's, and back.
#pragma once

#include "Platform/Views/Event.h"

#include <QKeyEvent>

#include <memory>

namespace Tavon::Ardenix::Platform {

ModifierFlags fromQtModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers toQtModifiers(ModifierFlags flags);

/// The key that gives a character, which may be one of KeyCharacter.
Qt::Key toQtKey(char16_t character);

/// Everything but the window, the location and the time. A modifier key gives FlagsChanged.
Event fromQtKeyEvent(const QKeyEvent& event);
/// For handing a KeyDown or a KeyUp to a widget.
std::unique_ptr<QKeyEvent> toQtKeyEvent(const Event& event);

} // namespace Tavon::Ardenix::Platform
