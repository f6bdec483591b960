#pragma once

#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {

/// The "probe" element: a plain object that keeps its attributes and writes down what happens to it.
class Probe : public Framework::Object {
public:
    using Object::notify;
    using Object::Object;
    ~Probe() override;

    /// What all probes have been through since the last call, as "id:event" with blanks between.
    static std::string takeHistory();

    void initializeAttributes(Framework::AttributeMap& attributes) override;
    void preCreate() override;
    void create() override;
    void postCreate() override;
    void notify(const std::string& message, Framework::AttributeMap& arguments) override;

    /// The attributes as the factory handed them over, and as the object left them.
    Framework::AttributeMap given;
    Framework::AttributeMap read;
    /// Runs after each message, with its arguments.
    std::function<void(Framework::AttributeMap& arguments)> onMessage;

private:
    void record(const std::string& event);

    bool mInitialized = false;
};

/// A tree by its ids: "a(b c(d))".
std::string outline(Framework::IFrameworkObject& object);

class FactoryTest : public FrameworkTest {
protected:
    FactoryTest() { Probe::takeHistory(); }

    /// Loads markup through the factory's re-entrant load(), without a parent.
    std::unique_ptr<Framework::IFrameworkObject> loadOwned(const std::string& markup)
    {
        return std::unique_ptr<Framework::IFrameworkObject>(factory().load(writeUI("Owned.xml", markup)));
    }
};

} // namespace Tavon::Ardenix::Testing
