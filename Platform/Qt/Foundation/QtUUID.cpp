/*
 * Makes random UUIDs as upper-case text with hyphens but no braces.
 */
#include "Platform/Foundation/UUID.h"

#include <QUuid>

namespace Tavon::Ardenix::Platform {

std::string makeUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
}

} // namespace Tavon::Ardenix::Platform
