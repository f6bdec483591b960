#include "Vantakit/Public/XMLUtility.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Source/ExpatParser.h"

#include <algorithm>
#include <exception>
#include <fstream>

namespace Tavon::Ardenix::Utility::XML {

namespace {

constexpr int kChunkSize = 1024;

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
    Reading(XML_Parser callersParser, const Callbacks& callbacks)
        : mOwnParser(callersParser ? nullptr : XML_ParserCreate(nullptr))
        , mParser(callersParser ? callersParser : mOwnParser.get())
        , mCallbacks(callbacks)
    {
        install({&forward<&Callbacks::start>, &forward<&Callbacks::end>, &forward<&Callbacks::text>, this});
    }

    /// A caller that goes on with its parser gets its own callbacks.
    ~Reading() { install(mCallbacks); }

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
        const char* reason = XML_ErrorString(XML_GetErrorCode(mParser));
        return "line " + std::to_string(XML_GetCurrentLineNumber(mParser)) + ": " + (reason ? reason : "unknown fault");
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

    template <auto Member, typename... Arguments>
    static void forward(void* self, Arguments... arguments)
    {
        auto& reading = *static_cast<Reading*>(self);
        const auto callback = reading.mCallbacks.*Member;
        // A stopped parser may still report the end of the element that it was in.
        if (!callback || reading.mException)
            return;
        try {
            callback(reading.mCallbacks.userData, arguments...);
        } catch (...) {
            reading.mException = std::current_exception();
            XML_StopParser(reading.mParser, XML_FALSE);
        }
    }

    ExpatParser mOwnParser;
    XML_Parser mParser;
    Callbacks mCallbacks;
    std::exception_ptr mException;
};

} // namespace

bool parseXML(XML_Parser parser, const TVXStringUTF8& path, StartCallback start, EndCallback end, TextCallback text,
    void* userData)
{
    if (IAppServices* services = _AppServices(); !services || !services->fileExists(path))
        return false;

    // A callback may change the object that the path came in.
    const std::string name = path;
    const auto fail = [&name](const std::string& reason) {
        Platform::log("The XML file \"" + name + "\" cannot be read (" + reason + ").");
        return false;
    };

    std::ifstream file(name, std::ios::binary);
    if (!file)
        return fail("it cannot be opened");

    Reading reading(parser, {start, end, text, userData});
    const auto readChunk = [&file](char* buffer) {
        const std::streamsize length = file.read(buffer, kChunkSize).gcount();
        return std::pair(length, file.peek() == std::ifstream::traits_type::eof());
    };
    while (file.good()) {
        if (!reading.parse(kChunkSize, readChunk))
            return fail(reading.describeFault());
    }
    return true;
}

bool parseXML(XML_Parser parser, const std::string& document, StartCallback start, EndCallback end, TextCallback text,
    void* userData)
{
    if (!std::in_range<int>(document.size()))
        return false;

    // Expat has no buffer of length 0 to give.
    const int capacity = std::max(static_cast<int>(document.size()), 1);
    const bool isFinal = !parser && !document.empty();
    return Reading(parser, {start, end, text, userData}).parse(capacity, [&](char* buffer) {
        return std::pair(document.copy(buffer, document.size()), isFinal);
    });
}

std::string toSafeXML(const std::string& text)
{
    std::string safe;
    safe.reserve(text.size());
    for (const char character : text) {
        if (const Entity* entity = std::ranges::find(to_process, character, &Entity::character);
            entity != std::end(to_process))
            safe += entity->name;
        else
            safe += character;
    }
    return safe;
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
