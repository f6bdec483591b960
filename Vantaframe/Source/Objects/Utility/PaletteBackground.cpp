/*
 * Parses the element's colour into one variable shared by the whole program, so the last element
 * with a colour decides what GetBackgroundColor() returns.
 */
#include "Vantaframe/Source/Objects/Utility/PaletteBackground.h"

#include "Vantaframe/Source/ObjectCreator.h"

#include <locale>
#include <sstream>

namespace Tavon::Ardenix::Framework {

namespace {

const ObjectCreator<PaletteBackground> sCreator{"palette-background"};

unsigned int sBackgroundColor = 0xFFB9B9B9;

} // namespace

void PaletteBackground::initializeAttributes(AttributeMap& attributes)
{
    const auto& text = attributes["color"];
    if (text.empty())
        return;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // "FF102030" is read as 0xFF102030; text that is no hexadecimal number leaves 0.
    sBackgroundColor = 0;
    stream >> std::hex >> sBackgroundColor;
}

unsigned int GetBackgroundColor()
{
    return sBackgroundColor;
}

} // namespace Tavon::Ardenix::Framework
