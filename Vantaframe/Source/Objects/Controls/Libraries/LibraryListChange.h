// How a library control follows its list source: a change of the selection shows the new selection, and a change of
// the list builds the items again. The list's other notices change nothing here.
#pragma once

#include "DataBinding/Client/EventArguments.h"

namespace Tavon::Ardenix::Framework {

template <class OnSelection, class OnList>
void followLibraryListChange(const DataBinding::IEventArguments* arguments, OnSelection&& onSelection, OnList&& onList)
{
    using namespace DataBinding;
    const auto* change = dynamic_cast<const PropertyChangedEventArgs*>(arguments);
    if (!change)
        return;
    if (change->propertyName == PropertyNames::kSelection)
        onSelection();
    else if (change->propertyName == PropertyNames::kList)
        onList();
}

} // namespace Tavon::Ardenix::Framework
