#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "Examples/Host/NameTable.h"
#include "Vantaframe/Public/Host/IEventRegistry.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tavon::Ardenix::Example {

/// A responder that counts the events of every kind that reach it, and passes them to a function.
class Responder : public DataBinding::EventResponder {
public:
    using Handler = std::function<void(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)>;

    explicit Responder(const std::string& name = {}, Handler handler = {});

    int eventCount() const { return mEventCount; }

    void onEvent(const DataBinding::IEvent* event, const DataBinding::IEventSender* sender,
        const DataBinding::IEventArguments* arguments) override;

private:
    Handler mHandler;
    int mEventCount = 0;
};

/// The registry of named responders, and the owner of those that are added to it.
class Responders : public virtual IEventRegistry {
public:
    Responder& addResponder(const std::string& name, Responder::Handler handler = {});
    Responder& addResponder(const std::string& name, std::function<void()> action);

    void registerResponder(DataBinding::IEventResponder* responder) override;
    void unregisterResponder(DataBinding::IEventResponder* responder) override;
    DataBinding::IEventResponder* findResponder(const std::string& name) override;
    bool connectEvent(const std::string& name, DataBinding::IEvent* event) override;

protected:
    /// Destroys the host's responders. They call back into the host, which must still be whole.
    void removeAllResponders() { mOwnedResponders.clear(); }

private:
    NameTable<DataBinding::IEventResponder> mRespondersByName;
    std::vector<std::unique_ptr<Responder>> mOwnedResponders;
};

} // namespace Tavon::Ardenix::Example
