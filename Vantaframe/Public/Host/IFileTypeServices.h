#pragma once

#include "Vantaframe/Public/Host/Forward.h"
#include "Vantaframe/Public/Host/FourCharCode.h"

namespace Tavon::Ardenix {

/// Marks files with their type, on systems that keep one.
class IFileTypeServices {
public:
    virtual ~IFileTypeServices() = default;

    /// Called with "TAKS" after a shortcut key set has been written to `path`.
    virtual void setFileType(const TVXStringUTF8& path, FourCharCode type) = 0;
};

} // namespace Tavon::Ardenix
