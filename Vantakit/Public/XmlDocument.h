#pragma once

#include "Vantakit/Public/NonCopyable.h"
#include "Vantakit/Public/XMLUtility.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A small XML tree, for the files that the framework writes and reads back. A document owns its root and an element
// its children. All texts are UTF-8, and are escaped only as they are written.
//
// The member templates convert through `TavPref`, so they are defined in the data-binding layer.

namespace Tavon::Ardenix::Utility::XML {

class Node;

/// What a write changed so that the text it writes reads back whole: the elements that lost characters XML cannot
/// hold, and those whose texts or values were cut to what a read takes.
struct WriteChanges {
    std::set<std::string> leftOut;
    std::set<std::string> cut;

    bool empty() const { return leftOut.empty() && cut.empty(); }
    /// "without the characters that XML cannot hold in <a>, and with <b> cut to 1 MB"
    std::string describe() const;
};

/// The attributes of an element, in the order of their names.
class NodeAttributes : public std::map<std::string, std::string> {
public:
    /// The empty text for a name that is absent; nothing is inserted.
    const std::string& operator[](const std::string& name) const;
    void set(const std::string& name, const std::string& value);
    /// `element` names the element in `changes`, which may be null.
    void write(std::ostream& out, const std::string& element = {}, WriteChanges* changes = nullptr) const;

    /// Adds the pairs that a start callback receives to `out`, which may be null, and counts them. An entry that is
    /// there already stays.
    static std::size_t getAttributes(const char** attributes, std::map<std::string, std::string>* out);
    static std::size_t getAttributes(const char** attributes, std::map<std::wstring, std::wstring>* out);
};

/// The children of an element, in document order. Look-ups give null if they find nothing.
class NodeChildren : private _NonCopyable {
public:
    explicit NodeChildren(Node* owner);
    ~NodeChildren();

    auto begin() const { return mNodes.begin(); }
    auto end() const { return mNodes.end(); }
    bool empty() const { return mNodes.empty(); }
    std::size_t size() const { return mNodes.size(); }

    /// These move a cursor. After the null that ends a pass, `next` and `nextOf` start over.
    Node* first();
    Node* next();
    Node* firstOf(const std::string& name);
    Node* nextOf(const std::string& name);
    Node* getNth(const std::string& name, unsigned long n);

    std::size_t count(const std::string& name) const;

    /// Both append.
    Node* create(const std::string& name);
    Node* insert(std::unique_ptr<Node> node);

    /// The first child of that name whose attribute has that value; a missing attribute counts as empty.
    Node* get(const std::string& name, const std::string& attribute, const std::string& value, bool create);
    /// Deletes the child that `get` finds. The comments and processing instructions in it and before it go before
    /// the child that follows, or to the end of the element.
    bool remove(const std::string& name, const std::string& attribute, const std::string& value);
    /// Deletes every child, and keeps their comments and processing instructions at the end of the element.
    void clear();
    void cleanup();
    /// Counts the calls that took children out, by which an index of the children knows that it must start anew.
    std::uint64_t removals() const { return mRemovals; }

    /// One attribute of every child of that name.
    std::vector<std::wstring> getAll(const std::string& name, const std::string& attribute) const;
    std::vector<std::string> getAll_string(const std::string& name, const std::string& attribute) const;
    /// The children's texts by their names; the last of a name wins.
    std::map<std::string, std::string> getAll() const;

    /// The texts of the children of that name.
    template <typename T>
    std::vector<T> getAll(const std::string& name) const;
    /// Replaces all children, whatever their names.
    template <typename T>
    void setAll(const std::string& name, const std::vector<T>& values);

    void write(std::ostream& out, unsigned long depth, WriteChanges* changes = nullptr) const;

private:
    static constexpr std::size_t kAtEnd = static_cast<std::size_t>(-1);

    Node* moveCursor(std::size_t from, const std::string* name);
    std::size_t afterCursor() const;
    std::size_t indexOf(const std::string& name, const std::string& attribute, const std::string& value) const;

    Node* mpOwner;
    std::vector<std::unique_ptr<Node>> mNodes;
    std::size_t mCursor = kAtEnd;
    std::uint64_t mRemovals = 0;
};

/// An element.
class Node : private _NonCopyable {
public:
    Node() = default;
    explicit Node(const std::string& name);

