#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Utility::XML {

namespace {

/// The length of the character that `rest` starts with, or 0 when XML cannot hold it: a control character other than
/// a tab or a line end, U+FFFE, U+FFFF, a surrogate, or bytes that are no UTF-8. One of them would make the whole file
/// unreadable.
std::size_t holdable(std::string_view rest)
{
    const auto byte = [rest](std::size_t index) { return static_cast<unsigned char>(rest[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead >= ' ' || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || rest.size() < length)
        return 0;
    char32_t point = lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80)
            return 0;
        point = point << 6 | (byte(index) & 0x3F);
    }
    const bool isOverlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool isOutside =
        (point >= 0xD800 && point <= 0xDFFF) || point == 0xFFFE || point == 0xFFFF || point > 0x10FFFF;
    return isOverlong || isOutside ? 0 : length;
}

/// `text` without what XML cannot hold, and cut at a character to at most `longest` bytes.
std::string holdableText(std::string_view text, std::size_t longest, bool* leftOut, bool* cut)
{
    std::string kept;
    while (!text.empty()) {
        const std::size_t length = holdable(text);
        if (length == 0) {
            *leftOut = true;
            text.remove_prefix(1);
            continue;
        }
        if (kept.size() + length > longest) {
            *cut = true;
            break;
        }
        kept.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return kept;
}

/// How a line names the element: by its name, and by its attribute "name" when it has one.
std::string describeElement(const Node& node)
{
    bool ignored = false;
    const std::string name = holdableText(node.mNodeName, 64, &ignored, &ignored);
    const auto found = node.mAttributes.find("name");
    if (found == node.mAttributes.end())
        return '<' + name + '>';
    bool isCut = false;
    const std::string value = holdableText(found->second, 40, &ignored, &isCut);
    return '<' + name + " name=\"" + value + (isCut ? "...\">" : "\">");
}

enum class Place { name, text, value };

/// `text` as it is written: what XML cannot hold is left out, what is too long cut, and the rest escaped.
std::string writable(
    std::string_view text, Place place, std::size_t longest, const std::string& element, WriteChanges* changes)
{
    bool leftOut = false;
    bool cut = false;
    std::string kept = holdableText(text, longest, &leftOut, &cut);
    if (changes && leftOut)
        changes->leftOut.insert(element);
    if (changes && cut)
        changes->cut.insert(element);
    if (place == Place::name)
        return kept;
    return escapeXML(kept, place == Place::value ? Escaping::quotedValue : Escaping::text);
}

std::string writableName(const std::string& name, const std::string& element, WriteChanges* changes)
{
    return writable(name, Place::name, kLongestName, element, changes);
}

template <typename Text, typename Convert>
std::size_t copyAttributes(const char** attributes, std::map<Text, Text>* out, Convert convert)
{
    std::size_t count = 0;
    for (; attributes && attributes[0]; attributes += 2) {
        if (!attributes[1])
            continue;
        if (out)
            out->emplace(convert(attributes[0]), convert(attributes[1]));
        ++count;
    }
    return count;
}

} // namespace

const std::string& NodeAttributes::operator[](const std::string& name) const
{
    static const std::string kEmptyString;
    const auto found = find(name);
    return found == end() ? kEmptyString : found->second;
}

void NodeAttributes::set(const std::string& name, const std::string& value)
{
    insert_or_assign(name, value);
}

std::string WriteChanges::describe() const
{
    std::vector<std::string> parts;
    if (!leftOut.empty())
        parts.push_back(
            "without the characters that XML cannot hold in " + Platform::fewOf({leftOut.begin(), leftOut.end()}));
    if (!cut.empty())
        parts.push_back("with " + Platform::fewOf({cut.begin(), cut.end()}) + " cut to 1 MB");
    return Platform::fewOf(parts, ", and ");
}

void NodeAttributes::write(std::ostream& out, const std::string& element, WriteChanges* changes) const
{
    for (const auto& [name, value] : *this) {
        out << ' ' << writableName(name, element, changes) << "=\""
            << writable(value, Place::value, kLongestValue, element, changes) << '"';
    }
}

std::size_t NodeAttributes::getAttributes(const char** attributes, std::map<std::string, std::string>* out)
{
    return copyAttributes(attributes, out, std::identity());
}

std::size_t NodeAttributes::getAttributes(const char** attributes, std::map<std::wstring, std::wstring>* out)
{
    return copyAttributes(attributes, out, utf8_to_w);
}

NodeChildren::NodeChildren(Node* owner)
    : mpOwner(owner)
{
}

NodeChildren::~NodeChildren()
{
    cleanup();
}

Node* NodeChildren::first()
{
    return moveCursor(0, nullptr);
}

Node* NodeChildren::next()
{
    return moveCursor(afterCursor(), nullptr);
}

Node* NodeChildren::firstOf(const std::string& name)
{
    return moveCursor(0, &name);
}

Node* NodeChildren::nextOf(const std::string& name)
{
    return moveCursor(afterCursor(), &name);
}

Node* NodeChildren::getNth(const std::string& name, unsigned long n)
{
    Node* node = firstOf(name);
    for (; node && n > 0; --n)
        node = nextOf(name);
    return node;
}

std::size_t NodeChildren::count(const std::string& name) const
{
    return static_cast<std::size_t>(std::ranges::count(mNodes, name, &Node::mNodeName));
}

Node* NodeChildren::create(const std::string& name)
{
    return insert(std::make_unique<Node>(name));
}

Node* NodeChildren::insert(std::unique_ptr<Node> node)
{
    if (!node)
        return nullptr;
    node->mpParent = mpOwner;
    return mNodes.emplace_back(std::move(node)).get();
}

Node* NodeChildren::get(const std::string& name, const std::string& attribute, const std::string& value, bool create)
{
    if (const std::size_t index = indexOf(name, attribute, value); index != kAtEnd)
        return mNodes[index].get();
    if (!create)
        return nullptr;
    Node* node = this->create(name);
    node->mAttributes.set(attribute, value);
    return node;
}

bool NodeChildren::remove(const std::string& name, const std::string& attribute, const std::string& value)
{
    const std::size_t index = indexOf(name, attribute, value);
    if (index == kAtEnd)
        return false;
    std::vector<std::string> notes = mNodes[index]->takeNotes();
    mNodes.erase(mNodes.begin() + static_cast<std::ptrdiff_t>(index));
    auto& kept = index < mNodes.size() ? mNodes[index]->mNotesBefore : mpOwner->mNotesAtEnd;
    kept.insert(kept.begin(), std::make_move_iterator(notes.begin()), std::make_move_iterator(notes.end()));
    ++mRemovals;
    return true;
}

void NodeChildren::clear()
{
    std::vector<std::string> notes;
    for (const auto& node : mNodes)
        std::ranges::move(node->takeNotes(), std::back_inserter(notes));
    cleanup();
    auto& kept = mpOwner->mNotesAtEnd;
    kept.insert(kept.begin(), std::make_move_iterator(notes.begin()), std::make_move_iterator(notes.end()));
}

void NodeChildren::cleanup()
{
    ++mRemovals;
    // Without recursion, since a file may nest deeper than the stack.
    while (!mNodes.empty()) {
        const std::unique_ptr<Node> node = std::move(mNodes.back());
        mNodes.pop_back();
        auto orphans = std::exchange(node->mChildren.mNodes, {});
        std::ranges::move(orphans, std::back_inserter(mNodes));
    }
    mCursor = kAtEnd;
}

std::vector<std::wstring> NodeChildren::getAll(const std::string& name, const std::string& attribute) const
{
    std::vector<std::wstring> values;
    std::ranges::transform(getAll_string(name, attribute), std::back_inserter(values), utf8_to_w);
    return values;
}

std::vector<std::string> NodeChildren::getAll_string(const std::string& name, const std::string& attribute) const
{
    std::vector<std::string> values;
    for (const auto& node : mNodes) {
        if (node->mNodeName == name)
            values.push_back(node->mAttributes[attribute]);
    }
    return values;
}

std::map<std::string, std::string> NodeChildren::getAll() const
{
    std::map<std::string, std::string> texts;
    for (const auto& node : mNodes)
        texts[node->mNodeName] = node->mNodeValue;
    return texts;
}

void NodeChildren::write(std::ostream& out, unsigned long depth, WriteChanges* changes) const
{
    for (const auto& node : mNodes)
        node->write(out, depth, changes);
}

Node* NodeChildren::moveCursor(std::size_t from, const std::string* name)
{
    for (mCursor = from; mCursor < mNodes.size(); ++mCursor) {
        if (!name || mNodes[mCursor]->mNodeName == *name)
            return mNodes[mCursor].get();
    }
    mCursor = kAtEnd;
    return nullptr;
}

std::size_t NodeChildren::afterCursor() const
{
    return mCursor == kAtEnd ? 0 : mCursor + 1;
}

std::size_t NodeChildren::indexOf(const std::string& name, const std::string& attribute, const std::string& value) const
{
    for (std::size_t index = 0; index < mNodes.size(); ++index) {
        if (mNodes[index]->mNodeName == name && mNodes[index]->mAttributes[attribute] == value)
            return index;
    }
    return kAtEnd;
}

Node::Node(const std::string& name)
    : mNodeName(name)
{
}

std::vector<std::string> Node::takeNotes()
{
    // Without recursion, since a tree read from a file may nest deeper than the stack.
    std::vector<std::string> notes;
    const auto take = [&notes](std::vector<std::string>& from) {
        std::ranges::move(from, std::back_inserter(notes));
        from.clear();
    };
    std::vector<std::pair<Node*, std::size_t>> open{{this, 0}};
    take(mNotesBefore);
    while (!open.empty()) {
        auto& [node, nextChild] = open.back();
        if (nextChild == node->mChildren.size()) {
            take(node->mNotesAtEnd);
            open.pop_back();
            continue;
        }
        Node* child = std::next(node->mChildren.begin(), static_cast<std::ptrdiff_t>(nextChild++))->get();
        take(child->mNotesBefore);
        open.emplace_back(child, 0);
    }
    return notes;
}

void Node::write(std::ostream& out, unsigned long depth, WriteChanges* changes) const
{
    // Without recursion, since a tree read from a file may nest deeper than the stack; and indented no further than a
    // file of ours nests, so that a deep tree does not make a file as large as the square of its depth.
    static constexpr unsigned long kDeepestIndent = 32;
    const auto newLine = [&out](unsigned long level) {
        out << '\n' << std::string(std::min(level, kDeepestIndent), '\t');
    };

    struct Open {
        const Node* node;
        unsigned long depth;
        std::string name;
        std::size_t nextChild = 0;
    };
    std::vector<Open> open;
    const auto writeNotes = [&](const std::vector<std::string>& notes, unsigned long level) {
        for (const std::string& note : notes) {
            newLine(level);
            out << note;
        }
    };
    const auto start = [&](const Node& node, unsigned long level) {
        const std::string element = changes ? describeElement(node) : std::string();
        // A read counts the line ends and the indentation before the first child, and between the notes before it,
        // as part of the text.
        const std::size_t lines = node.mChildren.empty() ? 0 : 1 + (*node.mChildren.begin())->mNotesBefore.size();
        const std::size_t longest = kLongestValue - lines * (1 + std::min(level + 1, kDeepestIndent));
        const std::string text = writable(node.mNodeValue, Place::text, longest, element, changes);
        std::string name = writableName(node.mNodeName, element, changes);
        writeNotes(node.mNotesBefore, level);
        newLine(level);
        out << '<' << name;
        node.mAttributes.write(out, element, changes);
        if (node.mChildren.empty() && text.empty() && node.mNotesAtEnd.empty())
            out << " />";
        else if (node.mChildren.empty()) {
            // Nothing between them, which would add to the text.
            out << '>' << text;
            for (const std::string& note : node.mNotesAtEnd)
                out << note;
            out << "</" << name << '>';
        } else {
            out << '>' << text;
            open.push_back({&node, level, std::move(name)});
        }
    };

    start(*this, depth);
    while (!open.empty()) {
        Open& element = open.back();
        if (element.nextChild < element.node->mChildren.size()) {
            const Node& child = **std::next(element.node->mChildren.begin(), element.nextChild++);
            start(child, element.depth + 1);
            continue;
        }
        writeNotes(element.node->mNotesAtEnd, element.depth + 1);
        newLine(element.depth);
        out << "</" << element.name << '>';
        open.pop_back();
    }
}

void Node::processXMLString(std::string& text, bool toSafe)
{
    text = toSafe ? toSafeXML(text) : fromSafeXML(text);
}

} // namespace Tavon::Ardenix::Utility::XML
