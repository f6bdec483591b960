#pragma once

#include <string>

namespace Tavon::Ardenix::DataBinding {

class ILibraryItem;
template <class T>
class ListDataSource;

/// One library of a library collection, owned by the host.
class ILibrary {
public:
    virtual ~ILibrary() = default;

    virtual std::wstring name() const = 0;
    /// The list is the host's, and lives for as long as the library is listed.
    virtual ListDataSource<ILibraryItem*>* items() = 0;
    /// The kind of library, such as "colors". It becomes the "library-type" of the library's view.
    virtual std::wstring type() const = 0;
};

} // namespace Tavon::Ardenix::DataBinding
