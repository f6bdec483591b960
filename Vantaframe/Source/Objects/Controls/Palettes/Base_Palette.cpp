// Palette: its attributes, its life cycle and the messages that it reacts to.

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include "DataBinding/Client/BindingText.h"
#include "DataBinding/Client/DataSourceNames.h"
#include "Platform/Views/Event.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_GroupBox.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Menus/Menu.h"
#include "Vantaframe/Source/Objects/Utility/ScreenLimits.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"
#include "common/include/TavPref/Conversion.h"

#include <locale>
#include <sstream>
#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

/// A palette takes only "true" for true, where other objects accept "1" as well. A binding is left to its source.
void readStrictly(DataBinding::Attribute<bool>& flag, const std::string& text)
{
    // Empty text leaves the flag at the value it has, while "yes" or "TRUE" sets it to false.
    if (!text.empty() && !DataBinding::hasDataSourceTag(text))
        flag = text == "true";
}

short leadingNumber(const std::string& text)
{
    // Reads as far as the number goes: "12abc" gives 12, and text without a number gives 0. A
    // number too large for a short gives the largest one, 32767. The classic locale keeps the
    // user's digit grouping out of it.
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    short number = 0;
    stream >> number;
    return number;
}

std::wstring localized(const std::wstring& reference)
{
    return Utility::String::Table::instance()->getString(reference, '|');
}

} // namespace

namespace {

// A count and not a flag, so that PlacedAfresh objects can be nested: isPlacedAfresh() holds until
// the last of them is destroyed.
int sPlacedAfresh = 0;

} // namespace

Palette::PlacedAfresh::PlacedAfresh()
{
    ++sPlacedAfresh;
}

Palette::PlacedAfresh::~PlacedAfresh()
{
    --sPlacedAfresh;
}

bool Palette::isPlacedAfresh()
{
    return sPlacedAfresh > 0;
}

Palette::Palette(IFrameworkObject* parent)
    : ObjectWithCornersFromAppDefaut(parent)
    , mPanelsHaveCloseButton(
          "panels-have-close-button", _AppServices()->getBool("panels-have-close-button", true), this)
    , mSupportsDragDrop("supports-dragdrop", _AppServices()->getBool("supports-dragdrop", true), this)
    , mSupportsDocking("supports-docking", _AppServices()->getBool("supports-docking", true), this)
{
    mRespectModalState = false;
    // Only a palette without a parent registers itself here, while the destructor unregisters in
    // either case.
    if (!parent)
        ItemFactory::instance()->registerForNotifications(this);
}

Palette::~Palette()
{
    // First, since the responder may broadcast a message, and this is no longer a whole palette.
    ItemFactory::instance()->unregisterForNotifications(this);
    mOnClose.fireEvent(this);
    if (mGearButton)
        mGearButton->setContextMenu(nullptr);
}

void Palette::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);

    if (const std::string& id = attributes["command-id"]; !id.empty())
        mCommandId = leadingNumber(id);
    if (const std::string& style = attributes["style"]; !style.empty())
        mWindowStyle = TavPref::FromString<WindowStyle>(mb_to_w(style));
    setTraitsFromString(mb_to_w(attributes["color"]));
    // Follows setTraitsFromString(), since the text names a trait whose colour must be in place by
    // now.
    readLayoutBackgroundColor(attributes["layout-background-color"]);
    mScreenBound = attributes["screenbound"] == "true";
    mUsesBounds = !attributes["bounds"].empty();

    connectEvents(attributes);
    readDockAttributes(attributes);
    readStrictly(mSupportsDragDrop, attributes["supports-dragdrop"]);
    readStrictly(mDynamicContent, attributes["dynamic-content"]);
    readStrictly(mEnhanceable, attributes["enhanceable"]);
    // Any other palette gets no gear button and takes no title, enhanced state or collapsed state
    // from its attributes.
    if (isEnhanceable())
        readHeaderAttributes(attributes);
}

void Palette::readLayoutBackgroundColor(const std::string& text)
{
    const std::vector<std::string> parts = Utility::String::Tokenizer<char>(text, ":").getTokens();
    Trait trait{};
    // Takes only the form "<trait>:ApplicationDefaults" with a known trait name; other text leaves
    // the colour alone. The present colour serves as the fallback for the trait.
    if (parts.size() >= 2 && parts[1] == "ApplicationDefaults" && getTraitEnumFromString(trait, parts[0]))
        mBackgroundColor = getColor(trait, Utility::Color::FromValue(mBackgroundColor.getValue())).ToValue();
}

