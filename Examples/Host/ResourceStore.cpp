#include "Examples/Host/ResourceStore.h"

#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <limits>

namespace Tavon::Ardenix::Example {

void ResourceStore::setResource(FourCharCode type, ResourceId id, Resource resource)
{
    mResources[{type, id}] = std::move(resource);
}

const ResourceStore::Resource* ResourceStore::findResource(FourCharCode type, ResourceId id) const
{
    const auto entry = mResources.find({type, id});
    return entry == mResources.end() ? nullptr : &entry->second;
}

ResourceHandle ResourceStore::newHandle(std::size_t size)
{
    auto bytes = std::make_unique<std::uint8_t[]>(size);
    const ResourceHandle handle = bytes.get();
    mBlocks[handle] = {std::move(bytes), size};
    return handle;
}

void ResourceStore::disposeHandle(ResourceHandle handle)
{
    mBlocks.erase(handle);
}

bool ResourceStore::getResource(FourCharCode type, ResourceId id, ResourceHandle& handle, std::size_t& size)
{
    const Resource* resource = findResource(type, id);
    if (!resource)
        return false;
    size = resource->bytes.size();
    handle = newHandle(size);
    std::ranges::copy(resource->bytes, handle);
    return true;
}

ResourceId ResourceStore::addResource(ResourceHandle handle, FourCharCode type, const TVXStringUTF8& name)
{
    // Ids are positive; once they are all taken, the block is refused rather than stored over another.
    for (int id = 1; id <= std::numeric_limits<ResourceId>::max(); ++id) {
        if (!hasResource(type, static_cast<ResourceId>(id))) {
            writeResource(handle, type, static_cast<ResourceId>(id), name);
            return static_cast<ResourceId>(id);
        }
    }
    Platform::log("The resource \"" + std::string(name.StrGet()) + "\" is not stored: every id of its type is taken.");
    return -1;
}

void ResourceStore::writeResource(ResourceHandle handle, FourCharCode type, ResourceId id, const TVXStringUTF8& name)
{
    setResource(type, id, {name.StrGet(), {handle, handle + mBlocks.at(handle).size}});
}

bool ResourceStore::hasResource(FourCharCode type, ResourceId id)
{
    return findResource(type, id) != nullptr;
}

TVXStringUTF8 ResourceStore::resourceName(FourCharCode type, ResourceId id)
{
    const Resource* resource = findResource(type, id);
    return resource ? resource->name : std::string();
}

} // namespace Tavon::Ardenix::Example
