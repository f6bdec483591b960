/*
 * Appends the life cycle events and messages of probes to one text that they all share, which
 * takeHistory() hands out and clears, and prints a tree by its ids.
 */
#include "Tests/Factory/Probe.h"

#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Testing {

namespace {

const Framework::ObjectCreator<Probe> sCreator{"probe"};

std::string sHistory;

} // namespace

// The factory learns what a class reads from an object of it that builds nothing, which has no history.
Probe::~Probe()
{
    if (mInitialized)
        record("delete");
}

std::string Probe::takeHistory()
{
    return std::exchange(sHistory, {});
}

void Probe::initializeAttributes(Framework::AttributeMap& attributes)
{
    // Copied before the base class changes the map, and before record(), which takes the id from
    // it.
    given = attributes;
    mInitialized = true;
    record("init");
    Object::initializeAttributes(attributes);
    read = attributes;
}

void Probe::preCreate()
{
    record("pre");
    Object::preCreate();
}

void Probe::create()
{
    record("create");
}

void Probe::postCreate()
{
    record("post");
    Object::postCreate();
}

void Probe::notify(const std::string& message, Framework::AttributeMap& arguments)
{
    record(message);
    Object::notify(message, arguments);
    // The base class has passed the message to the children by now, so their events come before
    // what the callback causes.
    if (onMessage)
        onMessage(arguments);
}

void Probe::record(const std::string& event)
{
    // An object without an id is written with nothing before the colon, as ":init".
    sHistory += (sHistory.empty() ? "" : " ") + given["id"] + ":" + event;
}

std::string outline(Framework::IFrameworkObject& object)
{
    std::string children;
    for (auto* child : object.getChildren())
        children += (children.empty() ? "" : " ") + outline(*child);
    return object.getID() + (children.empty() ? "" : "(" + children + ")");
}

} // namespace Tavon::Ardenix::Testing
