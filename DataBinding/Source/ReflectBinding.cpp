/*
 * Owns the listeners handed to it until clear() or its own destruction.
 */
#include "DataBinding/Client/ReflectBinding.h"

#include <utility>

namespace Tavon::Ardenix::DataBinding {

VirtualReflectManyBindings::VirtualReflectManyBindings() = default;

VirtualReflectManyBindings::~VirtualReflectManyBindings() = default;

void VirtualReflectManyBindings::clear()
{
    mBindings.clear();
}

IDataListener& VirtualReflectManyBindings::keep(std::unique_ptr<IDataListener> binding)
{
    // The binding must not be null, since it is dereferenced for the returned reference.
    return *mBindings.emplace_back(std::move(binding));
}

} // namespace Tavon::Ardenix::DataBinding
