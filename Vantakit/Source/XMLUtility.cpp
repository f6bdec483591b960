#include "Vantakit/Public/XMLUtility.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Source/ExpatParser.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace Tavon::Ardenix::Utility::XML {

namespace {

/// Far above what any file of the framework holds; a larger file is taken for a damaged or hostile one.
constexpr std::size_t kLargestFile = 32 << 20;
/// Far deeper than any file of the framework nests, and above the objects' own bound, so that a UI file that nests too
/// deeply is told by the builder, which names the object. What reads a tree keeps within it.
constexpr std::size_t kDeepestNesting = 4096;
/// So that what a reader builds of a file stays within a few hundred MB.
constexpr std::size_t kMostElements = 250'000;
constexpr std::size_t kMostAttributes = 1'000'000;
constexpr std::size_t kMostNotes = 250'000;

struct Entity {
    std::string_view name;
    char character;
};

constexpr Entity to_process[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'}};

struct Callbacks {
    StartCallback start;
    EndCallback end;
    TextCallback text;
    void* userData;
};

/// One read. It stands between Expat and the caller's callbacks, so that no exception crosses Expat's frames.
class Reading {
public:
    Reading(XML_Parser callersParser, const Handlers& handlers, void* userData)
        : mOwnParser(callersParser ? nullptr : XML_ParserCreate(nullptr))
        , mParser(callersParser ? callersParser : mOwnParser.get())
        , mCallbacks{handlers.start, handlers.end, handlers.text, userData}
        , mNote(handlers.note)
        , mUnread(handlers.unread)
        , mUnkept(handlers.unkept)
    {
        install({&forward<&Callbacks::start>, &forward<&Callbacks::end>, &forward<&Callbacks::text>, this});
        if (mParser && mNote) {
            XML_SetCommentHandler(mParser, &comment);
            XML_SetProcessingInstructionHandler(mParser, &instruction);
        }
        // Never read: the reference is only noted, by the caller or for the line of the read.
        if (mParser) {
            XML_SetExternalEntityRefHandler(mParser, &externalEntity);
            XML_SetExternalEntityRefHandlerArg(mParser, this);
            XML_SetSkippedEntityHandler(mParser, &skippedEntity);
        }
        if (mParser && mUnkept) {
            XML_SetStartDoctypeDeclHandler(mParser, &documentType);
            XML_SetStartCdataSectionHandler(mParser, &cdataSection);
        }
    }

    /// A caller that goes on with its parser gets its own callbacks.
    ~Reading()
    {
        install(mCallbacks);
        if (mParser && mNote) {
            XML_SetCommentHandler(mParser, nullptr);
            XML_SetProcessingInstructionHandler(mParser, nullptr);
        }
        if (mParser) {
            XML_SetExternalEntityRefHandler(mParser, nullptr);
            XML_SetExternalEntityRefHandlerArg(mParser, nullptr);
            XML_SetSkippedEntityHandler(mParser, nullptr);
        }
        if (mParser && mUnkept) {
            XML_SetStartDoctypeDeclHandler(mParser, nullptr);
            XML_SetStartCdataSectionHandler(mParser, nullptr);
        }
    }

    /// Hands the parser up to `capacity` bytes, which `fill` writes into the parser's own buffer. It returns their
    /// number, and whether they are the last.
    template <typename Fill>
    bool parse(int capacity, Fill fill)
    {
        auto* buffer = mParser ? static_cast<char*>(XML_GetBuffer(mParser, capacity)) : nullptr;
        if (!buffer)
            return false;
        const auto [length, isFinal] = fill(buffer);
        const XML_Status status = XML_ParseBuffer(mParser, static_cast<int>(length), isFinal);
        if (mException)
            std::rethrow_exception(mException);
        return status != XML_STATUS_ERROR;
    }

    std::string describeFault() const
    {
        if (!mParser)
            return "no parser could be created";
        return "line " + std::to_string(XML_GetCurrentLineNumber(mParser)) + ": " + fault();
    }

    /// The references to what is not read, when the caller does not take them.
    const UnreadEntities& unreadEntities() const { return mOwnUnread; }

    /// The same without the line.
    std::string fault() const
    {
        const char* reason = mParser ? XML_ErrorString(XML_GetErrorCode(mParser)) : nullptr;
        return !mFault.empty() ? mFault : reason ? reason : "unknown fault";
    }

private:
    void install(const Callbacks& callbacks)
    {
        if (!mParser)
            return;
        XML_SetElementHandler(mParser, callbacks.start, callbacks.end);
        XML_SetCharacterDataHandler(mParser, callbacks.text);
        XML_SetUserData(mParser, callbacks.userData);
    }

    /// Stops at a name or a value too long for anything that the framework reads, and at a file that nests too deeply
    /// or holds too much.
    bool isWithinLimits(const char* name, const char** attributes)
    {
        mTextRun = 0;
        if (++mDepth > kDeepestNesting)
            return stop("its elements nest more than " + std::to_string(kDeepestNesting) + " deep");
        if (++mElements > kMostElements)
            return stop("it holds more than " + std::to_string(kMostElements) + " elements");
        if (std::strlen(name) > kLongestName)
            return stop("an element's name is longer than " + std::to_string(kLongestName) + " bytes");
        for (const char** attribute = attributes; *attribute; attribute += 2) {
            if (std::strlen(attribute[0]) > kLongestName)
                return stop("an attribute's name is longer than " + std::to_string(kLongestName) + " bytes");
            if (std::strlen(attribute[1]) > kLongestValue)
                return stop("the value of \"" + std::string(attribute[0]) + "\" is longer than 1 MB");
            if (++mAttributes > kMostAttributes)
                return stop("it holds more than " + std::to_string(kMostAttributes) + " attributes");
        }
        return true;
    }

    bool isWithinLimits(const char*)
    {
        mTextRun = 0;
        // A caller's parser may take a text in pieces, each a read of its own.
        mDepth -= mDepth > 0 ? 1 : 0;
        return true;
    }

    bool isWithinLimits(const char*, int length)
    {
        mTextRun += static_cast<std::size_t>(length);
        return mTextRun <= kLongestValue || stop("a text is longer than 1 MB");
    }

    bool stop(std::string fault)
    {
        mFault = std::move(fault);
        XML_StopParser(mParser, XML_FALSE);
        return false;
    }

    static void comment(void* self, const char* text)
    {
        note(*static_cast<Reading*>(self), "<!--" + std::string(text) + "-->");
    }

    static void instruction(void* self, const char* target, const char* data)
    {
        const std::string_view rest = data ? data : "";
        note(*static_cast<Reading*>(self),
            "<?" + std::string(target) + (rest.empty() ? "" : " ") + std::string(rest) + "?>");
    }

    static int XMLCALL externalEntity(
        XML_Parser self, const XML_Char*, const XML_Char*, const XML_Char* systemId, const XML_Char*)
    {
        unread(*reinterpret_cast<Reading*>(self), systemId ? systemId : "");
        return XML_STATUS_OK;
    }

    static void XMLCALL skippedEntity(void* self, const XML_Char* name, int isParameter)
    {
        if (!isParameter)
            unread(*static_cast<Reading*>(self), name);
    }

    static void XMLCALL documentType(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        unkept(*static_cast<Reading*>(self), "<!DOCTYPE");
    }

    static void XMLCALL cdataSection(void* self) { unkept(*static_cast<Reading*>(self), "<![CDATA["); }

    static void unkept(Reading& reading, std::string_view markup)
    {
        if (!reading.mException && reading.mFault.empty())
            reading.call([&] { reading.mUnkept(reading.mCallbacks.userData, markup); });
    }

    static void unread(Reading& reading, const std::string& entity)
    {
        if (!reading.mException && reading.mFault.empty() && !reading.mUnread)
            reading.mOwnUnread.add(entity);
        else if (!reading.mException && reading.mFault.empty())
            reading.call([&] { reading.mUnread(reading.mCallbacks.userData, entity); });
    }

    /// Runs a callback of the caller's, which stops the read by an exception.
    template <typename Callback>
    void call(Callback callback)
    {
        try {
            callback();
        } catch (...) {
            mException = std::current_exception();
            XML_StopParser(mParser, XML_FALSE);
        }
    }

    static void note(Reading& reading, const std::string& markup)
    {
        if (reading.mException || !reading.mFault.empty())
            return;
        if (++reading.mNotes > kMostNotes) {
            reading.stop("it holds more than " + std::to_string(kMostNotes) + " comments and processing instructions");
            return;
        }
        reading.call([&] { reading.mNote(reading.mCallbacks.userData, markup); });
    }

    template <auto Member, typename... Arguments>
    static void forward(void* self, Arguments... arguments)
    {
        auto& reading = *static_cast<Reading*>(self);
        const auto callback = reading.mCallbacks.*Member;
        // A stopped parser may still report the end of the element that it was in.
        if (reading.mException || !reading.mFault.empty() || !reading.isWithinLimits(arguments...) || !callback)
            return;
        reading.call([&] { callback(reading.mCallbacks.userData, arguments...); });
    }

    ExpatParser mOwnParser;
    XML_Parser mParser;
    Callbacks mCallbacks;
    NoteCallback mNote;
    UnreadEntityCallback mUnread;
    UnkeptCallback mUnkept;
    UnreadEntities mOwnUnread;
    std::exception_ptr mException;
    std::string mFault;
    std::size_t mTextRun = 0;
    std::size_t mDepth = 0;
    std::size_t mElements = 0;
    std::size_t mAttributes = 0;
    std::size_t mNotes = 0;
};

} // namespace

bool parseXML(XML_Parser parser, const TVXStringUTF8& path, StartCallback start, EndCallback end, TextCallback text,
    void* userData, std::string* fault)
{
    return parseXML(parser, path, Handlers{start, end, text, nullptr}, userData, fault);
}

bool parseXML(
    XML_Parser parser, const TVXStringUTF8& path, const Handlers& handlers, void* userData, std::string* fault)
{
    if (IAppServices* services = _AppServices(); !services || !services->fileExists(path))
        return false;

    // A callback may change the object that the path came in.
    const std::string name = path;
    const auto fail = [&name, fault](const std::string& reason) {
        if (fault)
            *fault = reason;
        else
            Platform::log(unreadableFileLine(name, reason));
        return false;
    };

    const Platform::FileContents file = Platform::readFile(name, kLargestFile);
    if (!file)
        return fail(file.reason());
    // Which the parser would call "no element found".
    if (file.bytes.empty())
        return fail("it is empty");

    std::string reason;
    {
        // What the callbacks tell of the elements before a fault would tell the file twice, the second time as if it
        // had been read.
        Platform::HeldLines lines;
        // Whole, since Expat scans a token that does not end in one buffer again from its start with each buffer.
        Reading reading(parser, handlers, userData);
        const auto copyAll = [&file](
                                 char* buffer) { return std::pair(file.bytes.copy(buffer, file.bytes.size()), true); };
        if (reading.parse(static_cast<int>(std::max<std::size_t>(file.bytes.size(), 1)), copyAll)) {
            lines.release();
            if (const std::string line = unreadEntitiesLine(name, reading.unreadEntities()); !line.empty())
                Platform::log(line);
            return true;
        }
        reason = reading.describeFault();
    }
    return fail(reason);
}

void UnreadEntities::add(const std::string& entity)
{
    ++references;
    if (std::ranges::find(named, entity) != named.end())
        return;
    if (named.size() < Platform::LogReading::kMostLines)
        named.push_back(entity);
    else
        namesMore = true;
}

std::string UnreadEntities::describe() const
{
    if (references == 0)
        return {};
    // An entity's name, of which a line shows as much as finds it in the file.
    const auto shown = [](const std::string& name) {
        constexpr std::size_t kShown = 60;
        return name.size() <= kShown ? name : w_to_utf8(utf8_to_w(name.substr(0, kShown))) + "...";
    };
    std::vector<std::string> quoted;
    for (const std::string& entity : named)
        quoted.push_back('"' + shown(entity) + '"');
    return (references == 1 ? std::string("a reference") : std::to_string(references) + " references")
        + " to what is not read (" + Platform::fewOf(quoted) + (namesMore ? " and more" : "") + ")";
}

std::string unreadEntitiesLine(const std::string& path, const UnreadEntities& unread)
{
    const std::string what = unread.describe();
    return what.empty() ? what : "The XML file \"" + path + "\" holds " + what + ", which is left out of what is read.";
}

std::string refusalOfFile(const std::string& path)
{
    return Platform::refusalOfReading(path, kLargestFile);
}

std::string refusalOfText(std::string_view text)
{
    if (text.size() > kLargestFile)
        return Platform::FileContents{.bytes = {}, .fault = Platform::FileFault::TooLarge, .limit = kLargestFile}
            .reason();
    if (text.empty())
        return "it is empty";
    Reading reading(nullptr, Handlers{.note = [](void*, const std::string&) {}}, nullptr);
    const bool isRead = reading.parse(static_cast<int>(text.size()),
        [text](char* buffer) { return std::pair(text.copy(buffer, text.size()), true); });
    return isRead ? std::string() : reading.fault();
}

Platform::SaveResult saveXMLFile(const std::string& path, std::string_view text, std::string_view keepAsideAs)
{
    if (std::string why = refusalOfText(text); !why.empty())
        return Platform::refuseToSave(path, std::move(why));
    return Platform::saveFile(path, text, keepAsideAs);
}

std::string unreadableFileLine(const std::string& path, const std::string& reason)
{
    return "The XML file \"" + path + "\" cannot be read (" + reason + ").";
}

bool parseXML(XML_Parser parser, const std::string& document, StartCallback start, EndCallback end, TextCallback text,
    void* userData)
{
    return parseXML(parser, document, Handlers{start, end, text, nullptr}, userData);
}

bool parseXML(XML_Parser parser, const std::string& document, const Handlers& handlers, void* userData)
{
    if (!std::in_range<int>(document.size()))
        return false;

    // Expat has no buffer of length 0 to give.
    const int capacity = std::max(static_cast<int>(document.size()), 1);
    const bool isFinal = !parser && !document.empty();
    return Reading(parser, handlers, userData).parse(capacity, [&](char* buffer) {
        return std::pair(document.copy(buffer, document.size()), isFinal);
    });
}

std::string escapeXML(std::string_view text, Escaping where)
{
    const bool isValue = where == Escaping::quotedValue;
    // What a reader would not give back as itself, besides the entities.
    const auto referenceOf = [isValue](char character) -> std::string_view {
        if (character == '\r')
            return "&#13;";
        if (isValue && character == '\t')
            return "&#9;";
        return isValue && character == '\n' ? "&#10;" : "";
    };
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        const Entity* entity = std::ranges::find(to_process, character, &Entity::character);
        const bool isNeeded = character == '&' || character == '<' || (isValue && character == '"')
            || (character == '>' && index >= 2 && text.substr(index - 2, 2) == "]]");
        if (entity != std::end(to_process) && (where == Escaping::allEntities || isNeeded))
            safe += entity->name;
        else if (const std::string_view reference = where == Escaping::allEntities ? "" : referenceOf(character);
                 !reference.empty())
            safe += reference;
        else
            safe += character;
    }
    return safe;
}

std::string toSafeXML(const std::string& text)
{
    return escapeXML(text, Escaping::allEntities);
}

std::string fromSafeXML(const std::string& text)
{
    std::string plain;
    for (std::string_view rest = text; !rest.empty();) {
        const Entity* entity =
            std::ranges::find_if(to_process, [rest](const Entity& row) { return rest.starts_with(row.name); });
        const bool isEntity = entity != std::end(to_process);
        plain += isEntity ? entity->character : rest.front();
        rest.remove_prefix(isEntity ? entity->name.size() : 1);
    }
    return plain;
}

} // namespace Tavon::Ardenix::Utility::XML
