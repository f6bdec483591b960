// A listener that calls a function whenever its source changes, for an exhibit whose host must answer one of its
// sources. The exhibit owns it, for as long as the gallery runs.
#pragma once

#include "DataBinding/Client/IDataListener.h"
#include "DataBinding/Client/IDataSource.h"

#include <functional>
#include <utility>

namespace Tavon::Ardenix::Example {

class Follower : public DataBinding::IDataListener {
public:
    Follower(DataBinding::IDataSource& source, std::function<void()> run)
        : mRun(std::move(run))
    {
        listenTo(&source, false);
    }

    void onSourceChanged(const DataBinding::IDataSource*) override { mRun(); }

private:
    std::function<void()> mRun;
};

} // namespace Tavon::Ardenix::Example
