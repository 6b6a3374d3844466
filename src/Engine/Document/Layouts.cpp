/*
 * Builds a tree of elements from XML. Load reads a resource and hands its text to Parse, which
 * checks the document and then walks its nodes recursively. A Style node becomes a rule of the
 * element around it, and for other nodes the factory of their tag makes an element. The factory
 * deals only with what is special to the type, and ReadElement then adds name, style and classes.
 * A failure throws and drops the tree built so far.
 */
#include "Engine/Document/Layouts.h"

#include "Engine/Core/Resources.h"
#include "Engine/Core/Slot.h"
#include "Engine/Core/Strings.h"
#include "Engine/Document/DocumentLabel.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace Engine {
namespace {

constexpr int MaxDepth = 32;

std::unique_ptr<DocumentElement> MakeBox(const Attributes&) {
    return std::make_unique<DocumentElement>();
}

std::unique_ptr<DocumentElement> MakeLabel(const Attributes& attributes) {
    auto label = std::make_unique<DocumentLabel>();
    label->text = attributes.String("text").value_or("");
    return label;
}

// The transparent comparison lets a tag be looked up as a string view, without building a string.
struct Factories {
    std::map<std::string, Layouts::Factory, std::less<>> byTag{{"Box", MakeBox}, {"Label", MakeLabel}};
};

Attributes AttributesOf(const pugi::xml_node& node) {
    Attributes attributes;
    for (const pugi::xml_attribute& attribute : node.attributes())
        attributes.Set(attribute.name(), attribute.value());
    return attributes;
}

// The position of the word becomes the flag, so "always" must stay first. Without the attribute
// the rule applies always.
StyleRule ReadRule(const Attributes& attributes) {
    return {attributes.String("class").value_or(""),
            attributes.Choice<bool>("when", {"always", "pressed"}).value_or(false),
            ElementStyle::Read(attributes)};
}

std::unique_ptr<DocumentElement> ReadElement(std::string_view tag, const Attributes& attributes) {
    const auto& factories = Slot<Factories>().byTag;
    const auto factory = factories.find(tag);
    if (factory == factories.end())
        throw LayoutError(fmt::format("There is no element <{}>", tag));
    auto element = factory->second(attributes);
    element->name = attributes.String("name").value_or("");
    // Applied on top, so a style that the factory has set survives wherever the layout is silent.
    element->style.Apply(ElementStyle::Read(attributes));
    // Split hands out views, so the string needs a name to outlive the loop.
    const std::string classes = attributes.String("class").value_or("");
    for (const std::string_view className : Split(classes, ' '))
        element->AddClass(className);
    return element;
}

void ReadChildren(const pugi::xml_node& node, DocumentElement& parent, int depth) {
    // Bounds the recursion. An element directly in the layout has depth 1, so the 32nd level
    // passes and the 33rd throws, even when it is empty.
    if (depth > MaxDepth)
        throw LayoutError(fmt::format("Elements are nested more than {} deep", MaxDepth));
    for (const pugi::xml_node& child : node.children()) {
        // The default parse options drop comments and text that is only white space, so such nodes
        // do not end up here.
        if (child.type() != pugi::node_element)
            throw LayoutError("There is text between the elements");
        if (const std::string_view tag = child.name(); tag == "Style")
            parent.rules.push_back(ReadRule(AttributesOf(child)));
        else
            ReadChildren(child, parent.Add(ReadElement(tag, AttributesOf(child))), depth + 1);
    }
}

} // namespace

// Registering a tag again replaces its factory, also for the built-in tags.
void Layouts::Register(std::string_view tag, Factory factory) {
    Slot<Factories>().byTag[std::string(tag)] = std::move(factory);
}

std::unique_ptr<DocumentElement> Layouts::Load(std::string_view path) {
    const auto text = Resources::Read(fmt::format("layouts/{}.xml", path));
    if (!text)
        throw LayoutError(fmt::format("There is no layout \"{}\"", path));
    return Parse(*text);
}

std::unique_ptr<DocumentElement> Layouts::Parse(std::string_view text) {
    pugi::xml_document xml;
    const auto result = xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw LayoutError(fmt::format("{} at byte {}", result.description(), result.offset));
    // The string view makes this compare characters and not pointers.
    if (xml.document_element().name() != std::string_view("Layout"))
        throw LayoutError("The outermost element is not <Layout>");
    auto tree = std::make_unique<DocumentElement>();
    ReadChildren(xml.document_element(), *tree, 0);
    return tree;
}

} // namespace Engine