void Palette::connectEvents(AttributeMap& attributes)
{
    const std::pair<const char*, DataBinding::Event*> events[] = {
        {"onClose", &mOnClose}, {"onHide", &mOnHide}, {"onRightClick", &mOnRightClick}};
    for (const auto& [name, event] : events) {
        if (const std::string& responder = attributes[name]; !responder.empty())
            _AppServices()->connectEvent(responder, event);
    }
}

void Palette::readDockAttributes(AttributeMap& attributes)
{
    readStrictly(mDocked, attributes["docked"]);
    readStrictly(mSupportsDocking, attributes["supports-docking"]);
    readStrictly(mBlockDocking, attributes["block-docking"]);
}

void Palette::readHeaderAttributes(AttributeMap& attributes)
{
    createGearButton();
    // The references are kept as the file wrote them, apart from the title that is shown, so that
    // getTitleToSave() can tell an untouched title from a changed one.
    mTitleReference = attributes["palette-title"];
    mSpecialTitleReference = attributes["special-title"];
    if (attributes["palette-title"].empty() && !getSpecialTitle().empty())
        mPaletteTitle = localized(getSpecialTitle());
    readStrictly(mEnhanced, attributes["enhanced"]);
    readStrictly(mCollapsed, attributes["collapsed"]);
}

void Palette::preCreate()
{
    Object::preCreate();
    keepWithinScreens(mWidth, ScreenAxis::Horizontal);
    keepWithinScreens(mHeight, ScreenAxis::Vertical);
    // From here on the title is the localized text and no longer the reference, so
    // getTitleToSave() has to localize the reference before it compares the two.
    mPaletteTitle = localized(getTitle());
}

// Gives the reference and not its translation while the title is untouched, so that a saved
// palette still follows the language. If the reference translates to "Layers", the title "Layers"
// saves the reference, and "My layers" is saved as it stands. An empty result means that there is
// nothing to save.
std::wstring Palette::getTitleToSave() const
{
    const std::wstring title = getTitle();
    const std::wstring reference = utf8_to_w(mTitleReference);
    // Nothing brings back the special title, or else the default one.
    if (reference.empty()) {
        const bool given = getSpecialTitle().empty() ? title == localized(kDefaultTitle) : title == getSpecialTitle();
        return given ? std::wstring() : title;
    }
    return title == localized(reference) ? reference : title;
}

std::wstring Palette::getSpecialTitleToSave() const
{
    return mSpecialTitleReference.empty() ? getSpecialTitle() : utf8_to_w(mSpecialTitleReference);
}

void Palette::postCreate()
{
    // The base's postCreate() may lead to the palette's deletion, so the token is asked before any
    // member is used.
    const auto alive = livenessToken();
    Object::postCreate();
    if (!alive)
        return;
    if (!mAutoSize.getValue())
        flow();
    if (isEnhanceable())
        setUpHeader();
}

Utility::IDrawingTraits* Palette::getTraits() const
{
    return const_cast<Palette*>(this);
}

PaletteLayout* Palette::paletteLayout() const
{
    // Null without a layout object, and also when the palette is laid out by a node of another
    // kind, so callers must test it.
    return dynamic_cast<PaletteLayout*>(mLayoutObject);
}

// Tries the sources from the most telling to the least: the files of the panels and bars, then the
// id, then the caption, and at last a plain phrase.
std::string Palette::nameForLog() const
{
    std::vector<std::string> files;
    if (const PaletteLayout* node = paletteLayout()) {
        for (const TabGroupLayout* group : node->getTabGroups()) {
            for (const PanelLayout* panel : group->getPanels())
                files.push_back(panel->getPath());
        }
        for (const BarLayout* bar : node->getBars())
            files.push_back(bar->getPath());
    } else if (mLayoutObject) {
        // A layout that is no PaletteLayout has no groups or bars to ask, so its own path stands
        // for it.
        files.push_back(valueOf(mLayoutObject->getAttributes(), "path"));
    }
    // Nodes without a path would otherwise appear as empty quotes and be counted among the files.
    std::erase(files, std::string());

    if (!files.empty()) {
        // A palette of thousands of panels is named by a few of them.
        constexpr std::size_t kNamed = 3;
        std::string name = "the palette of";
        // Five files a to e give: the palette of "a", "b", "c" and 2 more.
        for (std::size_t index = 0; index < std::min(files.size(), kNamed); ++index)
            name += (index == 0 ? " \"" : ", \"") + files[index] + "\"";
        if (files.size() > kNamed)
            name += " and " + std::to_string(files.size() - kNamed) + " more";
        return name;
    }
    if (const std::string id = getID(); !id.empty())
        return "the palette \"" + id + "\"";
    if (const std::wstring caption = getCaption(); !caption.empty())
        return "the palette \"" + w_to_utf8(caption) + "\"";
    return "a palette";
}

