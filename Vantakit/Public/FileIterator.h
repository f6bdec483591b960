#pragma once

#include "Vantakit/Public/VXStringUTF8.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Tavon::Ardenix::Utility {

/// The full paths of what one folder holds, be it files, folders or hidden entries, sorted without regard to case.
/// A folder that is missing or unreadable holds nothing.
///
///     for (auto path = files.First(); files.More(); path = files.Next())
class FileIterator {
public:
    static std::unique_ptr<FileIterator> Create(const TVXStringUTF8& folder);
    explicit FileIterator(const TVXStringUTF8& folder);

    /// The whole listing at once.
    static std::vector<TVXStringUTF8> List(const TVXStringUTF8& folder);
    /// In the order of the listing.
    static void SortCaseInsensitively(std::vector<TVXStringUTF8>& entries);

    /// Lists the folder anew. Both give the empty text when there is no entry left.
    TVXStringUTF8 First();
    TVXStringUTF8 Next();
    /// Whether the last `First` or `Next` gave an entry.
    bool More() const { return mMore; }

    void Init();
    /// Drops "." and ".." from the listing.
    void SkipNonMatching();

private:
    TVXStringUTF8 mFolder;
    std::vector<TVXStringUTF8> mEntries;
    std::size_t mCursor = 0;
    bool mMore = true;
};

} // namespace Tavon::Ardenix::Utility
