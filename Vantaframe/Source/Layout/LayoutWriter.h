// Turns the layout tree into the document of a layout file.
#pragma once

#include <string>

namespace Tavon::Ardenix::Utility::XML {
class Document;
}

namespace Tavon::Ardenix::Framework {

class LayoutTree;

/// Places and sizes come from the objects that are built, and otherwise stay as they were read. A bar that comes as two
/// files takes the one that the host prefers now.
void createXML(Utility::XML::Document& document, LayoutTree& tree, const std::wstring& displayName);

} // namespace Tavon::Ardenix::Framework
