#include "Vantaframe/Source/ObjectBuilder.h"

#include "DataBinding/Client/BindingText.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_WebView.h"
#include "Vantaframe/Source/Objects/FlowsHeld.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/OpenUIFile.h"
#include "Vantaframe/Source/ToldOnce.h"
#include "Vantaframe/Source/UsersNumbers.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XMLUtility.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

constexpr std::string_view kRoot = "ardenix-ui";
constexpr std::string_view kIncludedRoot = "ardenix-ui-include";
constexpr std::string_view kInclude = "include";

/// A layout saved before a file asked for more room, or written by hand, may remember a width or height with a lower
/// least (or a higher most) than the file's, or none: the object would then go smaller than what it shows. The
/// remembered length keeps its value, within the file's limits.
void keepLengthLimits(AttributeMap& remembered, const AttributeMap& own)
{
    using Length = Utility::UnitValue<int>;
    for (const char* name : {"width", "height"}) {
        const std::string& mine = own.valueOf(name);
        const auto given = remembered.find(name);
        if (mine.empty() || given == remembered.end() || given->second.empty() || DataBinding::hasDataSourceTag(mine)
            || DataBinding::hasDataSourceTag(given->second))
            continue;
        const Length limits = Length::parse(mb_to_w(mine));
        Length length = Length::parse(mb_to_w(given->second));
        bool changed = false;
        if (isSet(limits.minimum()) && (!isSet(length.minimum()) || length.minimum() < limits.minimum())) {
            length.setMinimum(limits.minimum());
            changed = true;
        }
        if (isSet(limits.maximum()) && (!isSet(length.maximum()) || length.maximum() > limits.maximum())) {
            length.setMaximum(limits.maximum());
            changed = true;
        }
        if (changed)
            given->second = w_to_mb(length.toString());
    }
}

/// The line of a value that cannot be read, by its attribute when the attributes show which it is.
std::string unreadable(const std::string& element, const AttributeMap* attributes)
{
    const auto value = attributes ? unreadableValue(element, *attributes) : std::nullopt;
    if (!value)
        return "<" + element + "> has an attribute whose value cannot be read.";
    return "<" + element + "> is not built: its " + value->key + " \"" + value->value + "\" cannot be read, for "
        + value->reason + ".";
}

/// Runs a step of an object's creation. A value that does not convert costs the object and ends the reading. So does a
/// step that deletes the tree being built, as switching an extern around it does.
template <class Step>
void runStep(IFrameworkObject* object, const std::string& element, Step step, const AttributeMap* attributes = nullptr)
{
    const auto* model = object->asObject();
    const auto alive = model ? std::optional(model->livenessToken()) : std::nullopt;
    try {
        step();
    } catch (const TavPref::Detail::BadConversion&) {
        std::string line = OpenUIFile::position() + unreadable(element, attributes);
        if (auto* parent = object->getParentPtr())
            parent->removeChild(object);
        delete object;
        throw ReadingFailed{std::move(line)};
    }
    if (alive && !*alive)
        throw ReadingFailed{};
}

/// The object and its ancestors.
int depthOf(const IFrameworkObject* object)
{
    int depth = 0;
    for (; object; object = object->getParentPtr())
        ++depth;
    return depth;
}

/// What ended a reading, once the lines held back for the files that it read are dropped.
void tell(const ReadingFailed& failed)
{
    if (!failed.line.empty())
        Platform::log(failed.line);
}

bool passesFilters(const AttributeMap& attributes)
{
    const auto& key = valueOf(attributes, "enable-key");
    return passesOperatingSystemFilter(attributes) && (key.empty() || _AppServices()->isKeyEnabled(key));
}

} // namespace

ObjectBuilder::ObjectBuilder(const TemplateManager& templates, const ControlTheme*& currentTheme,
    IFrameworkObject* parent, std::list<IFrameworkObject*>& parentless)
    : mTemplateManager(templates)
    , mCurrentTheme(currentTheme)
    , mParent(parent)
    , mParentless(parentless)
    , mCurrentParent(parent)
    , mParentDepth(depthOf(parent))
{
}

ObjectBuilder::~ObjectBuilder()
{
    mCurrentTheme = nullptr;
}

ObjectBuilder::NamedAs::NamedAs(std::string name)
    : mName(std::move(name))
    , mEarlier(std::exchange(sNamedAs, &mName))
{
}

ObjectBuilder::NamedAs::~NamedAs()
{
    sNamedAs = mEarlier;
}

