// Lets a dialog be cancelled although its controls write the host's sources as the user edits them: a checkpoint
// keeps the text of every source in a tree, and can write it back. The dialog owns it.

#pragma once

#include "DataBinding/Client/IDataSource.h"

#include <map>
#include <memory>
#include <string>

namespace Tavon::Ardenix::Framework {

class IFrameworkObject;

/// The texts of the serializable sources that the objects of a tree listen to.
class DataSourceCollection : public DataBinding::IDataSourceCollection {
public:
    /// Each walks the tree as it is now, children before their parent.
    void collectData(IFrameworkObject* root);
    void restoreData(IFrameworkObject* root);
    void resetData(IFrameworkObject* root);

    void processDataSource(DataBinding::IDataSource* source) override;

private:
    using Processor = void (DataSourceCollection::*)(DataBinding::IDataSourceSerializable*);

    void traverseTree(IFrameworkObject* node);

    void addDataSourceToMap(DataBinding::IDataSourceSerializable* source);
    void restoreDataSourceFromMap(DataBinding::IDataSourceSerializable* source);
    void resetDataSource(DataBinding::IDataSourceSerializable* source);

    Processor mProcessor = &DataSourceCollection::addDataSourceToMap;
    /// The addresses are only compared, never followed.
    std::map<const DataBinding::IDataSourceSerializable*, std::wstring> mTexts;
};

class DataCheckpoint {
public:
    /// The tree is borrowed.
    explicit DataCheckpoint(IFrameworkObject* root);

    /// Replaces any earlier snapshot.
    void MakeSnapshot();
    /// Writes the snapshot back, and keeps it. Does nothing without one.
    void Restore();
    /// Like Restore(), but a source that has a default value takes that.
    void Reset();
    void RemoveSnapshot();

private:
    std::unique_ptr<DataSourceCollection> mSnapshot;
    IFrameworkObject* mRoot;
};

} // namespace Tavon::Ardenix::Framework
