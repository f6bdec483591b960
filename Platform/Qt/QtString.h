#pragma once

#include "Platform/Foundation/String.h"

#include <QString>

namespace Tavon::Ardenix::Platform {

// Both copy the units as they are, where Qt's own UTF-16 conversions would drop a byte-order mark.

inline QString toQt(const String& text)
{
    return QStringView(text.units().data(), static_cast<qsizetype>(text.length())).toString();
}

inline String fromQt(const QString& text)
{
    return String(text.toStdU16String());
}

} // namespace Tavon::Ardenix::Platform
