// Finding what a loaded window, dialog or panel became by what it is, rather than by an id it may not have.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

/// Every object of the tree under `root`, `root` first, for which `wanted` holds, parents before their children.
std::vector<Framework::IFrameworkObject*> objectsUnder(
    Framework::IFrameworkObject& root, const std::function<bool(Framework::IFrameworkObject&)>& wanted);

/// Every object of that kind under `root`, `root` included.
template <class Kind>
std::vector<Kind*> objectsOfKindUnder(Framework::IFrameworkObject& root)
{
    std::vector<Kind*> found;
    for (auto* object : objectsUnder(root, [](auto& each) { return dynamic_cast<Kind*>(&each) != nullptr; }))
        found.push_back(dynamic_cast<Kind*>(object));
    return found;
}

/// The first object of that kind under `root`, or null.
template <class Kind>
Kind* firstOfKindUnder(Framework::IFrameworkObject& root)
{
    const auto found = objectsOfKindUnder<Kind>(root);
    return found.empty() ? nullptr : found.front();
}

/// The first object under `root` that shows the data source of that name, or null.
Framework::IFrameworkObject* objectOfSourceUnder(Framework::IFrameworkObject& root, const std::string& source);

/// The object reached from `root` by these indexes of children, each counted from the first child, or from past the
/// last where it is negative. Null where one of them is out of range.
Framework::IFrameworkObject* objectAt(Framework::IFrameworkObject& root, const std::vector<int>& indexes);

} // namespace Tavon::Ardenix::Testing
