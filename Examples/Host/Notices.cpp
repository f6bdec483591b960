/*
 * Writes an operation and its arguments as one text, such as "moveLibraryItem(a, b)", and passes
 * it to onNotice when that is set.
 */
#include "Examples/Host/Notices.h"

namespace Tavon::Ardenix::Example {

void Notices::notice(std::string_view operation, std::initializer_list<std::string> arguments) const
{
    if (!onNotice)
        return;
    std::string text = std::string(operation) + '(';
    const char* separator = "";
    for (const std::string& argument : arguments) {
        text += separator + argument;
        separator = ", ";
    }
    onNotice(text + ')');
}

} // namespace Tavon::Ardenix::Example
