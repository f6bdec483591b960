// Named trees of elements that UI files reuse. The item factory owns the manager and fills it as it initializes.
//
//     <template name="row">                          <template name="row">
//       <var name="title" default="Size"/>             <var name="title" value="Opacity"/>
//       <label name="text" caption="($title):"/>       <override name="text" item="width" value="60"/>
//     </template>                                    </template>
//
// The left is a definition, the right a use.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <vector>

struct XML_ParserStruct;

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Framework {

class ObjectBuilder;

/// What a "template" element of a UI file asks for.
struct TemplateUse {
    /// The "var" and "override" elements that one use may hold. Each is looked at for every node of the template, so a
    /// use that holds more is taken for a damaged or hostile file, and builds nothing.
    static constexpr std::size_t kMostGiven = 256;

    /// Takes up a "var" or an "override" and ignores every other element.
    void addChild(const std::string& element, const AttributeMap& attributes);

    std::string name;
    /// The "var" and "override" elements that the use holds, of which only the first kMostGiven are taken.
    std::size_t given = 0;
    /// The first element inside the use that is neither a "var" nor an "override", which the use ignores; empty when
    /// there is none.
    std::string ignored{};
    /// By "$" and the name.
    AttributeMap variables{};
    /// By node name; the empty name stands for every node.
    std::map<std::string, AttributeMap> overrides{};
};

class TemplateManager {
public:
    /// Adds the definitions of a file, replacing namesakes. Those before an error are kept.
    bool loadTemplate(const TVXStringUTF8& path);

    /// Has `builder` build the template's elements. Answers the object of its top node, or null. A use that builds
    /// nothing for what it says is told.
    IFrameworkObject* createTemplatedObject(const TemplateUse& use, ObjectBuilder& builder) const;

private:
    struct Node {
        std::string element;
        std::string name;
        AttributeMap attributes;
        const AttributeMap* variableDefaults;
        std::list<Node> children{};
    };

    static void readTemplateXMLNodeStart(void* manager, const char* element, const char** attributes);
    static void readTemplateXMLNodeEnd(void* manager, const char* element);
    static IFrameworkObject* createTemplatedObject(const Node& node, const TemplateUse& use, ObjectBuilder& builder);

    void startTemplate(const std::string& name);
    void declareVariable(const AttributeMap& attributes);
    void startNode(const std::string& element, AttributeMap attributes);

    std::map<std::string, Node> mTemplates;
    std::map<std::string, AttributeMap> mVariableDefaults;
    /// Empty before the first definition; what is read until then goes to a template that no use can name.
    std::string mCurrentTemplate;
    std::vector<Node*> mNodeStack;
    /// The file being read, and its parser, for the lines of what it holds.
    std::string mFile;
    XML_ParserStruct* mParser = nullptr;
};

} // namespace Tavon::Ardenix::Framework
