#include "Vantakit/Public/FileIterator.h"

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace Tavon::Ardenix::Utility {

std::unique_ptr<FileIterator> FileIterator::Create(const TVXStringUTF8& folder)
{
    return std::make_unique<FileIterator>(folder);
}

FileIterator::FileIterator(const TVXStringUTF8& folder)
    : mFolder(folder)
{
}

std::vector<TVXStringUTF8> FileIterator::List(const TVXStringUTF8& folder)
{
    std::vector<TVXStringUTF8> entries;
    boost::system::error_code error;
    for (boost::filesystem::directory_iterator entry(folder.GetFSPath(), error), end; !error && entry != end;
         entry.increment(error)) {
        // A name that is not UTF-8 has no text, and so no path by which it could be opened.
        if (const TVXStringUTF8 path(entry->path().native()); !path.IsEmpty())
            entries.push_back(path);
    }
    SortCaseInsensitively(entries);
    return entries;
}

void FileIterator::SortCaseInsensitively(std::vector<TVXStringUTF8>& entries)
{
    // In the order of IsLessThanCaseInsensitive, whose key is made once for each entry: a folder may hold thousands.
    std::vector<std::pair<std::u16string, TVXStringUTF8>> keyed;
    keyed.reserve(entries.size());
    for (TVXStringUTF8& entry : entries) {
        std::u16string key = entry.GetPlatformString().comparisonKey(Platform::String::Case::Insensitive).units();
        keyed.emplace_back(std::move(key), std::move(entry));
    }
    std::ranges::sort(keyed, {}, &std::pair<std::u16string, TVXStringUTF8>::first);
    entries.clear();
    for (auto& [key, entry] : keyed)
        entries.push_back(std::move(entry));
}

TVXStringUTF8 FileIterator::First()
{
    Init();
    mCursor = 0;
    return Next();
}

TVXStringUTF8 FileIterator::Next()
{
    mMore = mCursor < mEntries.size();
    return mMore ? mEntries[mCursor++] : TVXStringUTF8();
}

void FileIterator::Init()
{
    mEntries = List(mFolder);
    mCursor = mEntries.size();
}

void FileIterator::SkipNonMatching()
{
    std::erase_if(mEntries, [](const TVXStringUTF8& path) {
        const TVXStringUTF8 name = path.GetFileNameFromPathName();
        return name == "." || name == "..";
    });
}

} // namespace Tavon::Ardenix::Utility
