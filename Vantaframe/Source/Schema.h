// Writes an XML Schema of the UI language, for editors and validators. It is drawn from the code: the registered
// elements, and the attributes that a sample object of each declares. So the host must be running.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Utility::XML {
class Document;
class Node;
} // namespace Tavon::Ardenix::Utility::XML

namespace Tavon::Ardenix::Framework {

class IObjectAllocator;

class Schema {
public:
    static Schema* instance();

    /// Saves the document, which is generated only if there is none yet. Answers whether the file was saved.
    bool write(const TVXStringUTF8& path);
    /// Builds the document anew. It lasts until the next call.
    Utility::XML::Document* generate();

    /// Adds one element to the document being generated, and a reference to it to `choice`.
    void createSchema(Utility::XML::Node* choice, const std::string& name, const IObjectAllocator* allocator);

private:
    Schema();
    ~Schema();

    Utility::XML::Node* defineElement(const std::string& name);
    void defineRoot();

    std::unique_ptr<Utility::XML::Document> mDocument;
    /// The definitions of attribute types, by name, on their way into the document.
    std::map<std::string, Utility::XML::Node*> mCustomTypes;
};

} // namespace Tavon::Ardenix::Framework