void Palette::insertPanel(Panel* panel, TabGroupControl* group, bool below)
{
    PaletteLayout* node = paletteLayout();
    // Dropped on a dock's groups, a panel may widen the dock.
    const ChangedByThePainter byThePainter;
    // A panel without a layout node is not inserted. A missing group is passed on as null.
    if (node && panel && panel->getPanelLayout())
        node->insertPanel(panel->getPanelLayout(), group ? group->getTabGroupLayout() : nullptr, below);
}

void Palette::insertGroupBox(GroupBox* box, std::size_t index)
{
    if (box)
        addChild(box, index);
}

bool Palette::announceVisibility(bool visible)
{
    // Setting mVisible and sending the message both run other code, which may delete the palette.
    // The result says whether it is still there, and after false a caller must not touch a member.
    const auto alive = livenessToken();
    mVisible = visible;
    if (!alive)
        return false;
    AttributeMap arguments{{"visible", visible ? "true" : "false"}};
    notify(Messages::kPalette_Visibility_Change, arguments);
    return static_cast<bool>(alive);
}

void Palette::show()
{
    mHidden = false;
    // The order of the two tests matters: isEnhanced() may be asked only of a palette that has
    // survived the announcement.
    if (announceVisibility(true) && isEnhanced())
        LayoutManager::instance()->updateEnhancedGroupsMenu();
}

void Palette::hide()
{
    // The flag is set before any other code runs, so a hide() called from within the announcement
    // or from mOnHide returns here, and the event fires once for each hiding.
    if (std::exchange(mHidden, true))
        return;
    // Read ahead, because the palette may be gone by the time the menu is updated. The update then
    // needs no member.
    const bool wasEnhanced = isEnhanced();
    if (announceVisibility(false))
        mOnHide.fireEvent(this);
    if (wasEnhanced)
        LayoutManager::instance()->updateEnhancedGroupsMenu();
}

void Palette::onLostFocus()
{
    if (!mWindowStyle.has(WindowStyle::AutoHide))
        return;
    // The layout node is marked first, since hide() may delete the palette and has to come last.
    if (mLayoutObject)
        mLayoutObject->setVisibility(ObjectVisibility::Invisible);
    hide();
}

void Palette::onSourceChanged(const DataBinding::IDataSource* source)
{
    // A short from the source is a command id: the palette whose mCommandId equals it shows
    // itself, and one with another id hides. With the id 12, a value of 12 shows the palette and
    // 13 hides it. Sources of other types change nothing.
    const auto* command = DataBinding::typedSource<short>(source);
    if (command && command->getValue() == mCommandId)
        show();
    else if (command)
        hide();
}

void Palette::notify(const std::string& message, AttributeMap& arguments)
{
    const bool isResize = message == Messages::kMainFrame_Resize || message == Messages::kMainFrame_ResizeComplete;
    // Only a docked palette without a parent follows the main frame, and it does so before the
    // base class handles the message.
    if (isResize && !mParent && isDocked())
        followMainFrame();
    Object::notify(message, arguments);
}

void Palette::notifyModifierChanged()
{
    // A panel's handler may delete children, hence the loop over the survivors. Each tab group
    // passes the change to its active panel alone.
    forEachSurvivingChild(*this, [](IFrameworkObject& child) {
        const auto* group = dynamic_cast<TabGroupControl*>(&child);
        if (Panel* panel = group ? group->activeTab() : nullptr)
            panel->onModifierChanged();
    });
}

bool Palette::SendKeyToApp(int& key, int modifiers)
{
    // Escape reaches the application even when keyboard forwarding is off.
    if (!getKeyboardForwardingEnabled() && key != Platform::KeyCharacter::Escape)
        return false;
    bool handled = false;
    const bool result = _AppServices()->handleKey(key, static_cast<std::uint16_t>(modifiers), handled);
    // A key of 0 tells the caller that the key is used up. The returned result is the
    // application's own answer and is separate from that.
    if (handled)
        key = 0;
    return result;
}

bool Palette::startedPainting()
{
    const auto* counter = DataBinding::findTypedSource<int>(DataBinding::DataSourceNames::kPaintingFocusCount);
    // The exchange stores the new count and yields the old one, so a change is reported once: when
    // the count goes from 4 to 5 the first call gives true and the next false. Without the source
    // the answer is false and the stored count stays.
    return counter && std::exchange(mPaintingFocusCount, counter->getValue()) != counter->getValue();
}

} // namespace Tavon::Ardenix::Framework
