#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Controls/Sliders/Base_Slider.h"
#include "Vantaframe/Source/Objects/Controls/Text/Base_MaskedEdit.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/ToldOnce.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace Tavon::Ardenix::Framework {

using Utility::kNotSet;
using Utility::Size;
using Utility::UnitValue;

Container::Container(IFrameworkObject* parent)
    : Object(parent)
{
}

void Container::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    readHeightConstraints(attributes);
    findCollapseSource();
}

void Container::readHeightConstraints(const AttributeMap& attributes)
{
    const auto read = [&](const char* name, UnitValue<int>& constraints) {
        if (const std::string& text = valueOf(attributes, name); !text.empty()) {
            constraints = UnitValue<int>::parse(utf8_to_w(text));
            mHasHeightConstraints = true;
        }
    };
    read("visible-height-constraints", mVisibleHeightConstraints);
    read("hidden-height-constraints", mHiddenHeightConstraints);

    // Only a literal will do here, and either value sets the constraints aside.
    if (const std::string& text = valueOf(attributes, "visibility-auto-height-constraints"); !text.empty()) {
        mAutoHeight = TavPref::FromString<bool>(utf8_to_w(text));
        mHasHeightConstraints = false;
    }
}

namespace {

/// A size that a container keeps is saved in the user's settings for good, so that the names that a user's file gives
/// may be neither long nor many: the settings would grow past what a start reads. The host's own files name what they
/// like.
constexpr std::size_t kLongestKeptSizeName = 255;
constexpr std::size_t kMostKeptSizesOfAFile = 100;

/// Why the container of the user's file being read may not make a kept size of that name; empty when it may.
std::string refusalOfKeptSize(const std::string& name)
{
    static std::map<std::string, std::set<std::string>> madeByFile;
    const std::string file = ObjectBuilder::readingFile();
    if (!isInUsersFolders(file))
        return {};
    std::set<std::string>& made = madeByFile[file];
    if (made.contains(name))
        return {};
    if (name.size() > kLongestKeptSizeName) {
        return "its \"collapse\" names a source of " + std::to_string(name.size()) + " bytes, longer than the "
            + std::to_string(kLongestKeptSizeName) + " that the name of a kept size may be";
    }
    if (made.size() == kMostKeptSizesOfAFile) {
        return "the containers of a user's file keep at most " + std::to_string(kMostKeptSizesOfAFile)
            + " sizes of their own";
    }
    made.insert(name);
    return {};
}

} // namespace

void Container::findCollapseSource()
{
    const std::string& name = mCollapse.getValue();
    if (name.empty())
        return;
    DataBinding::IDataSource* source = _AppServices()->getDataSource(name, true);
    if (const std::string refusal = source ? std::string() : refusalOfKeptSize(name); !refusal.empty()) {
        if (!wasToldAlready(ObjectBuilder::readingFile(), "kept sizes"))
            tellAboutNamedFile("a container keeps no size while it is hidden: " + refusal + ".");
        return;
    }
    if (!source)
        source = _AppServices()->createSizeDataSource(name, {mWidth, mHeight}, true);
    mCollapseSource = DataBinding::typedSource<Size>(source);
}

void Container::postCreate()
{
    const auto alive = livenessToken();
    Object::postCreate();
    if (!alive)
        return;

    if (mLink.getValue())
        linkSliderToEdit();

    const int minimum = mVisibleHeightConstraints.minimum();
    if (!isVisible()) {
        showChildren(false);
        if (alive)
            takeHeightOffThePanel();
    } else if (Panel* panel = parentPanel(); panel && mAutoHeight.getValue() && isSet(minimum))
        panel->setHeightLimits(minimum, kNotSet);
}

/// Of several sliders or fields, the last ones are joined.
void Container::linkSliderToEdit()
{
    Slider* lastSlider = nullptr;
    MaskedEdit* lastEdit = nullptr;
    for (IFrameworkObject* child : mChildren) {
        if (auto* slider = dynamic_cast<Slider*>(child))
            lastSlider = slider;
        else if (auto* edit = dynamic_cast<MaskedEdit*>(child))
            lastEdit = edit;
    }
    if (lastSlider && lastEdit)
        lastSlider->setLinkedEdit(*lastEdit);
}

bool Container::flow()
{
    if (!Object::flow())
        return false;
    if (mAutoSize.getValue() && !mChildren.empty())
        sizeToChildren();
    return true;
}

void Container::sizeToChildren()
{
    const Size actual = getTotalSizeOfChildren(&Object::getActualSize);
    const Size minimum = getTotalSizeOfChildren(&Object::getMinSize);
    const Size maximum = getTotalSizeOfChildren(&Object::getMaxSize);

    // Most flows have no total, and that must not cost the container the size it was given.
    if (isSet(actual.width))
        mWidth = UnitValue<int>(actual.width, minimum.width, maximum.width);
    if (isSet(actual.height))
        mHeight = UnitValue<int>(actual.height, minimum.height, maximum.height);
}

