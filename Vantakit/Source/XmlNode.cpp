#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Utility::XML {

namespace {

/// XML has no way to write these, so one of them would make the whole file unreadable.
bool isForbidden(unsigned char byte)
{
    return byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
}

/// The two characters that XML cannot hold either, U+FFFE and U+FFFF, as UTF-8.
bool isNoncharacterAt(const std::string& text, std::size_t at)
{
    return text.compare(at, 2, "\xEF\xBF") == 0 && at + 2 < text.size()
        && (text[at + 2] == '\xBE' || text[at + 2] == '\xBF');
}

std::string writable(std::string text)
{
    std::erase_if(text, isForbidden);
    for (std::size_t at = text.find("\xEF\xBF"); at != std::string::npos; at = text.find("\xEF\xBF", at)) {
        if (isNoncharacterAt(text, at))
            text.erase(at, 3);
        else
            ++at;
    }
    return text;
}

/// What the reader takes of a value or a text, cut where a character begins: a file that it is written in stays
/// one that reads back.
std::string writableValue(const std::string& text)
{
    std::string value = writable(text);
    if (value.size() > kLongestValue) {
        std::size_t end = kLongestValue;
        while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
            --end;
        value.resize(end);
    }
    return toSafeXML(value);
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

void NodeAttributes::write(std::ostream& out) const
{
    for (const auto& [name, value] : *this)
        out << ' ' << writable(name) << "=\"" << writableValue(value) << '"';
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
    mNodes.erase(mNodes.begin() + static_cast<std::ptrdiff_t>(index));
    ++mRemovals;
    return true;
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

void NodeChildren::write(std::ostream& out, unsigned long depth) const
{
    for (const auto& node : mNodes)
        node->write(out, depth);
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

void Node::write(std::ostream& out, unsigned long depth) const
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
        std::size_t nextChild = 0;
    };
    std::vector<Open> open;
    const auto start = [&](const Node& node, unsigned long level) {
        const std::string text = writableValue(node.mNodeValue);
        newLine(level);
        out << '<' << writable(node.mNodeName);
        node.mAttributes.write(out);
        if (node.mChildren.empty() && text.empty())
            out << " />";
        else if (node.mChildren.empty())
            out << '>' << text << "</" << writable(node.mNodeName) << '>';
        else {
            out << '>' << text;
            open.push_back({&node, level});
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
        newLine(element.depth);
        out << "</" << writable(element.node->mNodeName) << '>';
        open.pop_back();
    }
}

void Node::processXMLString(std::string& text, bool toSafe)
{
    text = toSafe ? toSafeXML(text) : fromSafeXML(text);
}

} // namespace Tavon::Ardenix::Utility::XML
