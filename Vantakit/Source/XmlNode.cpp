#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <utility>

namespace Tavon::Ardenix::Utility::XML {

namespace {

/// XML has no way to write these, so one of them would make the whole file unreadable.
bool isForbidden(unsigned char byte)
{
    return byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
}

std::string writable(std::string text)
{
    std::erase_if(text, isForbidden);
    return text;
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
        out << ' ' << writable(name) << "=\"" << writable(toSafeXML(value)) << '"';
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
    return true;
}

void NodeChildren::cleanup()
{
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
    const std::string newLine = '\n' + std::string(depth, '\t');
    const std::string name = writable(mNodeName);
    const std::string text = writable(toSafeXML(mNodeValue));

    out << newLine << '<' << name;
    mAttributes.write(out);
    if (mChildren.empty() && text.empty()) {
        out << " />";
        return;
    }
    out << '>' << text;
    if (!mChildren.empty()) {
        mChildren.write(out, depth + 1);
        out << newLine;
    }
    out << "</" << name << '>';
}

void Node::processXMLString(std::string& text, bool toSafe)
{
    text = toSafe ? toSafeXML(text) : fromSafeXML(text);
}

} // namespace Tavon::Ardenix::Utility::XML
