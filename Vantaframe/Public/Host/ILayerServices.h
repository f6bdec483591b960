#pragma once

#include "Vantaframe/Public/Host/Forward.h"

namespace Tavon::Ardenix {

/// The host's consent to what the user does in a layer list.
class ILayerServices {
public:
    virtual ~ILayerServices() = default;

    /// False drops a click that would change the selection, as the current tool may not be done with the layer.
    virtual bool toolWillAcceptLayerSelectionChange() = 0;
    /// Whether `item` may join the layers that are already selected.
    virtual bool documentWillAcceptLayerSelectionExtension(DataBinding::ILayerListItem* item) = 0;
};

} // namespace Tavon::Ardenix
