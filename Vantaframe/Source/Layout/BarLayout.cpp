/*
 * Builds a bar's object from its UI file inside a palette, then keeps the node's visibility, the
 * object's visibility and the host's switch in step. constructBar() loads the file and starts
 * listening to the object, whose changes come back through setVisibility(). The host's switch is
 * bound in setAttributes() and may also move the bar out of its dock before closing it. mpObject
 * stays null until a build succeeds, so the methods that need the object either check it or call
 * ensureValid() first. The last functions tie the choice between two files to the host's
 * preference sources, with mPath as the only record of which file a bar is.
 */
#include "Vantaframe/Source/Layout/BarLayout.h"

#include "Vantaframe/Public/IDockableObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/XmlFiles.h"

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

constexpr char kPropertyBarWithLabelsSource[] = "property-bar-with-labels";
constexpr char pathToPropertyBarWithLabels[] = "./Palettes/PropertyBarLabels.xml";
constexpr char pathToPropertyBarWithoutLabels[] = "./Palettes/PropertyBar.xml";

constexpr char kTallBrushSelectorSource[] = "tall-brush-selector";
constexpr char pathToTallBrushSelector[] = "./Palettes/TallBrushLibrary.xml";
constexpr char pathToShortBrushSelector[] = "./Palettes/BrushLibrary.xml";

bool isSamePath(const std::string& path, const char* other)
{
    // Case does not matter but the whole text does, so "./palettes/propertybar.xml" matches and
    // the same path without its "./" does not.
    return TVXStringUTF8(path).IsEqualNotCaseSensitive(other);
}

bool readSwitch(const char* name)
{
    const auto* source = optionalSource<bool>(name);
    return source && source->getValue();
}

void writeSwitch(const char* name, bool value)
{
    if (auto* source = optionalSource<bool>(name))
        *source = value;
}

} // namespace

BarLayout::BarLayout() = default;

BarLayout::~BarLayout()
{
    // Listening ends first, so that nothing done to the object below can call back into a node
    // that is being destroyed. An object that outlives the node must also lose its pointer to it,
    // which has to happen before the object may be deleted.
    mObjectVisibilityBinding.stopListening();
    if (auto* dockable = dynamic_cast<IDockableObject*>(getFrameworkObject()))
        dockable->setLayoutObject(nullptr);
    deleteIfDetached(mpObject);
}

IFrameworkObject* BarLayout::getFrameworkObject() const
{
    return mpObject;
}

void BarLayout::setAttributes(const AttributeMap& attributes)
{
    // Attributes without this name leave an earlier binding in place; a new name replaces it.
    if (const auto name = attributes.find("external-visible"); name != attributes.end()) {
        mExternalVisibilityBinding.stopListening();
        mExternalVisibilityBinding.bind(
            optionalSource<bool>(name->second), this, &BarLayout::onExternalVisibilityChanged, false);
    }
    LayoutObject::setAttributes(attributes);
}

void BarLayout::setDefaultPaletteAttributes(PaletteLayout* palette)
{
    // These go straight into the palette's own map, so they must be set before its window is
    // built, as createEmptyPalette() does. With an orientation of "vertical" the style ends in
    // "bar:true;orientation:vertical;".
    AttributeMap& attributes = palette->getAttributes();
    attributes["theme"] = "toolbox-theme";
    attributes["flow"] = "auto";
    attributes["auto-size"] = "false";
    attributes["accepts-drop"] = "false";
    attributes["style"] = "border:none;caption:true;close:true;resize:false;tool:true;moveable:true;bar:true;";
    attributes["style"] += "orientation:" + valueOf(mAttributes, "orientation") + ";";
}

void BarLayout::constructBar(PaletteLayout* palette)
{
    // The palette's window must exist, because it becomes the parent of the loaded object. A bar
    // that is already built is left alone, even if another palette is given.
    if (!palette || !palette->getPalette() || mpObject)
        return;

    IFrameworkObject* object =
        ItemFactory::instance()->loadRemembered(frameworkFile(mPath), palette->getFrameworkObject(), mAttributes);
    mpObject = object ? object->asObject() : nullptr;
    if (!mpObject)
        return;

    // Bound only after loading, so visibility changes made while the file is read do not reach the
    // node. A failed load has returned by now and leaves mpPalette as it was.
    mObjectVisibilityBinding.bind(mpObject->getVisibilityAttribute().getDataSource(), this,
        &BarLayout::onFrameworkObjectVisibilityChanged, false);
    mpPalette = palette;
    if (auto* dockable = dynamic_cast<IDockableObject*>(object))
        dockable->setLayoutObject(this);
}

void BarLayout::hideIfClosed()
{
    if (!isVisible())
        showOrHide(mpObject, false);
}

void BarLayout::ensureValid()
{
    if (mpObject || !mpPalette)
        return;

    // With a window there is only this bar to build. Without one the palette is built hidden, and
    // that build is relied on to construct its bars.
    if (mpPalette->getPalette()) {
        constructBar(mpPalette);
        hideIfClosed();
    } else {
        mpPalette->constructPalette(true, false);
    }
}

