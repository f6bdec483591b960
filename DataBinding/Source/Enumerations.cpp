/*
 * Tells whether a window style asks for a close button, depending on an application setting.
 */
#include "DataBinding/Client/Enumerations.h"

#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Framework {

bool WindowStyle::isClose() const
{
    // Read once, at the first call. When it is false the flag counts the other way round: a style
    // without Close gives true.
    static const bool palettesHaveCloseButton = _AppServices()->getBool("palettes-have-close-button", true);
    return has(Close) == palettesHaveCloseButton;
}

} // namespace Tavon::Ardenix::Framework
