#pragma once

#include "Vantaframe/Public/Host/IAppDefaults.h"
#include "Vantaframe/Public/Host/IColorServices.h"
#include "Vantaframe/Public/Host/ICommandHost.h"
#include "Vantaframe/Public/Host/ICommandServices.h"
#include "Vantaframe/Public/Host/ICursorServices.h"
#include "Vantaframe/Public/Host/ICustomPaletteServices.h"
#include "Vantaframe/Public/Host/IDataSourceRegistry.h"
#include "Vantaframe/Public/Host/IDiagnosticServices.h"
#include "Vantaframe/Public/Host/IDrawingTraitsDefaults.h"
#include "Vantaframe/Public/Host/IEventRegistry.h"
#include "Vantaframe/Public/Host/IFeatureServices.h"
#include "Vantaframe/Public/Host/IFileServices.h"
#include "Vantaframe/Public/Host/IFileTypeServices.h"
#include "Vantaframe/Public/Host/ILayerServices.h"
#include "Vantaframe/Public/Host/ILibraryServices.h"
#include "Vantaframe/Public/Host/IModalServices.h"
#include "Vantaframe/Public/Host/IProductInfo.h"
#include "Vantaframe/Public/Host/IResourceServices.h"
#include "Vantaframe/Public/Host/IScreenServices.h"
#include "Vantaframe/Public/Host/IUserFolders.h"

#include <cstddef>
#include <string>

namespace Tavon::Ardenix {

/// Everything that the framework asks of the application. The host implements it, hands it to CreateUserExperience()
/// and keeps it alive for as long as it uses the library. Every call is made on the main thread.
///
/// The bases are virtual so that a host can implement each service in a class of its own, and derive from them all.
class IAppServices : public virtual IResourceServices,
                     public virtual IProductInfo,
                     public virtual IScreenServices,
                     public virtual IModalServices,
                     public virtual IAppDefaults,
                     public virtual IFileServices,
                     public virtual IUserFolders,
                     public virtual ICommandServices,
                     public virtual ICursorServices,
                     public virtual IFeatureServices,
                     public virtual IDiagnosticServices,
                     public virtual IDataSourceRegistry,
                     public virtual IEventRegistry,
                     public virtual IColorServices,
                     public virtual ILayerServices,
                     public virtual ILibraryServices,
                     public virtual ICustomPaletteServices,
                     public virtual ICommandHost,
                     public virtual IDrawingTraitsDefaults,
                     public virtual IFileTypeServices {
public:
    /// Judges the value of an "os" attribute. False leaves the element out.
    virtual bool matchesOperatingSystem(const std::string& name) = 0;
    /// Notice that the pixels of an image are about to be allocated, in case the host wants to make room.
    virtual void willAllocate(std::size_t byteCount) = 0;
};

/// Set by CreateUserExperience(), and never cleared by the framework.
extern IAppServices* gpAppServices;

/// The host's services; null until it has handed them over.
IAppServices* _AppServices();

} // namespace Tavon::Ardenix