bool ObjectBuilder::read(const TVXStringUTF8& path)
{
    mCurrentFile = path.GetUTF8();
    // Taken by this read alone, and not by those of the files that this file names.
    const std::string* namedAs = std::exchange(sNamedAs, nullptr);
    const std::string shown = namedAs ? *namedAs : std::filesystem::path(mCurrentFile).lexically_normal().string();
    // An extern or a popup of a file that is being read would read it again, and again.
    if (OpenUIFile::isOpen(mCurrentFile)) {
        Platform::log(OpenUIFile::position() + "\"" + shown + "\" is not read again: it is being read already.");
        return false;
    }
    // A file read while another is, as an extern or a popup is, belongs to the same load: its lines are held and
    // counted with the load's, and why the load ended is told by the outermost file, after the lines of the load.
    if (!OpenUIFile::innermostPath().empty())
        return readWithin(path, shown);
    std::string line;
    bool isRead = false;
    // Each switch of layouts reads the layout's files again: what one tells is told once while it, and what it reads
    // besides, stay as they are.
    std::set<std::string>* toldBefore = nullptr;
    {
        const Platform::LogReading reading(mCurrentFile);
        std::optional<Platform::HeldLines> held;
        if (OpenUIFile::sSharedBounds > 0)
            held.emplace();
        // The file's containers are laid out once it is built, and not again for each child that is shown in them.
        const FlowsHeld flows;
        try {
            isRead = parse(path, shown) && holdsUI(shown, false);
        } catch (const ReadingFailed& failed) {
            line = failed.line;
        }
        const std::vector<std::string> files = OpenUIFile::takeFilesOfLastLoad();
        if (held) {
            toldBefore = &linesToldOf(mCurrentFile, files);
            held->release([toldBefore](const std::string& told) { return toldBefore->insert(told).second; });
        }
    }
    if (const std::string why = OpenUIFile::takeWhyAbandoned(); !why.empty())
        line = why;
    if (!isRead && (!toldBefore || toldBefore->insert(line).second))
        tell(ReadingFailed{line});
    return isRead;
}

bool ObjectBuilder::readWithin(const TVXStringUTF8& path, const std::string& shown)
{
    try {
        return parse(path, shown) && holdsUI(shown, true);
    } catch (const ReadingFailed& failed) {
        tell(failed);
        return false;
    }
}

/// Such as a file of settings or of presets, named where a UI file belongs. Its elements were passed over.
bool ObjectBuilder::holdsUI(const std::string& shown, bool isWithin) const
{
    if (mRootSeen)
        return true;
    const std::string why =
        "\"" + shown + "\" is not read: its root element is <" + mFirstElement + ">, not <" + std::string(kRoot) + ">.";
    Platform::log(isWithin ? OpenUIFile::position() + why : "The UI file " + why);
    return false;
}

IFrameworkObject* ObjectBuilder::construct(const std::string& element, AttributeMap& attributes)
{
    // What code builds names no file of its own, however deep in a reading it stands.
    const struct Construction {
        Construction() { ++sConstructions; }
        ~Construction() { --sConstructions; }
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;
    } construction;
    const FlowsHeld flows;
    try {
        startConstruct(element, attributes);
        return endConstruct(element);
    } catch (const ReadingFailed& failed) {
        tell(failed);
        deleteParentlessObjects();
        return nullptr;
    }
}

std::string ObjectBuilder::readingPosition()
{
    return sConstructions > 0 ? std::string() : OpenUIFile::position();
}

std::string ObjectBuilder::readingFile()
{
    return sConstructions > 0 ? std::string() : OpenUIFile::innermostPath();
}

bool ObjectBuilder::isReadingUsersFile()
{
    return sConstructions == 0 && OpenUIFile::isUsers();
}

IFrameworkObject* ObjectBuilder::topObject() const
{
    auto* object = mLastObject;
    while (object && object->getParentPtr() != mParent)
        object = object->getParentPtr();
    return object;
}

void ObjectBuilder::deleteParentlessObjects()
{
    for (auto* object : std::exchange(mOwnParentless, {})) {
        // One that is no longer listed has been deleted already.
        if (mParentless.remove(object) > 0)
            delete object;
    }
}

