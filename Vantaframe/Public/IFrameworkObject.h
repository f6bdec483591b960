// The interface of every object of a UI tree.
//
// A parent owns its children and deletes them with itself. To delete a child of a living parent, take it out with
// removeChild() first. Lengths are whole pixels in the parent's client area, whose origin is its top left; a length
// that nobody has given is Utility::kNotSet.

#pragma once

#include "DataBinding/Client/AttributeMap.h"
#include "DataBinding/Client/Enumerations.h"
#include "Vantakit/Public/Rect.h"

#include <cstddef>
#include <list>
#include <map>
#include <string>

namespace Tavon::Ardenix::Framework {

class Object;

namespace Cocoa {
class ICocoaObject;
}

/// The attributes of an XML element, or the arguments of a message. Names and values are UTF-8.
using AttributeMap = DataBinding::AttributeMap;

class IFrameworkObject {
public:
    /// The index at which addChild() appends.
    static constexpr std::size_t kAppend = static_cast<std::size_t>(-1);

    virtual ~IFrameworkObject() = default;

    /// What a dynamic_cast would answer, but cheap enough for every step of a layout or a colour look-up.
    virtual Object* asObject() { return nullptr; }
    /// The same for the object's view side, which the view layer answers with a dynamic_cast where a class of its own
    /// does not know better.
    virtual const Cocoa::ICocoaObject* asCocoaObject() const;

    /// The name of the host's data source that the object shows.
    virtual std::string getDataSourceName() = 0;

    virtual IFrameworkObject* getParentPtr() const = 0;
    virtual void setParent(IFrameworkObject* parent) = 0;
    virtual std::list<IFrameworkObject*>& getChildren() = 0;
    /// Takes ownership. An index that is negative as a signed number counts from the end: -2 is before the last child.
    virtual void addChild(IFrameworkObject* child, std::size_t index) = 0;
    /// Hands the child back to the caller.
    virtual void removeChild(IFrameworkObject* child) = 0;

    // An element's start tag calls initializeAttributes(), preCreate() and create(), and its end tag postCreate().
    virtual void preCreate() = 0;
    virtual void create() = 0;
    virtual void postCreate() = 0;
    /// Adds an empty entry for every name that it looks for in vain. A bad value raises TavPref's BadConversion.
    virtual void initializeAttributes(AttributeMap& attributes) = 0;

    // The place and size of an object whose element gives none.
    virtual int getDefaultX() const = 0;
    virtual int getDefaultY() const = 0;
    virtual int getDefaultWidth() const = 0;
    virtual int getDefaultHeight() const = 0;
    virtual void setDefaultWidth(int width) = 0;
    virtual void setDefaultHeight(int height) = 0;
    virtual Utility::Size getDefaultSize() const = 0;
    /// Lets a control change the limits that its element gave. They are taken only when it answers true.
    virtual bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) = 0;

    /// Lays the children out. False when flow is switched off, or when a child did not fit.
    virtual bool flow() = 0;
    virtual FlowDirection getFlowDirection() const = 0;
    virtual float getFlowWeight() const = 0;
    virtual void setFlowWeight(float weight) = 0;
    /// Whether the parent's flow places the object. A hidden object is not flowable.
    virtual bool isFlowable() const = 0;
    virtual void setFlowable(bool flowable) = 0;

    virtual std::string getID() const = 0;
    /// Hands one of the Messages to the object and then to its descendants.
    virtual void notify(const std::string& message) = 0;
    virtual void invalidate() = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual bool isEnabled() const = 0;

    virtual void move(int x, int y) = 0;
    /// An unset width or height leaves that dimension as it is.
    virtual void moveAndSize(int x, int y, int width, int height) = 0;
    virtual void moveAndSize(const Utility::Rect& rect) { moveAndSize(rect.x, rect.y, rect.width, rect.height); }

    virtual bool isVisible() const = 0;
    virtual bool getDefaultKeyboardFocus() const = 0;
    virtual std::wstring getCaption() const = 0;
    virtual void setCaption(const std::wstring& caption) = 0;
    virtual bool useLayoutRounding() const = 0;
    /// Corrects a rectangle that a layout offers. False when the object needs more width than that.
    virtual bool validateRect(Utility::Rect& rect) = 0;

    /// The area in which the children are laid out, in the object's own coordinates.
    virtual Utility::Rect getClientRect() const = 0;
    virtual Utility::Rect getObjectRect() const = 0;
    virtual Utility::Point getChildOffset() const = 0;

    virtual std::wstring getTooltip() const = 0;
    virtual void setTooltip(const std::wstring& text) = 0;

    virtual void onParentSizeChanged() = 0;
    virtual void onActivate() = 0;
    virtual void onDeactivate() = 0;
    virtual void setMinAlpha(float alpha) = 0;

    /// The first match among the descendants, depth first, or null. The object itself is not compared.
    virtual IFrameworkObject* findByToolTip(const std::wstring& text) = 0;
    virtual IFrameworkObject* findById(const std::string& id) = 0;
    /// The object's position, shifted by the child offset of `other`.
    virtual Utility::Point getLocationRelativeToObject(IFrameworkObject* other) const = 0;
};

} // namespace Tavon::Ardenix::Framework