Utility::Point Container::getChildOffset() const
{
    const Utility::Point outer = mParent ? mParent->getChildOffset() : Utility::Point();
    return {orZero(mX) + outer.x, orZero(mY) + outer.y};
}

void Container::onVisibilityChanged(const DataBinding::IDataSource* source)
{
    const auto alive = livenessToken();
    Object::onVisibilityChanged(source);
    if (alive)
        showChildren(isVisible());
    if (alive)
        resizeEnclosingPanel();
}

Panel* Container::parentPanel() const
{
    return dynamic_cast<Panel*>(mParent);
}

void Container::resizeEnclosingPanel()
{
    Panel* panel = parentPanel();
    const bool isAutomatic = mAutoHeight.getValue();
    if (!panel || !(isAutomatic || mCollapseSource))
        return;

    const auto alive = livenessToken();
    const int growth = isAutomatic ? 0 : takeCollapsedHeight();
    TabGroupControl* group = alive ? panel->parentTabGroup() : nullptr;
    if (alive && !isAutomatic && !(group && group->parentPalette()))
        resizePanelAlone(*panel, growth);
    if (!group)
        return;

    group->setResizing(true);
    if (isAutomatic) {
        panel->updateAutoHeight();
        group->resize();
        group->notifyParentPalette(Palette::LayoutChangeType::Expanded);
    } else {
        growPalette(*group, *panel, growth);
    }
    group->setResizing(false);
}

// The panel's file gives its height with the container shown, and one built hidden is never hidden: it takes off the
// panel what hiding would, before the panel is first laid out.
void Container::takeHeightOffThePanel()
{
    Panel* panel = parentPanel();
    if (panel && mCollapseSource && !mAutoHeight.getValue())
        resizePanelAlone(*panel, takeCollapsedHeight());
}

// Until the panel lies in a palette, there is no palette to grow: the panel's own height and its limits take the
// difference, and the palette takes them from it once it is laid out. A layout that remembers the panel then gives it
// the height it was left with.
void Container::resizePanelAlone(Panel& panel, int amount)
{
    const UnitValue<int>& height = panel.Height();
    if (!isSet(height.value()) || amount == 0)
        return;
    const int minimum = changedBy(height.minimum(), amount);
    const int maximum = changedBy(height.maximum(), amount);
    panel.setHeight(changedBy(height.value(), amount));
    panel.setHeightLimits(minimum, maximum);
}

/// A length of the panel's, changed by what the container takes or gives back; one that is unset stays so.
int Container::changedBy(int length, int amount)
{
    return isSet(length) ? std::max(length + amount, 0) : length;
}

/// How much the palette is to grow. Hiding stores the height that showing gives back.
int Container::takeCollapsedHeight()
{
    if (isVisible())
        return orZero(mCollapseSource->getValue().height);
    const Size size = getActualSize();
    mCollapseSource->setValue(size, nullptr);
    return -orZero(size.height);
}

void Container::growPalette(TabGroupControl& group, Panel& panel, int amount)
{
    Palette* palette = group.parentPalette();
    if (!palette)
        return;

    const UnitValue<int> before = panel.Height();
    panel.setHeightLimits(kNotSet, kNotSet);
    group.setHeightLimits(kNotSet, kNotSet);
    if (palette->isDocked()) {
        // A dock keeps the length of its edge: the panel takes the difference, and the dock makes room for its group.
        Utility::Rect rect = panel.getObjectRect();
        rect.height = std::max(orZero(rect.height) + amount, 0);
        panel.moveAndSize(rect);
        group.resize();
        group.notifyParentPalette(Palette::LayoutChangeType::Expanded);
    } else {
        Utility::Rect rect = palette->getObjectRect();
        rect.height = std::max(orZero(rect.height) + amount, 0);
        palette->setMinHeight(kNotSet);
        palette->setMaxHeight(kNotSet);
        palette->moveAndSize(rect);
        // The resizing group takes the whole difference; else the palette would go back to its old height at the next
        // change of the layout.
        palette->flow(true);
    }
    // Without limits of its own for either state, the panel keeps those it had, moved by what the container took or
    // gave back: left without any, its palette could be made as short as its tabs, its controls cut off.
    if (mHasHeightConstraints) {
        const UnitValue<int>& limits = isVisible() ? mVisibleHeightConstraints : mHiddenHeightConstraints;
        panel.setHeightLimits(limits.minimum(), limits.maximum());
    } else {
        panel.setHeightLimits(changedBy(before.minimum(), amount), changedBy(before.maximum(), amount));
    }
    group.resize();
    group.notifyParentPalette(Palette::LayoutChangeType::Expanded);
}

void Container::showChildren(bool visible)
{
    forEachSurvivingChild(*this, visible ? &IFrameworkObject::show : &IFrameworkObject::hide);
}

void Container::broadcast(Notification notification)
{
    if (!mLink.getValue())
        return;
    forEachSurvivingChild(*this, [this, notification](IFrameworkObject& child) {
        if (auto* responder = dynamic_cast<MouseResponder*>(&child))
            (responder->*notification)(this);
    });
}

} // namespace Tavon::Ardenix::Framework
