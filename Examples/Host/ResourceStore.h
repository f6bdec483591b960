#pragma once

#include "Vantaframe/Public/Host/IResourceServices.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Example {

/// Binary resources by type and id, kept in memory.
class ResourceStore : public virtual IResourceServices {
public:
    struct Resource {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    void setResource(FourCharCode type, ResourceId id, Resource resource);
    /// Null when there is none.
    const Resource* findResource(FourCharCode type, ResourceId id) const;
    /// Forgets the resource, as a user who deletes a stored key set does.
    void removeResource(FourCharCode type, ResourceId id) { mResources.erase({type, id}); }
    /// The number of handles that have not been given back.
    std::size_t openHandleCount() const { return mBlocks.size(); }

    ResourceHandle newHandle(std::size_t size) override;
    void disposeHandle(ResourceHandle handle) override;
    bool getResource(FourCharCode type, ResourceId id, ResourceHandle& handle, std::size_t& size) override;
    ResourceId addResource(ResourceHandle handle, FourCharCode type, const TVXStringUTF8& name) override;
    void writeResource(ResourceHandle handle, FourCharCode type, ResourceId id, const TVXStringUTF8& name) override;
    bool hasResource(FourCharCode type, ResourceId id) override;
    TVXStringUTF8 resourceName(FourCharCode type, ResourceId id) override;

private:
    struct Block {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t size;
    };

    std::map<std::pair<FourCharCode, ResourceId>, Resource> mResources;
    std::map<ResourceHandle, Block> mBlocks;
};

} // namespace Tavon::Ardenix::Example
