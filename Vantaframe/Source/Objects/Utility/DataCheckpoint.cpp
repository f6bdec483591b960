/*
 * Saves, restores or resets the texts of the serializable data sources that the listeners in an
 * object tree report. Each public operation of the collection points mProcessor at one handler and
 * then runs the same traversal, in which enumDataSources() is given the collection to pass sources
 * to processDataSource(). Texts are keyed by source address, so a source that several controls
 * listen to has one entry. DataCheckpoint keeps one collection as its snapshot.
 */
#include "Vantaframe/Source/Objects/Utility/DataCheckpoint.h"

#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSourceSerializable;

void DataSourceCollection::collectData(IFrameworkObject* root)
{
    mProcessor = &DataSourceCollection::addDataSourceToMap;
    traverseTree(root);
}

void DataSourceCollection::restoreData(IFrameworkObject* root)
{
    mProcessor = &DataSourceCollection::restoreDataSourceFromMap;
    traverseTree(root);
}

void DataSourceCollection::resetData(IFrameworkObject* root)
{
    mProcessor = &DataSourceCollection::resetDataSource;
    traverseTree(root);
}

void DataSourceCollection::traverseTree(IFrameworkObject* node)
{
    if (!node)
        return;

    // A restored selection can switch an extern, which deletes objects that are still to be visited, or this one.
    const Object* object = node->asObject();
    // A node that is no Object has only an empty token, so the check after the children asks for
    // `object` first.
    const auto alive = object ? object->livenessToken() : Platform::Liveness::Token();
    Object::forEachSurvivingChild(*node, [this](IFrameworkObject& child) { traverseTree(&child); });
    if (object && !alive)
        return;

    if (auto* listener = dynamic_cast<DataBinding::IDataListener*>(node))
        listener->enumDataSources(this);
}

void DataSourceCollection::processDataSource(DataBinding::IDataSource* source)
{
    if (auto* serializable = dynamic_cast<IDataSourceSerializable*>(source))
        (this->*mProcessor)(serializable);
}

void DataSourceCollection::addDataSourceToMap(IDataSourceSerializable* source)
{
    if (!source->isSerializable())
        return;
    std::wstring text;
    source->toString(text);
    mTexts[source] = std::move(text);
}

void DataSourceCollection::restoreDataSourceFromMap(IDataSourceSerializable* source)
{
    // A source that joined the tree after the snapshot, or was not serializable then, has no entry
    // and keeps its present value.
    if (const auto entry = mTexts.find(source); entry != mTexts.end() && source->isSerializable())
        source->fromString(entry->second);
}

void DataSourceCollection::resetDataSource(IDataSourceSerializable* source)
{
    // A resettable source needs no entry in the snapshot.
    if (auto* resettable = dynamic_cast<DataBinding::IDataSourceResettable*>(source))
        resettable->reset();
    else
        restoreDataSourceFromMap(source);
}

DataCheckpoint::DataCheckpoint(IFrameworkObject* root)
    : mRoot(root)
{
}

void DataCheckpoint::MakeSnapshot()
{
    // A new collection, so that no texts remain of sources that have since left the tree.
    mSnapshot = std::make_unique<DataSourceCollection>();
    mSnapshot->collectData(mRoot);
}

void DataCheckpoint::Restore()
{
    if (mSnapshot)
        mSnapshot->restoreData(mRoot);
}

void DataCheckpoint::Reset()
{
    if (mSnapshot)
        mSnapshot->resetData(mRoot);
}

void DataCheckpoint::RemoveSnapshot()
{
    mSnapshot.reset();
}

} // namespace Tavon::Ardenix::Framework
