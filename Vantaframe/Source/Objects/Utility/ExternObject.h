// The "extern" element: a placeholder for another UI file, chosen at run time by the extern's id. What it loads becomes
// its sibling, right before it, and so belongs to its parent.
#pragma once

#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class ExternObject : public Object {
public:
    explicit ExternObject(IFrameworkObject* parent);
    ~ExternObject() override;

    /// Chooses the file, relative to the "Framework" folder, that an id shows: now, and whenever the UI is rebuilt.
    /// This deletes what the extern showed, which may hold the caller.
    static void apply(const std::string& id, const std::string& source);
    /// The living extern that was built last with that id, or null.
    static ExternObject* find(const std::string& id);
    /// Holds back the reloading of an id until resumeExterns(), so that a control can finish handling its click.
    static void suspendExtern(const std::string& id);
    /// Reloads every suspended extern, whether or not its source has changed.
    static void resumeExterns();

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;

    void loadSource(bool layOutAgain);
    void deleteSource();
    void changeSource(const std::string& source, bool force);
    void updateParentFlow();

private:
    IFrameworkObject* mLoaded = nullptr;
    std::string mId;
    std::string mSource;
    float mWeight = 0.0f;
};

} // namespace Tavon::Ardenix::Framework
