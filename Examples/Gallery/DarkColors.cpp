/*
 * Builds a dark palette from two colours, then overrides the roles that need a shade of their own.
 */
#include "Examples/Gallery/DarkColors.h"

namespace Tavon::Ardenix::Example {

QPalette darkColors()
{
    QPalette colors(QColor(0x4e5258), QColor(0x3c3f44));
    colors.setColor(QPalette::Base, QColor(0x2a2c2f));
    colors.setColor(QPalette::Highlight, QColor(0x4a86c8));
    colors.setColor(QPalette::HighlightedText, Qt::white);
    colors.setColor(QPalette::ToolTipBase, QColor(0x2a2c2f));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText}) {
        // This sets the role in every colour group, so the Disabled shade has to follow it or be
        // overwritten.
        colors.setColor(role, QColor(0xeceef0));
        colors.setColor(QPalette::Disabled, role, QColor(0x8a9098));
    }
    return colors;
}

} // namespace Tavon::Ardenix::Example
