/*
 * Searches a tree of framework objects by a condition, by data source name or by a path of child
 * indexes. The first two share one recursive walk, which puts an object before its children.
 */
#include "Tests/Support/ObjectTree.h"

#include <iterator>

namespace Tavon::Ardenix::Testing {

namespace {

void collect(Framework::IFrameworkObject& object, const std::function<bool(Framework::IFrameworkObject&)>& wanted,
    std::vector<Framework::IFrameworkObject*>& found)
{
    if (wanted(object))
        found.push_back(&object);
    for (auto* child : object.getChildren()) {
        if (child)
            collect(*child, wanted, found);
    }
}

} // namespace

std::vector<Framework::IFrameworkObject*> objectsUnder(
    Framework::IFrameworkObject& root, const std::function<bool(Framework::IFrameworkObject&)>& wanted)
{
    std::vector<Framework::IFrameworkObject*> found;
    collect(root, wanted, found);
    return found;
}

Framework::IFrameworkObject* objectOfSourceUnder(Framework::IFrameworkObject& root, const std::string& source)
{
    // The whole tree is walked even after a match; with several matches the first in tree order is
    // returned.
    const auto found = objectsUnder(root, [&](auto& object) { return object.getDataSourceName() == source; });
    return found.empty() ? nullptr : found.front();
}

// An empty path answers the root itself.
Framework::IFrameworkObject* objectAt(Framework::IFrameworkObject& root, const std::vector<int>& indexes)
{
    Framework::IFrameworkObject* object = &root;
    for (const int index : indexes) {
        auto& children = object->getChildren();
        const auto count = static_cast<int>(children.size());
        // Negative indexes count from the end: with three children, -1 becomes 2 and -3 becomes 0,
        // while -4 becomes -1 and gives null.
        const int at = index < 0 ? count + index : index;
        if (at < 0 || at >= count)
            return nullptr;
        object = *std::next(children.begin(), at);
        if (!object)
            return nullptr;
    }
    return object;
}

} // namespace Tavon::Ardenix::Testing
