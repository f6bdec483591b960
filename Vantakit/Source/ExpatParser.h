#pragma once

#include <expat.h>

#include <memory>

namespace Tavon::Ardenix::Utility::XML {

struct ExpatParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

/// Owns what `XML_ParserCreate` returns.
using ExpatParser = std::unique_ptr<XML_ParserStruct, ExpatParserDeleter>;

} // namespace Tavon::Ardenix::Utility::XML
