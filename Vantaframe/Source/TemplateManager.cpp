#include "Vantaframe/Source/TemplateManager.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/OpenUIFile.h"
#include "Vantaframe/Source/UsersNumbers.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XMLUtility.h"
#include "Vantakit/Source/ExpatParser.h"

#include <filesystem>
#include <optional>

namespace Tavon::Ardenix::Framework {

namespace {

constexpr char kVariablePrefix = '$';

/// Ends the reading of a definition that nests deeper than anything can be built, since its nodes are copied, built
/// and deleted by recursion.
struct NestsTooDeep {};

std::string variableKey(const AttributeMap& var)
{
    return kVariablePrefix + valueOf(var, "name");
}

bool mayReferToVariable(const std::string& value)
{
    return value.find(kVariablePrefix) != std::string::npos;
}

bool isNode(std::string_view element)
{
    return element != "templates" && element != "template" && element != "var";
}

/// An attribute that refers to a variable is left to the variable.
void applyOverrides(AttributeMap& attributes, const TemplateUse& use, const std::string& nodeName)
{
    const auto overrides = use.overrides.find(nodeName);
    if (overrides == use.overrides.end())
        return;
    for (const auto& [item, value] : overrides->second) {
        if (auto& current = attributes[item]; !mayReferToVariable(current))
            current = value;
    }
}

/// Replaces a text that is "$name", or else every "($name)" within it. False, with the text as it was, when the text
/// would grow longer than a value of a file may be: a template may name a variable thousands of times.
bool substitute(std::string& text, const std::string& variable, const std::string& value)
{
    if (text == variable) {
        if (value.size() > Utility::XML::kLongestValue)
            return false;
        text = value;
        return true;
    }
    const auto reference = '(' + variable + ')';
    std::size_t at = text.find(reference);
    if (at == std::string::npos)
        return true;
    std::string expanded;
    for (std::size_t from = 0;; at = text.find(reference, from)) {
        const std::size_t end = at == std::string::npos ? text.size() : at;
        if (expanded.size() + (end - from) + (at == std::string::npos ? 0 : value.size()) > Utility::XML::kLongestValue)
            return false;
        expanded.append(text, from, end - from);
        if (at == std::string::npos)
            break;
        expanded += value;
        from = at + reference.size();
    }
    text = std::move(expanded);
    return true;
}

/// The attribute whose value grew past the bound, which ends the expansion; nothing when each fits.
std::optional<std::string> applyVariables(
    AttributeMap& attributes, const TemplateUse& use, const AttributeMap& defaults)
{
    std::optional<AttributeMap> variables;
    for (auto& [name, text] : attributes) {
        if (!mayReferToVariable(text))
            continue;
        if (!variables)
            variables.emplace(use.variables).insert(defaults.begin(), defaults.end());
        for (const auto& [variable, value] : *variables) {
            if (!substitute(text, variable, value))
                return name;
        }
    }
    return std::nullopt;
}

/// A value that the variables make longer than a file may give one ends the reading, as such a value read from the file
/// would.
void expandVariables(AttributeMap& attributes, const TemplateUse& use, const AttributeMap& defaults,
    const std::string& element, const std::string& templateName)
{
    if (const auto tooLong = applyVariables(attributes, use, defaults)) {
        throw ReadingFailed{ObjectBuilder::readingPosition() + "<" + element + "> of the template \"" + templateName
            + "\" is not built, and the reading ends: its variables make the value of \"" + *tooLong
            + "\" longer than 1 MB."};
    }
}

/// What a use in a user's file gives a node, by a var or an override, is read as strictly as the user's own elements'
/// numbers are: a value that is not taken leaves the node what the template gives it.
void takeUsersNumbers(const std::string& element, const AttributeMap& own, const AttributeMap& defaults,
    const std::string& templateName, AttributeMap& attributes)
{
    AttributeMap templates = own;
    expandVariables(templates, TemplateUse{}, defaults, element, templateName);
    AttributeMap given;
    for (const auto& [key, value] : attributes) {
        if (const auto kept = templates.find(key); kept == templates.end() || kept->second != value)
            given.emplace(key, value);
    }
    for (const RefusedNumber& refused : takeRefusedNumbers(element, given)) {
        Platform::log(ObjectBuilder::readingPosition() + "<" + element + "> of the template \"" + templateName
            + "\" is not given the " + refused.key + " \"" + refused.value + "\": " + refused.reason + ".");
        const auto kept = templates.find(refused.key);
        if (kept != templates.end() && !mayReferToVariable(kept->second))
            attributes[refused.key] = kept->second;
        else
            attributes.erase(refused.key);
    }
}

} // namespace

void TemplateUse::addChild(const std::string& element, const AttributeMap& attributes)
{
    const bool isGiven = element == "var" || element == "override";
    if (isGiven && ++given > kMostGiven)
        return;
    if (element == "var")
        variables[variableKey(attributes)] = valueOf(attributes, "value");
    else if (element == "override")
        overrides[valueOf(attributes, "name")][valueOf(attributes, "item")] = valueOf(attributes, "value");
    else if (ignored.empty())
        ignored = element;
}

bool TemplateManager::loadTemplate(const TVXStringUTF8& path)
{
    // The last file may have broken off inside a node.
    mNodeStack.clear();
    const Utility::XML::ExpatParser parser(XML_ParserCreate(nullptr));
    mFile = std::filesystem::path(path.GetUTF8()).lexically_normal().string();
    mParser = parser.get();
    const struct Done {
        TemplateManager& manager;
        ~Done() { manager.mParser = nullptr; }
    } done{*this};
    try {
        return Utility::XML::parseXML(
            parser.get(), path, readTemplateXMLNodeStart, readTemplateXMLNodeEnd, nullptr, this);
    } catch (const NestsTooDeep&) {
        Platform::log("The templates of " + std::string(path.GetUTF8()) + " are read no further: they nest deeper than "
            + std::to_string(ObjectBuilder::kDeepestNesting) + " levels.");
        mNodeStack.clear();
        return false;
    }
}

void TemplateManager::readTemplateXMLNodeStart(void* manager, const char* element, const char** attributes)
{
    auto& self = *static_cast<TemplateManager*>(manager);
    const std::string_view name = element;
    if (name == "template")
        self.startTemplate(valueOf(toAttributeMap(attributes), "name"));
    else if (name == "var")
        self.declareVariable(toAttributeMap(attributes));
    else if (isNode(name))
        self.startNode(element, toAttributeMap(attributes));
}

void TemplateManager::readTemplateXMLNodeEnd(void* manager, const char* element)
{
    if (isNode(element))
        static_cast<TemplateManager*>(manager)->mNodeStack.pop_back();
}

void TemplateManager::startTemplate(const std::string& name)
{
    mCurrentTemplate = name;
    mVariableDefaults[name].clear();
    if (mNodeStack.empty())
        mTemplates.erase(name);
}

/// The first declaration that the host's system accepts is the one that counts.
void TemplateManager::declareVariable(const AttributeMap& attributes)
{
    const auto system = attributes.find("os");
    if (system == attributes.end() || _AppServices()->matchesOperatingSystem(system->second))
        mVariableDefaults[mCurrentTemplate].emplace(variableKey(attributes), valueOf(attributes, "default"));
}

void TemplateManager::startNode(const std::string& element, AttributeMap attributes)
{
    if (mNodeStack.size() >= ObjectBuilder::kDeepestNesting)
        throw NestsTooDeep{};
    // A template's tree is built of its own elements alone, and an include among them would build nothing.
    if (element == "include" && mParser)
        Platform::log(mFile + ", line " + std::to_string(XML_GetCurrentLineNumber(mParser)) + ": the template \""
            + mCurrentTemplate
            + "\" holds an <include>, which builds nothing: a template's tree is built of its own elements alone.");
    auto name = valueOf(attributes, "name");
    if (!name.empty())
        attributes.erase("name");
    Node node{element, std::move(name), std::move(attributes), &mVariableDefaults[mCurrentTemplate]};

    auto& stored = mNodeStack.empty() ? mTemplates.insert_or_assign(mCurrentTemplate, std::move(node)).first->second
                                      : mNodeStack.back()->children.emplace_back(std::move(node));
    mNodeStack.push_back(&stored);
}

IFrameworkObject* TemplateManager::createTemplatedObject(const TemplateUse& use, ObjectBuilder& builder) const
{
    const auto found = mTemplates.find(use.name);
    if (use.name.empty() || found == mTemplates.end()) {
        tellAboutNamedFile(use.name.empty() ? std::string("a <template> that names no template builds nothing.")
                                            : "the template \"" + use.name
                    + "\" builds nothing: no template of that name is defined in the files of the Templates folder.");
        return nullptr;
    }
    if (use.given > TemplateUse::kMostGiven) {
        tellAboutNamedFile("the use of the template \"" + use.name + "\" builds nothing: it holds "
            + std::to_string(use.given) + " vars and overrides, and a use may hold at most "
            + std::to_string(TemplateUse::kMostGiven) + ".");
        return nullptr;
    }
    if (!use.ignored.empty())
        tellAboutNamedFile("the use of the template \"" + use.name + "\" ignores <" + use.ignored
            + ">: a use holds only <var> and <override>.");
    return createTemplatedObject(found->second, use, builder);
}

IFrameworkObject* TemplateManager::createTemplatedObject(
    const Node& node, const TemplateUse& use, ObjectBuilder& builder)
{
    auto attributes = node.attributes;
    applyOverrides(attributes, use, "");
    applyOverrides(attributes, use, node.name);
    expandVariables(attributes, use, *node.variableDefaults, node.element, use.name);
    if (ObjectBuilder::isReadingUsersFile())
        takeUsersNumbers(node.element, node.attributes, *node.variableDefaults, use.name, attributes);
    else if (const std::string position = ObjectBuilder::readingPosition(); !position.empty()) {
        for (const RefusedNumber& taken : numbersTakenLeniently(node.element, attributes))
            Platform::log(position
                + describeTakenLeniently("<" + node.element + "> of the template \"" + use.name + "\"", taken));
    }

    builder.startConstruct(node.element, attributes);
    for (const auto& child : node.children)
        createTemplatedObject(child, use, builder);
    return builder.endConstruct(node.element);
}

} // namespace Tavon::Ardenix::Framework
