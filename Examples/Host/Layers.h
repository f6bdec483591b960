#pragma once

#include "Vantaframe/Public/Host/ILayerServices.h"

#include <functional>

namespace Tavon::Ardenix::Example {

/// Consents to every selection of layers, unless it is told otherwise.
class Layers : public virtual ILayerServices {
public:
    void setToolAcceptsLayerSelection(bool accepts) { mToolAcceptsSelection = accepts; }

    /// Answers whether an item may join the selection.
    std::function<bool(DataBinding::ILayerListItem* item)> canExtendLayerSelection;

    bool toolWillAcceptLayerSelectionChange() override { return mToolAcceptsSelection; }

    bool documentWillAcceptLayerSelectionExtension(DataBinding::ILayerListItem* item) override
    {
        return !canExtendLayerSelection || canExtendLayerSelection(item);
    }

private:
    bool mToolAcceptsSelection = true;
};

} // namespace Tavon::Ardenix::Example
