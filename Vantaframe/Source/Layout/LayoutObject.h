// A node of the layout tree, which records where every palette, tab group, panel and bar is and whether it is shown.
// A node builds its object when that is first needed; from then on a change goes to the node first, then to the object.
//
// The layout manager owns every node, and the links between nodes are plain pointers. So a node that is taken out of
// its parent stays usable, be it in the middle of a drag, until the manager shuts down. An object that is left without
// a parent goes with its node.
#pragma once

#include "Platform/Foundation/Liveness.h"
#include "Vantaframe/Public/IFrameworkObject.h"

namespace Tavon::Ardenix::Framework {

class PaletteLayout;

class LayoutObject {
public:
    virtual ~LayoutObject() = default;

    LayoutObject(const LayoutObject&) = delete;
    LayoutObject& operator=(const LayoutObject&) = delete;

    /// Invisible is closed, as by the user; Hidden is taken away for the time being.
    virtual bool isVisible() const { return mVisibility == ObjectVisibility::Visible; }
    bool isHidden() const { return mVisibility == ObjectVisibility::Hidden; }
    ObjectVisibility getVisibility() const { return mVisibility; }
    virtual void setVisibility(ObjectVisibility visibility) { mVisibility = visibility; }

    /// Null before the object is built and after it is deleted.
    virtual IFrameworkObject* getFrameworkObject() const = 0;

    const std::string& getTag() const { return mTag; }
    void setTag(const std::string& tag) { mTag = tag; }

    /// What the object will be built with.
    AttributeMap& getAttributes() { return mAttributes; }
    const AttributeMap& getAttributes() const { return mAttributes; }
    virtual void setAttributes(const AttributeMap& attributes) { mAttributes = attributes; }
    /// Takes an element's attributes. Its "visible" becomes the node's visibility, and is kept from the object.
    void initializeFrom(AttributeMap element);

    /// Gives a palette that is made for this node the attributes that it needs.
    virtual void setDefaultPaletteAttributes(PaletteLayout*) {}

protected:
    LayoutObject() = default;

    std::string mTag;
    ObjectVisibility mVisibility = ObjectVisibility::Invisible;
    AttributeMap mAttributes;
};

/// A node's pointer to the object that it built. It turns null when the object is deleted.
template <class T>
class BuiltObject {
public:
    BuiltObject& operator=(T* object)
    {
        mObject = object;
        mAlive = object ? object->livenessToken() : Platform::Liveness::Token();
        return *this;
    }

    operator T*() const { return mAlive ? mObject : nullptr; }
    T* operator->() const { return *this; }

private:
    T* mObject = nullptr;
    Platform::Liveness::Token mAlive;
};

} // namespace Tavon::Ardenix::Framework
