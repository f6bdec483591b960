#pragma once

#include "Platform/Foundation/File.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using XML_Parser = struct XML_ParserStruct*;

// The reader that every XML file passes through, as a stream of events.
//
// `parser` is null or a fresh Expat parser, which stays the caller's. Any callback may be null, and may start another
// read. An exception from one ends the read and is thrown again to the reader's caller. All texts are UTF-8.

namespace Tavon::Ardenix::Utility::XML {

/// The longest name, and the longest attribute value or run of text, in bytes, that a read takes; the writer keeps
/// within them.
inline constexpr std::size_t kLongestName = 1 << 10;
inline constexpr std::size_t kLongestValue = 1 << 20;

/// `attributes` holds names and values in turn and ends with null; see `NodeAttributes::getAttributes`.
using StartCallback = void (*)(void* userData, const char* name, const char** attributes);
using EndCallback = void (*)(void* userData, const char* name);
/// One run of text may arrive in several pieces.
using TextCallback = void (*)(void* userData, const char* characters, int length);

/// A comment or a processing instruction, as the file gives it: "<!--text-->", "<?target data?>".
using NoteCallback = void (*)(void* userData, const std::string& markup);

/// A reference to an entity that the read does not read, which its text then lacks: one that the file declares as
/// lying outside it, by its system identifier, or one that it does not declare, by its name.
using UnreadEntityCallback = void (*)(void* userData, const std::string& entity);

/// The references of one read to entities that it does not read: how many, and the first few entities, for a line.
struct UnreadEntities {
    std::size_t references = 0;
    std::vector<std::string> named;
    /// Whether other entities were referred to than those named.
    bool namesMore = false;

    void add(const std::string& entity);
    /// "a reference to what is not read ("file:///etc/passwd")", "3 references to what is not read ("a" and "b")";
    /// empty when there are none.
    std::string describe() const;
};

/// The line for a file read whole whose references to what is not read are left out of what it gives; empty when it
/// has none.
std::string unreadEntitiesLine(const std::string& path, const UnreadEntities& unread);

/// Markup that no tree built of the other callbacks holds, so that a writer of the tree leaves it out: "<!DOCTYPE" for
/// a document type declaration, with all it declares, and "<![CDATA[" for a CDATA section, whose text comes as text.
using UnkeptCallback = void (*)(void* userData, std::string_view markup);

/// What a read calls back with; any may be null.
struct Handlers {
    StartCallback start = nullptr;
    EndCallback end = nullptr;
    TextCallback text = nullptr;
    /// A read that takes notes also stops at more than 250,000 of them.
    NoteCallback note = nullptr;
    /// Without it, a read of a file tells its references to what is not read in one line of its own.
    UnreadEntityCallback unread = nullptr;
    UnkeptCallback unkept = nullptr;
};

/// Reads a file. False, silently, if the host says that it does not exist. False, with one line in the log, if it is
/// no regular file, larger than 32 MB, unreadable or not well-formed, or if a name in it is longer than 1 KB or a value
/// or a text longer than 1 MB, if its elements nest more than 4096 deep, or if it holds more than 250,000 elements or
/// 1,000,000 attributes; the callbacks have then run up to the fault. A file read whole that refers to entities that it
/// does not read is told in one line, unless `handlers` takes them. A caller that gives `fault` is told what
/// the fault is there instead of the log, so that it can say in one line what it does about it. What the callbacks
/// log is held back until the file is read whole, and dropped when it is not (Platform::HeldLines).
bool parseXML(XML_Parser parser, const TVXStringUTF8& path, StartCallback start, EndCallback end, TextCallback text,
    void* userData, std::string* fault = nullptr);

bool parseXML(XML_Parser parser, const TVXStringUTF8& path, const Handlers& handlers, void* userData,
    std::string* fault = nullptr);

/// Why parseXML() would refuse the file before it reads any of it: it is no regular file, or larger than 32 MB. Empty
/// when it would read it, or when there is nothing there.
std::string refusalOfFile(const std::string& path);

/// Why parseXML() would refuse a file that holds `text`, in its words ("it holds more than 250000 elements"); empty
/// when it would read it whole. A read that takes notes is meant, since a tree's writer writes them back.
std::string refusalOfText(std::string_view text);

/// Platform::saveFile() for an XML file: a text that parseXML() would refuse is not written, and the answer says why
/// (SaveFault::Unreadable), so that a save never leaves what the next start cannot read.
Platform::SaveResult saveXMLFile(const std::string& path, std::string_view text, std::string_view keepAsideAs = {});

/// The line that parseXML() writes for a file that it cannot read, for a caller that gave `fault`.
std::string unreadableFileLine(const std::string& path, const std::string& reason);

/// Reads a text in memory; the empty one is no fault. A caller's parser is left open for more.
bool parseXML(XML_Parser parser, const std::string& document, StartCallback start, EndCallback end, TextCallback text,
    void* userData);
bool parseXML(XML_Parser parser, const std::string& document, const Handlers& handlers, void* userData);

/// Where an escaped text is to stand, which says what must be escaped in it.
enum class Escaping {
    /// Anywhere: every one of & < > ' and " becomes its entity, and nothing else changes, as fromSafeXML() undoes.
    allEntities,
    /// An element's text, escaped only as XML requires, so that a file does not grow by what needs no entity: "&" and
    /// "<", and ">" after "]]". A read would take a carriage return there for a line feed, so it is a reference.
    text,
    /// A value quoted by '"': as a text, and '"'. A read would take a tab or a line end there for a space, so they are
    /// references.
    quotedValue,
};

/// The one escaper of every XML text that the library writes.
std::string escapeXML(std::string_view text, Escaping where);

/// Replace & < > ' and " by their entities, and back.
std::string toSafeXML(const std::string& text);
std::string fromSafeXML(const std::string& text);

} // namespace Tavon::Ardenix::Utility::XML
