#include "Vantaframe/Source/ObjectBuilder.h"

#include "DataBinding/Client/BindingText.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/UsersNumbers.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XMLUtility.h"
#include "Vantakit/Source/ExpatParser.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <filesystem>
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

/// Ends a reading whose failure has been dealt with. It never leaves the builder.
struct ReadingFailed {};

/// A file that is being read. Together they form the chain of includes, externs and popups that led to the innermost,
/// and the outermost counts what all of them have read and built. These bounds lie far above what any UI needs; past
/// them the input is taken for a hostile one, and its whole load ends.
class OpenFile {
public:
    static constexpr int kDeepestChain = 32;
    static constexpr int kMostFiles = 1000;
    static constexpr int kMostObjects = 20000;

    explicit OpenFile(std::string path)
        : mPath(std::move(path))
        , mOuter(std::exchange(sInnermost, this))
        , mOutermost(mOuter ? mOuter->mOutermost : this)
        , mDepth(mOuter ? mOuter->mDepth + 1 : 1)
    {
        ++mOutermost->mFiles;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { sInnermost = mOuter; }

    XML_Parser parser() const { return mParser.get(); }

    /// Under whatever name it was opened.
    static bool isOpen(const std::string& path)
    {
        std::error_code error;
        for (const auto* file = sInnermost; file; file = file->mOuter) {
            if (std::filesystem::equivalent(file->mPath, path, error))
                return true;
        }
        return false;
    }

    /// The file being read, or empty.
    static std::string innermostPath() { return sInnermost ? sInnermost->mPath : std::string(); }

    /// Whether the file being read is one of the user's folder.
    static bool isUsers()
    {
        if (!sInnermost)
            return false;
        if (!sInnermost->mIsUsers)
            sInnermost->mIsUsers = isInUsersFolders(sInnermost->mPath);
        return *sInnermost->mIsUsers;
    }

    /// Where the reading stands, as the start of a log line; empty when no file is being read.
    static std::string position()
    {
        if (!sInnermost)
            return {};
        return sInnermost->mPath + ", line " + std::to_string(XML_GetCurrentLineNumber(sInnermost->parser())) + ": ";
    }

    /// Ends the load for a fault that `why` tells, after the line that says so.
    [[noreturn]] static void abandon(const std::string& why)
    {
        if (sInnermost && !std::exchange(sInnermost->mOutermost->mAbandoned, true))
            Platform::log(position() + why);
        throw ReadingFailed{};
    }

    /// Whether the load that a file belongs to has been given up, and the reading of each of its files is to end.
    static bool isAbandoned() { return sInnermost && sInnermost->mOutermost->mAbandoned; }

    /// Before `path` is opened in the innermost file's place.
    static void checkRoomFor(const std::string& path)
    {
        if (!sInnermost)
            return;
        if (sInnermost->mDepth >= kDeepestChain)
            abandon("\"" + path + "\" is not read: files open each other deeper than " + std::to_string(kDeepestChain)
                + " levels.");
        if (sInnermost->mOutermost->mFiles >= kMostFiles)
            abandon("\"" + path + "\" is not read: one load reads at most " + std::to_string(kMostFiles) + " files.");
    }

    /// Before an object of `element` is built.
    static void countObject(const std::string& element)
    {
        if (!sInnermost)
            return;
        if (++sInnermost->mOutermost->mObjects > kMostObjects)
            abandon("<" + element + "> is not built: one load builds at most " + std::to_string(kMostObjects)
                + " objects.");
        // The host's own files are the host's business; the user's may be anything.
        if (sSharedBounds > 0 && isUsers() && ++sSharedObjects > kMostObjects) {
            if (std::exchange(sSharedBoundTold, true)) {
                sInnermost->mOutermost->mAbandoned = true;
                throw ReadingFailed{};
            }
            abandon("<" + element
                + "> is not built: the files of the user's folder that one layout names build at most "
                + std::to_string(kMostObjects) + " objects together.");
        }
    }

    /// Of ObjectBuilder::SharedBound.
    static inline int sSharedBounds = 0;
    static inline int sSharedObjects = 0;
    static inline bool sSharedBoundTold = false;

private:
    static inline OpenFile* sInnermost = nullptr;

    std::string mPath;
    OpenFile* mOuter;
    OpenFile* mOutermost;
    int mDepth;
    int mFiles = 0;
    int mObjects = 0;
    bool mAbandoned = false;
    std::optional<bool> mIsUsers;
    Utility::XML::ExpatParser mParser{XML_ParserCreate(nullptr)};
};

/// Runs a step of an object's creation. A value that does not convert costs the object and ends the reading. So does a
/// step that deletes the tree being built, as switching an extern around it does.
template <class Step>
void runStep(IFrameworkObject* object, const std::string& element, Step step)
{
    const auto* model = object->asObject();
    const auto alive = model ? std::optional(model->livenessToken()) : std::nullopt;
    try {
        step();
    } catch (const TavPref::Detail::BadConversion&) {
        Platform::log(OpenFile::position() + "<" + element + "> has an attribute whose value cannot be read.");
        if (auto* parent = object->getParentPtr())
            parent->removeChild(object);
        delete object;
        throw ReadingFailed{};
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

bool ObjectBuilder::read(const TVXStringUTF8& path)
{
    mCurrentFile = path.GetUTF8();
    const Platform::LogReading reading(mCurrentFile);
    // An extern or a popup of a file that is being read would read it again, and again.
    if (OpenFile::isOpen(mCurrentFile)) {
        Platform::log(OpenFile::position() + "\"" + std::filesystem::path(mCurrentFile).lexically_normal().string()
            + "\" is not read again: it is being read already.");
        return false;
    }
    try {
        return parse(path);
    } catch (const ReadingFailed&) {
        return false;
    }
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
    try {
        startConstruct(element, attributes);
        return endConstruct(element);
    } catch (const ReadingFailed&) {
        deleteParentlessObjects();
        return nullptr;
    }
}

ObjectBuilder::SharedBound::SharedBound()
{
    if (OpenFile::sSharedBounds++ == 0) {
        OpenFile::sSharedObjects = 0;
        OpenFile::sSharedBoundTold = false;
    }
}

ObjectBuilder::SharedBound::~SharedBound()
{
    --OpenFile::sSharedBounds;
}

std::string ObjectBuilder::readingPosition()
{
    return sConstructions > 0 ? std::string() : OpenFile::position();
}

bool ObjectBuilder::isReadingUsersFile()
{
    return sConstructions == 0 && OpenFile::isUsers();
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

bool ObjectBuilder::parse(const TVXStringUTF8& path)
{
    OpenFile::checkRoomFor(path.GetUTF8());
    const OpenFile file(path.GetUTF8());
    return Utility::XML::parseXML(file.parser(), path, readXMLNodeStart, readXMLNodeEnd, nullptr, this);
}

void ObjectBuilder::readXMLNodeStart(void* builder, const char* element, const char** attributes)
{
    auto& self = *static_cast<ObjectBuilder*>(builder);
    if (OpenFile::isAbandoned())
        throw ReadingFailed{};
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

/// The first attribute names the file, whatever it is called.
void ObjectBuilder::include(const char** attributes)
{
    if (!attributes[0] || !*attributes[1])
        return;
    const std::string folder = mCurrentFile.substr(0, mCurrentFile.rfind('/') + 1);
    if (const std::string refusal = refusalOfAbsoluteName(attributes[1], folder); !refusal.empty()) {
        Platform::log(OpenFile::position() + "\"" + attributes[1] + "\" is not included: " + refusal + ".");
        return;
    }
    const auto name = folder + attributes[1];
    const auto shown = std::filesystem::path(name).lexically_normal().string();
    const TVXStringUTF8 path(utf8_to_w(name));
    if (const auto refusal = refusalOfInclude(OpenFile::innermostPath(), name, attributes[1]); !refusal.empty())
        Platform::log(OpenFile::position() + "\"" + shown + "\" is not included: " + refusal + ".");
    // As a file that cannot be read, told where it is named.
    else if (const std::string notAFile = refusalOfNonRegular(name); !notAFile.empty())
        OpenFile::abandon("\"" + shown + "\" is not included: " + notAFile + ".");
    else if (!_AppServices()->fileExists(path))
        Platform::log(OpenFile::position() + "the included file \"" + shown + "\" does not exist.");
    else if (OpenFile::isOpen(name))
        Platform::log(OpenFile::position() + "\"" + name + "\" is not included again: it is being read already.");
    else if (!parse(path))
        throw ReadingFailed{};
}

void ObjectBuilder::startElement(const std::string& element, AttributeMap attributes)
{
    // Before the theme and the caller complete them, so that the line is of what the file says.
    if (OpenFile::isUsers()) {
        for (const RefusedNumber& refused : takeRefusedNumbers(element, attributes))
            Platform::log(OpenFile::position() + "<" + element + "> is not given the " + refused.key + " \""
                + refused.value + "\": " + refused.reason + ".");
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
    runStep(object, element, [&] { initializeAttributesOf(*object, element, attributes); });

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
        Platform::log(OpenFile::position() + "<" + element + "> is not built: objects nest at most "
            + std::to_string(kDeepestNesting) + " levels deep.");
        throw ReadingFailed{};
    }
    OpenFile::countObject(element);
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
