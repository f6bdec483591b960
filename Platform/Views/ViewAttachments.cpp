// What can be attached to a view: tracking areas, tool-tips, dragged types and bindings.
#include "Platform/Views/Internal/ViewExtras.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

// Makes the Extras on first demand, so a view without attachments carries only a null pointer.
// Code that stores something comes through here; the getters and the removers test mExtras
// themselves, so that asking or clearing allocates nothing.
View::Extras& View::extras()
{
    if (!mExtras)
        mExtras = std::make_unique<Extras>();
    return *mExtras;
}

std::span<const std::shared_ptr<TrackingArea>> View::trackingAreas() const
{
    if (!mExtras)
        return {};
    // The span looks straight into the vector, so adding or removing an area while going through
    // it may leave it dangling.
    return mExtras->trackingAreas;
}

void View::addTrackingArea(std::shared_ptr<TrackingArea> area)
{
    auto& areas = extras().trackingAreas;
    // Areas are compared by pointer: the same object is listed once, while two areas with equal
    // rectangles both stay.
    if (area && std::ranges::find(areas, area) == areas.end())
        areas.push_back(std::move(area));
}

std::shared_ptr<TrackingArea> View::addTrackingArea(const Rect& rect, TrackingArea::Options options)
{
    return extras().trackingAreas.emplace_back(std::make_shared<TrackingArea>(rect, options));
}

void View::removeTrackingArea(const std::shared_ptr<TrackingArea>& area)
{
    // The argument may be one of the elements.
    if (mExtras)
        std::erase(mExtras->trackingAreas, std::shared_ptr(area));
}

void View::removeAllTrackingAreas()
{
    if (mExtras)
        mExtras->trackingAreas.clear();
}

const String& View::toolTip() const
{
    // Gives the returned reference something that outlives the call when there are no Extras.
    static const String none;
    return mExtras ? mExtras->toolTip : none;
}

void View::setToolTip(const String& text)
{
    // Setting an empty text on a view without Extras changes nothing, so none are made for it.
    if (mExtras || !text.isEmpty())
        extras().toolTip = text;
}

View::ToolTipTag View::addToolTipRect(const Rect& rect, ToolTipProvider provider)
{
    // The counter runs on when rectangles are removed, so an old tag does not come to name a later
    // rectangle.
    const ToolTipTag tag = ++extras().lastToolTipTag;
    mExtras->toolTipRects.push_back({tag, rect, std::move(provider)});
    return tag;
}

void View::removeToolTip(ToolTipTag tag)
{
    if (mExtras)
        std::erase_if(mExtras->toolTipRects, [tag](const auto& entry) { return entry.tag == tag; });
}

void View::removeAllToolTips()
{
    if (mExtras)
        mExtras->toolTipRects.clear();
}

void View::registerForDraggedTypes(const std::vector<std::string>& types)
{
    auto& registered = extras().draggedTypes;
    for (const auto& type : types) {
        // The search sees what this loop has just added, so a type given twice in one call is also
        // stored once.
        if (std::ranges::find(registered, type) == registered.end())
            registered.push_back(type);
    }
}

void View::unregisterDraggedTypes()
{
    if (mExtras)
        mExtras->draggedTypes.clear();
}

std::span<const std::string> View::registeredDraggedTypes() const
{
    if (!mExtras)
        return {};
    return mExtras->draggedTypes;
}

bool View::exposesBinding(ViewBinding binding) const
{
    return binding == ViewBinding::Hidden || binding == ViewBinding::ToolTip;
}

void View::bind(ViewBinding binding, Property<bool>& property)
{
    // A binding that is not exposed is ignored without a word, so the Enabled branch runs only
    // where exposesBinding() accepts Enabled. ToolTip passes this test but matches no branch here,
    // since its property is a String.
    if (!exposesBinding(binding))
        return;
    if (binding == ViewBinding::Hidden)
        extras().hiddenBinding.bind(property, [this](bool hidden) { setHidden(hidden); });
    else if (binding == ViewBinding::Enabled)
        extras().enabledBinding.bind(property, [this](bool enabled) { takeBoundEnabled(enabled); });
}

void View::bind(ViewBinding binding, Property<String>& property)
{
    if (!exposesBinding(binding))
        return;
    if (binding == ViewBinding::Title)
        extras().titleBinding.bind(property, [this](const String& title) { takeBoundTitle(title); });
    else if (binding == ViewBinding::ToolTip)
        extras().toolTipBinding.bind(property, [this](const String& text) { setToolTip(text); });
}

void View::unbind(ViewBinding binding)
{
    // The lambda is generic because the connections carry different value types, bool and String.
    if (mExtras)
        mExtras->visit(binding, [](auto& connection) { connection.unbind(); });
}

bool View::isBound(ViewBinding binding) const
{
    return mExtras && mExtras->visit(binding, [](const auto& connection) { return connection.isBound(); });
}

} // namespace Tavon::Ardenix::Platform
