#include "Vantakit/Public/XmlDocument.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace Tavon::Ardenix::Utility::XML {

namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

} // namespace

Node* Document::create(const std::string& name)
{
    return setRoot(std::make_unique<Node>(name));
}

Node* Document::setRoot(std::unique_ptr<Node> root)
{
    mpCurrent = nullptr;
    mNotesAfter.clear();
    mPendingNotes.clear();
    mpRoot = std::move(root);
    return mpRoot.get();
}

bool Document::load(const TVXStringUTF8& path, std::string* fault)
{
    setRoot(nullptr);
    forgetWhatIsNotKept();
    const bool loaded =
        parseXML(nullptr, path, {XMLTagStart, XMLTagEnd, XMLText, XMLNote, XMLUnreadEntity, XMLUnkept}, this, fault);
    // Those of a file that breaks off stand where it does.
    mNotesAfter.insert(mNotesAfter.begin(), mPendingNotes.begin(), mPendingNotes.end());
    mPendingNotes.clear();
    return loaded;
}

bool Document::loadFromMemory(const std::string& text)
{
    // Kept until the read is over, since the text may be one of its own.
    const std::unique_ptr<Node> oldTree = std::move(mpRoot);
    setRoot(nullptr);
    forgetWhatIsNotKept();
    const bool loaded =
        parseXML(nullptr, text, {XMLTagStart, XMLTagEnd, XMLText, XMLNote, XMLUnreadEntity, XMLUnkept}, this);
    mNotesAfter.insert(mNotesAfter.begin(), mPendingNotes.begin(), mPendingNotes.end());
    mPendingNotes.clear();
    return loaded;
}

bool Document::save(const TVXStringUTF8& path, std::string_view keepAsideAs, std::string* keptAs) const
{
    if (!mpRoot)
        return false;
    std::string text;
    WriteChanges changes;
    saveToMemory(text, &changes);
    const Platform::SaveResult saved = saveXMLFile(path.GetFSPath(), text, keepAsideAs);
    if (keptAs)
        *keptAs = saved.keptAs;
    if (saved.isWorthTelling())
        Platform::log("The XML file \"" + path.GetFSPath() + "\" cannot be written: " + saved.reason() + ".");
    if (saved && !changes.empty())
        Platform::log("The XML file \"" + path.GetFSPath() + "\" is written " + changes.describe() + ".");
    return static_cast<bool>(saved);
}

void Document::saveToMemory(std::string& out, WriteChanges* changes) const
{
    if (!mpRoot)
        return;
    std::ostringstream text;
    text << kDeclaration;
    mpRoot->write(text, 0, changes);
    for (const std::string& note : mNotesAfter)
        text << '\n' << note;
    out = std::move(text).str();
}

void Document::XMLTagStart(void* user, const char* name, const char** attributes)
{
    auto* document = static_cast<Document*>(user);
    if (!document)
        return;
    Node* parent = document->mpCurrent ? document->mpCurrent : document->root();
    std::vector<std::string> notes = std::exchange(document->mPendingNotes, {});
    document->mpCurrent = parent ? parent->mChildren.create(name) : document->create(name);
    document->mpCurrent->mNotesBefore = std::move(notes);
    NodeAttributes::getAttributes(attributes, &document->mpCurrent->mAttributes);
}

void Document::XMLTagEnd(void* user, const char*)
{
    auto* document = static_cast<Document*>(user);
    if (!document || !document->mpCurrent)
        return;
    std::erase_if(document->mpCurrent->mNodeValue, [](char byte) { return byte == '\n' || byte == '\t'; });
    document->mpCurrent->mNotesAtEnd = std::exchange(document->mPendingNotes, {});
    document->mpCurrent = document->mpCurrent->mpParent;
}

void Document::XMLNote(void* user, const std::string& markup)
{
    auto* document = static_cast<Document*>(user);
    if (!document)
        return;
    // After the root's end tag, nothing more can come but notes.
    if (document->root() && !document->mpCurrent)
        document->mNotesAfter.push_back(markup);
    else
        document->mPendingNotes.push_back(markup);
}

void Document::XMLUnreadEntity(void* user, const std::string& entity)
{
    auto* document = static_cast<Document*>(user);
    if (!document)
        return;
    UnreadEntities unread{document->mUnreadReferences, std::move(document->mUnreadEntities), false};
    unread.add(entity);
    document->mUnreadReferences = unread.references;
    document->mUnreadEntities = std::move(unread.named);
}

void Document::XMLUnkept(void* user, std::string_view markup)
{
    auto* document = static_cast<Document*>(user);
    if (!document)
        return;
    ++(markup == "<!DOCTYPE" ? document->mDocumentTypes : document->mCdataSections);
}

std::string Document::whatASaveLeavesOut() const
{
    const auto counted = [](std::size_t count, const std::string& one, const std::string& many) {
        return count == 1 ? one : std::to_string(count) + ' ' + many;
    };
    std::vector<std::string> parts;
    if (mDocumentTypes > 0)
        parts.push_back(counted(mDocumentTypes, "a document type declaration", "document type declarations"));
    if (mCdataSections > 0)
        parts.push_back(counted(mCdataSections, "a CDATA section", "CDATA sections"));
    if (const std::string unread = UnreadEntities{mUnreadReferences, mUnreadEntities, false}.describe();
        !unread.empty())
        parts.push_back(unread);
    std::string all;
    for (std::size_t index = 0; index < parts.size(); ++index)
        all += (index == 0 ? "" : index + 1 == parts.size() ? " and " : ", ") + parts[index];
    return all;
}

void Document::forgetWhatIsNotKept()
{
    mUnreadReferences = 0;
    mUnreadEntities.clear();
    mDocumentTypes = 0;
    mCdataSections = 0;
}

void Document::XMLText(void* user, const char* characters, int length)
{
    auto* document = static_cast<Document*>(user);
    if (document && document->mpCurrent && length > 0)
        document->mpCurrent->mNodeValue.append(characters, static_cast<std::size_t>(length));
}

} // namespace Tavon::Ardenix::Utility::XML
