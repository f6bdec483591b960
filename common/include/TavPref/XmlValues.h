#pragma once

// The typed accessors of the XML tree. They are defined here because the tree lies below the text conversions: include
// this header to call them.

#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"
#include "common/include/TavPref/Conversion.h"

namespace Tavon::Ardenix::Utility::XML {

template <class T>
T Node::getValue() const
{
    return TavPref::FromString<T>(utf8_to_w(mNodeValue));
}

template <class T>
void Node::setValue(const T& value)
{
    mNodeValue = w_to_utf8(TavPref::ToString<T>(value));
}

template <class T>
std::vector<T> NodeChildren::getAll(const std::string& name) const
{
    std::vector<T> values;
    for (const auto& child : mNodes) {
        if (child->mNodeName == name)
            values.push_back(child->template getValue<T>());
    }
    return values;
}

template <class T>
void NodeChildren::setAll(const std::string& name, const std::vector<T>& values)
{
    clear();
    for (const T& value : values)
        create(name)->setValue<T>(value);
}

} // namespace Tavon::Ardenix::Utility::XML