    /// Writes the element on a new line, indented by `depth` tabs but never more than 32, so that a read gives it back:
    /// characters that XML cannot hold are left out, and texts and values longer than a read takes are cut, both
    /// noted in `changes` when it is given. Tabs and line ends in values are written as references.
    void write(std::ostream& out, unsigned long depth, WriteChanges* changes = nullptr) const;

    /// The element's text as a value. A text that is no `T` raises the conversion's error.
    template <typename T>
    T getValue() const;
    template <typename T>
    void setValue(const T& value);

    /// Escapes or unescapes `text` in place.
    static void processXMLString(std::string& text, bool toSafe);

    /// Takes out the notes of the element and of every element within it, in the order of the file.
    std::vector<std::string> takeNotes();

    std::string mNodeName;
    std::string mNodeValue;
    NodeAttributes mAttributes;
    NodeChildren mChildren{this};
    Node* mpParent = nullptr;
    /// Notes: the comments and processing instructions of the file that this was read from, as it gives them
    /// ("<!--text-->", "<?target data?>"), written back where they stood. Those before the element, after the one
    /// before it; and those after its content, before its end tag.
    std::vector<std::string> mNotesBefore;
    std::vector<std::string> mNotesAtEnd;
};

/// A tree and its text form.
class Document : private _NonCopyable {
public:
    /// Null while the document is empty.
    Node* root() const { return mpRoot.get(); }

    /// Both replace the tree, with its comments, and return the new root.
    Node* create(const std::string& name);
    Node* setRoot(std::unique_ptr<Node> root);

    /// Both replace the tree, and fail as `parseXML` does; what was read before a fault stays. Line feeds and tabs are
    /// removed from the elements' texts; comments and processing instructions are kept where they stand among the
    /// elements, and written back there. A caller that gives `fault` is told why the file cannot be read, as
    /// `parseXML` tells it.
    bool load(const TVXStringUTF8& path, std::string* fault = nullptr);
    bool loadFromMemory(const std::string& text);

    /// False for an empty document, and, with one line in the log, if the file cannot be written. The old file is
    /// then as it was. With `keepAsideAs` the file that it replaces is kept aside, as Platform::saveFile() keeps it,
    /// and `keptAs`, when given, names where.
    bool save(const TVXStringUTF8& path, std::string_view keepAsideAs = {}, std::string* keptAs = nullptr) const;
    /// An empty document leaves `out` alone. What the text leaves out or cuts of the tree is noted in `changes`, which
    /// may be null; `save` tells it in one line.
    void saveToMemory(std::string& out, WriteChanges* changes = nullptr) const;

    /// The callbacks that build a tree; `user` is the document.
    static void XMLTagStart(void* user, const char* name, const char** attributes);
    static void XMLTagEnd(void* user, const char* name);
    static void XMLText(void* user, const char* characters, int length);
    static void XMLNote(void* user, const std::string& markup);
    static void XMLUnreadEntity(void* user, const std::string& entity);
    static void XMLUnkept(void* user, std::string_view markup);

    /// The comments and processing instructions after the root element.
    std::vector<std::string> mNotesAfter;
    /// The entities that the file read last refers to and that were not read, whose references the tree lacks, so that
    /// a save would lose them: how many references, and the first few entities. A document that is only read tells
    /// them by unreadEntitiesLine().
    std::size_t mUnreadReferences = 0;
    std::vector<std::string> mUnreadEntities;
    /// The document type declarations and CDATA sections of the file read last, which a save writes as the elements
    /// and the texts that they give, leaving them out.
    std::size_t mDocumentTypes = 0;
    std::size_t mCdataSections = 0;

    /// What of the file read last a save leaves out, for a line: "a document type declaration and a CDATA section",
    /// with the first few entities that are not read; empty when a save keeps all of it.
    std::string whatASaveLeavesOut() const;

private:
    void forgetWhatIsNotKept();

    std::unique_ptr<Node> mpRoot;
    /// The element whose content is being read.
    Node* mpCurrent = nullptr;
    /// What was read since the last start or end tag.
    std::vector<std::string> mPendingNotes;
};

} // namespace Tavon::Ardenix::Utility::XML