void BarLayout::setVisibility(ObjectVisibility visibility)
{
    // The state is stored first because isVisible() reads it on the next line.
    LayoutObject::setVisibility(visibility);
    showOrHide(mpObject, isVisible());
}

void BarLayout::showBar()
{
    ensureValid();
    // No visibility is stored here; the node learns of the change through the binding on the
    // object.
    showOrHide(mpObject, true);
    if (mpPalette)
        mpPalette->show();
}

void BarLayout::onFrameworkObjectVisibilityChanged(const DataBinding::IDataSource*)
{
    if (!mpObject)
        return;
    // An object that turns visible opens the node. One that turns invisible closes it only if the
    // node is not hidden; otherwise hiding a bar through setVisibility() would come back here and
    // overwrite the hidden state with the closed one.
    if (const bool visible = mpObject->isVisible(); visible || !isHidden())
        setVisibility(openOrClosed(visible));
}

// The host's switch.

DataBinding::TypedDataSource<bool>* BarLayout::externalVisible() const
{
    return DataBinding::typedSource<bool>(mExternalVisibilityBinding.getDataSource());
}

bool BarLayout::isExternallyHidden() const
{
    const auto* source = externalVisible();
    // A bar without a switch counts as not hidden; only a source that reads false hides it.
    return source && !source->getValue();
}

void BarLayout::fixExternalVisible()
{
    // Anything but the exact text "true" switches the source off.
    if (auto* source = externalVisible())
        *source = valueOf(mAttributes, "external-visible-value") == "true";
}

void BarLayout::onExternalVisibilityChanged(const DataBinding::IDataSource*)
{
    const bool switchedOn = !isExternallyHidden();
    mAttributes["external-visible-value"] = booleanText(switchedOn);

    // Until the UI is built, the layout has the last word.
    const bool loaded = ItemFactory::instance()->isUIFrameworkLoaded();
    // If the switch says on while the layout has the bar closed, the new value has been remembered
    // above but the bar stays closed. If the two agree, the code goes on, so that the object is
    // shown or hidden to match.
    if (!loaded && switchedOn != isVisible())
        return;

    // Must come before setVisibility(): the dock has to count this bar as still visible, or the
    // test for exactly one visible bar would find none.
    if (!switchedOn)
        lastBarUndockPalette();
    if (loaded)
        setVisibility(openOrClosed(switchedOn));
    if (switchedOn)
        showBar();
    else
        showOrHide(mpObject, false);
}

void BarLayout::lastBarUndockPalette()
{
    auto* dock = dynamic_cast<DockLayout*>(mpPalette);
    if (!dock || dock->numBarsVisible() != 1 || !dock->getPalette())
        return;

    // Measured first, because removing the bar may destroy the dock's palette, and the dock is not
    // touched afterwards. A strip at (0, 100) that is 800 wide and 34 high gives the point (400,
    // 117).
    const Utility::Rect strip = dock->getFrameworkObject()->getObjectRect();
    dock->removeBarAndDestroyEmptyPalette(this);
    LayoutManager::instance()->createNewPalette({strip.x + strip.width / 2, strip.y + strip.height / 2}, this)->show();
}

// The bars that come as two files.

bool BarLayout::isPropertyBarWithLabels() const
{
    return isSamePath(mPath, pathToPropertyBarWithLabels);
}

bool BarLayout::isPropertyBarWithoutLabels() const
{
    return isSamePath(mPath, pathToPropertyBarWithoutLabels);
}

bool BarLayout::isTallBrushSelector() const
{
    return isSamePath(mPath, pathToTallBrushSelector);
}

bool BarLayout::isShortBrushSelector() const
{
    return isSamePath(mPath, pathToShortBrushSelector);
}

bool BarLayout::prefersPropertyBarWithLabels()
{
    return readSwitch(kPropertyBarWithLabelsSource);
}

bool BarLayout::prefersTallBrushSelector()
{
    return readSwitch(kTallBrushSelectorSource);
}

void BarLayout::saveSettingsFromBarToPreferences()
{
    // The layout manager is told before the source is written, so whatever listens to the source
    // finds the manager up to date. Bars of other files change neither.
    if (isPropertyBar()) {
        LayoutManager::instance()->setPropertyBarWithLabels(isPropertyBarWithLabels());
        writeSwitch(kPropertyBarWithLabelsSource, isPropertyBarWithLabels());
    } else if (isBrushSelector()) {
        LayoutManager::instance()->setTallBrushSelector(isTallBrushSelector());
        writeSwitch(kTallBrushSelectorSource, isTallBrushSelector());
    }
}

void BarLayout::applySettingsFromPreferencesToBar()
{
    // Only the path changes, and constructBar() will not reload a bar that has its object, so this
    // has to run before the build. A property bar gets PropertyBarLabels.xml when the switch is
    // on, and PropertyBar.xml when it is off or the host has no such source.
    if (isPropertyBar())
        mPath = prefersPropertyBarWithLabels() ? pathToPropertyBarWithLabels : pathToPropertyBarWithoutLabels;
    else if (isBrushSelector())
        mPath = prefersTallBrushSelector() ? pathToTallBrushSelector : pathToShortBrushSelector;
}

} // namespace Tavon::Ardenix::Framework
