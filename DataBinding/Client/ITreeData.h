#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Tavon::Ardenix::DataBinding {

/// A node of a tree control, owned by the host. The control binds to a source whose value is the root, and shows the
/// root's children as its first level.
class ITreeData {
public:
    virtual ~ITreeData() = default;

    virtual std::wstring caption() const = 0;
    /// What a double click on the node reports.
    virtual std::int16_t id() const = 0;
    virtual std::span<ITreeData* const> children() const = 0;
};

} // namespace Tavon::Ardenix::DataBinding