bool ObjectBuilder::parse(const TVXStringUTF8& path, const std::string& name)
{
    OpenUIFile::checkRoomFor(name);
    SharedBound::countBytesOf(path.GetUTF8(), name);
    const OpenUIFile file(path.GetUTF8());
    std::string fault;
    if (Utility::XML::parseXML(file.parser(), path, readXMLNodeStart, readXMLNodeEnd, nullptr, this, &fault)) {
        // By a file that it read last, after which nothing more was read of it.
        if (OpenUIFile::isAbandoned())
            throw ReadingFailed{};
        return true;
    }
    // Told once the lines of the files that include it are dropped: a fault in an included file ends the load.
    if (!fault.empty())
        throw ReadingFailed{
            Utility::XML::unreadableFileLine(std::filesystem::path(path.GetUTF8()).lexically_normal().string(), fault)};
    return false;
}

void ObjectBuilder::readXMLNodeStart(void* builder, const char* element, const char** attributes)
{
    auto& self = *static_cast<ObjectBuilder*>(builder);
    if (OpenUIFile::isAbandoned())
        throw ReadingFailed{};
    if (self.mFirstElement.empty())
        self.mFirstElement = element;
    // An included file of another root is built as it stands, its root and all, in the include's place; it is told.
    if (const auto included = std::exchange(self.mAwaitedInclude, std::nullopt);
        included && element != kIncludedRoot && element != kRoot) {
        Platform::log(included->position + "\"" + included->name + "\" is included, though its root element is <"
            + element + ">, not <" + std::string(kIncludedRoot) + ">.");
    }
    if (element == kInclude)
        self.include(attributes);
    else if (element == kIncludedRoot)
        return;
    else if (self.mRootSeen)
        self.startElement(element, toAttributeMap(attributes));
    else
        self.mRootSeen = element == kRoot;
}

void ObjectBuilder::readXMLNodeEnd(void* builder, const char* element)
{
    auto& self = *static_cast<ObjectBuilder*>(builder);
    if (element == kInclude || element == kIncludedRoot)
        return;
    // The root, and whatever encloses it, has no record.
    if (!self.mOpenElements.empty())
        self.endConstruct(element);
    if (element == kRoot)
        self.mCurrentTheme = nullptr;
}

/// The first attribute names the file, whatever it is called. Each line names it as the file writes it.
void ObjectBuilder::include(const char** attributes)
{
    if (!attributes[0] || !*attributes[1])
        return;
    const std::string written = attributes[1];
    const auto told = [&](const std::string& why) { return "\"" + written + "\" is not included: " + why + "."; };
    const std::string folder = mCurrentFile.substr(0, mCurrentFile.rfind('/') + 1);
    if (const std::string refusal = refusalOfAbsoluteName(written, folder); !refusal.empty()) {
        Platform::log(OpenUIFile::position() + told(refusal));
        return;
    }
    const auto name = folder + written;
    const auto shown = "\"" + std::filesystem::path(name).lexically_normal().string() + "\"";
    const TVXStringUTF8 path(utf8_to_w(name));
    if (const auto refusal = refusalOfInclude(OpenUIFile::innermostPath(), name, written); !refusal.empty())
        Platform::log(OpenUIFile::position() + told(refusal));
    // As a missing file is, since nothing of it is read.
    else if (const std::string unread = Utility::XML::refusalOfFile(name); !unread.empty())
        Platform::log(OpenUIFile::position() + told(unread));
    else if (!_AppServices()->fileExists(path))
        Platform::log(OpenUIFile::position() + told(shown + " does not exist"));
    else if (OpenUIFile::isOpen(name))
        Platform::log(OpenUIFile::position() + "\"" + written + "\" is not included again: it is being read already.");
    else {
        mAwaitedInclude = Include{written, OpenUIFile::position()};
        const bool isRead = parse(path, written);
        mAwaitedInclude.reset();
        if (!isRead)
            throw ReadingFailed{};
    }
}

void ObjectBuilder::startElement(const std::string& element, AttributeMap attributes)
{
    // Before the theme and the caller complete them, so that the line is of what the file says.
    if (OpenUIFile::isUsers()) {
        for (const RefusedNumber& refused : takeRefusedNumbers(element, attributes))
            Platform::log(OpenUIFile::position() + "<" + element + "> is not given the " + refused.key + " \""
                + refused.value + "\": " + refused.reason + ".");
    } else {
        for (const RefusedNumber& taken : numbersTakenLeniently(element, attributes))
            Platform::log(OpenUIFile::position() + describeTakenLeniently("<" + element + ">", taken));
    }
    if (auto fromCaller = std::exchange(mCallerAttributes, std::nullopt)) {
        if (mCallerKeepsOwnLimits)
            keepLengthLimits(*fromCaller, attributes);
        fromCaller->merge(attributes);
        attributes = std::move(*fromCaller);
    }
    startConstruct(element, attributes);
}

