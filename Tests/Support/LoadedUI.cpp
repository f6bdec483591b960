/*
 * Finds the objects built from markup by id without owning them. Each root is stored with a
 * liveness token, so deleted roots are passed over and not touched.
 */
#include "Tests/Support/LoadedUI.h"

namespace Tavon::Ardenix::Testing {

void LoadedUI::addRoot(Framework::Object& root)
{
    mRoots.push_back({&root, root.livenessToken()});
}

Framework::Object& LoadedUI::root() const
{
    // A deleted first root is an error, even when later ones still live.
    if (mRoots.empty() || !mRoots.front().alive)
        throw std::runtime_error("The markup built no object, or its first one has been deleted");
    return *mRoots.front().object;
}

Framework::Object* LoadedUI::find(const std::string& id) const
{
    for (const auto& [root, alive] : mRoots) {
        if (!alive)
            continue;
        if (auto* found = root->getID() == id ? root : root->findById(id))
            return found->asObject();
    }
    return nullptr;
}

Framework::Object& LoadedUI::operator[](const std::string& id) const
{
    if (auto* object = find(id))
        return *object;
    throw std::runtime_error("No object has the id \"" + id + "\"");
}

void LoadedUI::destroy(const std::string& id) const
{
    Framework::Object* object = &(*this)[id];
    // The parent has to let go first, or it would keep a pointer to a deleted object.
    if (auto* parent = object->getParentPtr())
        parent->removeChild(object);
    delete object;
}

} // namespace Tavon::Ardenix::Testing
