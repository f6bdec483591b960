// One reading of a UI file, or of a single element. The item factory makes a builder for each, so readings nest freely
// and one that fails leaves no state behind.
//
// An element passes through the theme, the templates, the "os" and "enable-key" filters and the registry. Its object is
// then given initializeAttributes(), preCreate(), create(), its children and postCreate(), each exactly once.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/TemplateManager.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Framework {

class ControlTheme;
class IObjectAllocator;

class ObjectBuilder {
public:
    /// Objects built deeper are refused, with a line, and end the reading.
    static constexpr int kDeepestNesting = 2000;

    /// Builds under `parent`. Objects that have none are appended to `parentless`, whose owner owns them.
    /// `currentTheme` is null again when the builder has gone.
    ObjectBuilder(const TemplateManager& templates, const ControlTheme*& currentTheme, IFrameworkObject* parent,
        std::list<IFrameworkObject*>& parentless);
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    /// These win over the attributes of the file's first element.
    void setCallerAttributes(const AttributeMap& attributes) { mCallerAttributes = attributes; }
    /// The same for what a layout remembers of an object: a width or height of it gives the first element its size, and
    /// may narrow the least and the most that the file allows it, but never widen them.
    void setRememberedAttributes(const AttributeMap& attributes)
    {
        mCallerAttributes = attributes;
        mCallerKeepsOwnLimits = true;
    }

    /// Whether the file was read to its end. What was built before a failure stays.
    bool read(const TVXStringUTF8& path);
    /// The element's object, or null.
    IFrameworkObject* construct(const std::string& element, AttributeMap& attributes);

    /// The child of the builder's parent that is, or holds, the object built last.
    IFrameworkObject* topObject() const;
    void deleteParentlessObjects();

    /// Where the innermost reading stands, as the start of a log line: "<file>, line <n>: ". Empty when no UI file is
    /// being read.
    static std::string readingPosition();
    /// The innermost UI file being read, or empty.
    static std::string readingFile();
    /// Whether the innermost file being read is one of the user's folder.
    static bool isReadingUsersFile();

    /// While one lives, the lines of the file that the next read() opens name it as `name`, as the element that names
    /// it writes it, rather than by its full path.
    class NamedAs {
    public:
        explicit NamedAs(std::string name);
        ~NamedAs();
        NamedAs(const NamedAs&) = delete;
        NamedAs& operator=(const NamedAs&) = delete;

    private:
        std::string mName;
        const std::string* mEarlier;
    };

    /// While one lives, the files of the user's folder that the loads made meanwhile read build no more objects
    /// together than one load may: a layout loads its files one at a time, and may name a large one, or the same one,
    /// over and over. The first load past the bound is told, and it and every later one of such files end at their
    /// first object. Nor do they hold more bytes together than the files of one load may, so that a large file named
    /// by many loads is not read again for each: the first past that is told, and neither it nor a later one is read.
    class SharedBound {
    public:
        SharedBound();
        ~SharedBound();
        SharedBound(const SharedBound&) = delete;
        SharedBound& operator=(const SharedBound&) = delete;

        /// Before the file at `path`, which its element names `name`, is opened.
        static void countBytesOf(const std::string& path, const std::string& name);

    private:
        static inline std::uintmax_t sBytes = 0;
        static inline bool sBytesTold = false;
    };

    /// The two tags of an element. Each answers the object that the element built, or null.
    IFrameworkObject* startConstruct(const std::string& element, AttributeMap& attributes);
    IFrameworkObject* endConstruct(const std::string& element);

private:
    struct OpenElement {
        IFrameworkObject* object = nullptr;
        bool isTemplateUse = false;
    };

    static void readXMLNodeStart(void* builder, const char* element, const char** attributes);
    static void readXMLNodeEnd(void* builder, const char* element);

    /// The reading of a file while another is being read.
    bool readWithin(const TVXStringUTF8& path, const std::string& shown);
    /// Whether the file read whole holds a UI, which it tells when it does not.
    bool holdsUI(const std::string& shown, bool isWithin) const;
    /// `name` is how the file is named where it is named, for a line.
    bool parse(const TVXStringUTF8& path, const std::string& name);
    void include(const char** attributes);
    void startElement(const std::string& element, AttributeMap attributes);
    void applyTheme(const std::string& element, AttributeMap& attributes);
    IFrameworkObject* createObject(const std::string& element, AttributeMap& attributes);
    /// The registered element's new object, or null.
    IFrameworkObject* constructFactoryItem(const std::string& element);
    static void initializeAttributesOf(IFrameworkObject& object, const std::string& element, AttributeMap& attributes);
    static const IObjectAllocator* factoryAllocator(const std::string& element);
    IFrameworkObject* expandTemplateUse();

    /// The construct() calls under way.
    static inline int sConstructions = 0;
    /// The name that the next read() gives its file, or null.
    static inline const std::string* sNamedAs = nullptr;

    const TemplateManager& mTemplateManager;
    const ControlTheme*& mCurrentTheme;
    IFrameworkObject* const mParent;
    std::list<IFrameworkObject*>& mParentless;
    std::vector<IFrameworkObject*> mOwnParentless;

    IFrameworkObject* mCurrentParent;
    IFrameworkObject* mLastObject = nullptr;
    /// The file given to read(). Includes are relative to its folder, however deeply they nest.
    std::string mCurrentFile;
    bool mRootSeen = false;
    /// The first element of the file given to read().
    std::string mFirstElement;
    /// The include whose file's first element is awaited: its name as written, and where it stands.
    struct Include {
        std::string name;
        std::string position;
    };
    std::optional<Include> mAwaitedInclude;
    std::optional<AttributeMap> mCallerAttributes;
    bool mCallerKeepsOwnLimits = false;
    std::optional<TemplateUse> mTemplateUse;
    std::vector<OpenElement> mOpenElements;
    /// The parent and its ancestors.
    const int mParentDepth;
    /// The open elements that built an object.
    int mOpenObjects = 0;
};

} // namespace Tavon::Ardenix::Framework