IFrameworkObject* ObjectBuilder::startConstruct(const std::string& element, AttributeMap& attributes)
{
    applyTheme(element, attributes);

    OpenElement open;
    if (mTemplateUse) {
        mTemplateUse->addChild(element, attributes);
    } else if (element == "template") {
        mTemplateUse = TemplateUse{.name = valueOf(attributes, "name")};
        open.isTemplateUse = true;
    } else {
        open.object = createObject(element, attributes);
    }
    mOpenElements.push_back(open);
    mOpenObjects += open.object ? 1 : 0;
    return open.object;
}

IFrameworkObject* ObjectBuilder::endConstruct(const std::string& element)
{
    const auto [object, isTemplateUse] = mOpenElements.back();
    mOpenElements.pop_back();
    mOpenObjects -= object ? 1 : 0;
    if (isTemplateUse)
        return expandTemplateUse();
    if (object) {
        runStep(object, element, [object = object] { object->postCreate(); });
        mCurrentParent = object->getParentPtr();
    }
    return object;
}

/// A theme that an element names stays current for the elements that follow it.
void ObjectBuilder::applyTheme(const std::string& element, AttributeMap& attributes)
{
    if (const auto& name = valueOf(attributes, "theme"); !name.empty())
        mCurrentTheme = ControlThemeSet::instance()->find(name);
    else if (!mCurrentTheme)
        mCurrentTheme = ControlThemeSet::instance()->find("default");
    if (mCurrentTheme)
        mCurrentTheme->apply(element, attributes);
}

IFrameworkObject* ObjectBuilder::createObject(const std::string& element, AttributeMap& attributes)
{
    auto* object = passesFilters(attributes) ? constructFactoryItem(element) : nullptr;
    if (!object)
        return nullptr;
    if (auto* page = dynamic_cast<WebView*>(object); page && !page->takePlace(valueOf(attributes, "id"))) {
        if (auto* parent = object->getParentPtr())
            parent->removeChild(object);
        delete object;
        return nullptr;
    }
    runStep(
        object, element, [&] { initializeAttributesOf(*object, element, attributes); }, &attributes);

    if (!mCurrentParent) {
        mParentless.push_back(object);
        mOwnParentless.push_back(object);
    }
    mLastObject = mCurrentParent = object;
    runStep(object, element, [object] {
        object->preCreate();
        object->create();
    });
    return object;
}

IFrameworkObject* ObjectBuilder::constructFactoryItem(const std::string& element)
{
    const IObjectAllocator* allocator = factoryAllocator(element);
    if (!allocator)
        return nullptr;
    // Deleting, laying out and drawing a tree go down it by recursion, which this bounds.
    if (mParentDepth + mOpenObjects >= kDeepestNesting) {
        throw ReadingFailed{OpenUIFile::position() + "<" + element + "> is not built: objects nest at most "
            + std::to_string(kDeepestNesting) + " levels deep."};
    }
    OpenUIFile::countObject(element);
    return allocator->allocate(mCurrentParent);
}

/// A host's class that overrides the form of initializeAttributes() with its own map is handed the attributes so.
void ObjectBuilder::initializeAttributesOf(
    IFrameworkObject& object, const std::string& element, AttributeMap& attributes)
{
    const IObjectAllocator* allocator = factoryAllocator(element);
    Object* hostClass = allocator && allocator->takesHostMap() ? object.asObject() : nullptr;
    if (!hostClass) {
        object.initializeAttributes(attributes);
        return;
    }
    std::map<std::string, std::string> hostMap = attributes.toMap();
    hostClass->initializeAttributes(hostMap);
    attributes = AttributeMap(hostMap);
}

const IObjectAllocator* ObjectBuilder::factoryAllocator(const std::string& element)
{
    const auto& registry = ItemFactory::registry();
    const auto found = registry.find(element);
    return found != registry.end() ? found->second : nullptr;
}

IFrameworkObject* ObjectBuilder::expandTemplateUse()
{
    // Closed first, or it would swallow its own expansion.
    const auto use = *std::exchange(mTemplateUse, std::nullopt);
    auto* top = mTemplateManager.createTemplatedObject(use, *this);
    if (top)
        mLastObject = top;
    return top;
}

} // namespace Tavon::Ardenix::Framework
