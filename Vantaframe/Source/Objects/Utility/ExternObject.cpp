#include "Vantaframe/Source/Objects/Utility/ExternObject.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Framework {

namespace {

const ObjectCreator<ExternObject> sCreator{"extern"};

std::map<std::string, ExternObject*> sExternObjects;
/// The source last applied to each id. It outlives the UI, so that a rebuilt one shows the same content.
std::map<std::string, std::string> sExternCache;
/// The ids whose reloading is suspended.
std::set<std::string> sDelayCache;

void discard(IFrameworkObject* content)
{
    if (!content)
        return;
    if (auto* parent = content->getParentPtr()) {
        parent->removeChild(content);
        // Its destructor is that of a child, not of a top-level object.
        content->setParent(parent);
    }
    delete content;
}

/// A file that breaks off leaves what it has built so far at the end of the children, where no later switch would
/// find it.
void discardRemains(IFrameworkObject& parent, const std::vector<IFrameworkObject*>& earlierChildren)
{
    const auto& children = parent.getChildren();
    while (!children.empty() && std::ranges::find(earlierChildren, children.back()) == earlierChildren.end())
        discard(children.back());
}

} // namespace

ExternObject::ExternObject(IFrameworkObject* parent)
    : Object(parent)
{
}

ExternObject::~ExternObject()
{
    if (find(mId) == this)
        sExternObjects.erase(mId);
}

void ExternObject::apply(const std::string& id, const std::string& source)
{
    if (id.empty() || source.empty())
        return;
    sExternCache[id] = source;

    auto* object = find(id);
    if (object && sDelayCache.contains(id))
        object->mSource = source;
    else if (object)
        object->changeSource(source, false);
}

ExternObject* ExternObject::find(const std::string& id)
{
    const auto found = sExternObjects.find(id);
    return found == sExternObjects.end() ? nullptr : found->second;
}

void ExternObject::suspendExtern(const std::string& id)
{
    sDelayCache.insert(id);
}

void ExternObject::resumeExterns()
{
    // A copy, because what is loaded may suspend and resume in its turn.
    for (const auto& id : std::set(sDelayCache)) {
        if (auto* object = find(id))
            object->changeSource(object->mSource, true);
    }
    sDelayCache.clear();
}

void ExternObject::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    mId = valueOf(attributes, "id");
    mSource = valueOf(attributes, "src");
    if (!mId.empty())
        sExternObjects[mId] = this;
    mWeight = getFlowWeight();
}

void ExternObject::create()
{
    Object::create();
    if (const auto chosen = sExternCache.find(mId); chosen != sExternCache.end())
        mSource = chosen->second;
    if (!mSource.empty())
        loadSource(false);
}

void ExternObject::loadSource(bool layOutAgain)
{
    auto* parent = getParentPtr();
    if (!parent || mSource.empty())
        return;
    const NamedFile file = findResource("Framework/", mSource);
    if (!file) {
        tellAboutNamedFile(
            "the extern \"" + mId + "\" shows \"" + mSource + "\", which is not read: " + file.refusal + ".");
        return;
    }
    const TVXStringUTF8& path = file.path;

    AttributeMap attributes{{"theme", getTheme()}};
    auto& siblings = parent->getChildren();
    const std::vector earlierSiblings(siblings.begin(), siblings.end());
    const auto alive = livenessToken();
    const ObjectBuilder::NamedAs named(mSource);
    auto* loaded = ItemFactory::instance()->load(path, parent, attributes);
    if (!alive)
        return;
    if (!loaded) {
        discardRemains(*parent, earlierSiblings);
        return;
    }
    // A control of the file may have switched this very extern while it was being read; the later choice stands.
    if (mLoaded) {
        discard(loaded);
        return;
    }
    mLoaded = loaded;

    // The content takes the placeholder's room in the flow, and its place among the siblings.
    mLoaded->setFlowWeight(mWeight);
    setFlowWeight(0.0f);
    siblings.remove(mLoaded);
    siblings.insert(std::ranges::find(siblings, this), mLoaded);

    if (layOutAgain)
        updateParentFlow();
}

void ExternObject::deleteSource()
{
    discard(std::exchange(mLoaded, nullptr));
}

void ExternObject::changeSource(const std::string& source, bool force)
{
    if (!force && source == mSource)
        return;
    // Copied first: `source` may belong to a control of the content.
    mSource = source;
    deleteSource();
    loadSource(true);
}

void ExternObject::updateParentFlow()
{
    auto* root = getParentPtr();
    if (!root)
        return;
    while (auto* parent = root->getParentPtr())
        root = parent;
    Palette::flowRoot(*root);
}

} // namespace Tavon::Ardenix::Framework
