/*
 * Turns a parsed WSDL document into an endpoint and a table of operations. `Read` picks the port,
 * and `ReadOperations` follows the references from its binding through port type, message and part
 * to the schema elements. Names are compared after their prefixes are resolved, so the document
 * may choose any prefixes. A lookup that finds nothing returns an empty element, which is passed
 * on unchecked to the next lookup; the code relies on such an element having no children and no
 * attributes.
 */
#include "platform/services/service_description.h"

#include "platform/services/system_browser.h"

namespace mirelta {

namespace {

constexpr const char* WSDL = "http://schemas.xmlsoap.org/wsdl/";
constexpr const char* SOAP = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr const char* SCHEMA = "http://www.w3.org/2001/XMLSchema";

/// What a name such as "tns:Item" means where it stands.
XmlName Resolve(XmlElement scope, const QString& name)
{
    const qsizetype colon = name.indexOf(':');
    const QByteArray declaration = colon < 0 ? "xmlns" : "xmlns:" + name.first(colon).toUtf8();
    QString space;
    // The search starts at the element itself and goes outwards, so an inner declaration hides an
    // outer one of the same prefix.
    for (; scope && space.isEmpty(); scope = scope.Parent())
        space = scope.Attribute(declaration.constData());
    // For "tns:Item" the colon is at 3 and "Item" remains. Without a colon the index is -1, so
    // `sliced(0)` keeps the whole name.
    return {space, name.sliced(colon + 1)};
}

XmlName Reference(XmlElement element, const char* attribute)
{
    return Resolve(element, element.Attribute(attribute));
}

XmlList Children(XmlElement parent, const XmlName& kind)
{
    XmlList children = parent.Children();
    std::erase_if(children, [&](XmlElement child) { return Resolve(child, child.Name()) != kind; });
    return children;
}

XmlElement Child(XmlElement parent, const XmlName& kind)
{
    const XmlList children = Children(parent, kind);
    return children.empty() ? XmlElement() : children.front();
}

XmlElement Named(XmlElement parent, const XmlName& kind, const QString& name)
{
    for (const XmlElement child : parent.Children()) {
        if (child.Attribute("name") == name && Resolve(child, child.Name()) == kind)
            return child;
    }
    return {};
}

/// The message, port type or binding to which an attribute of `user` refers.
XmlElement Definition(XmlElement root, const char* kind, XmlElement user, const char* attribute)
{
    // The namespace of the reference is dropped, since only definitions directly under this root
    // are searched: "tns:Order" finds the one named "Order".
    return Named(root, {WSDL, kind}, Reference(user, attribute).local);
}

/// A top-level element or type of the document's schemas.
XmlElement Declaration(XmlElement root, const char* kind, const XmlName& name)
{
    for (const XmlElement schema : Children(Child(root, {WSDL, "types"}), {SCHEMA, "schema"})) {
        if (schema.Attribute("targetNamespace") != name.space)
            continue;
        // Several schemas may share a target namespace, so a miss here goes on to the next one.
        if (const XmlElement found = Named(schema, {SCHEMA, kind}, name.local))
            return found;
    }
    return {};
}

/// The element's type, given in place or by name, if it is of this kind.
XmlElement TypeOf(XmlElement root, XmlElement element, const char* kind)
{
    // A type given in place has no name to look up. Asking for a "simpleType" where the element
    // has a complex one yields nothing, which `ReadParameter` takes to mean "not text".
    const XmlElement inPlace = Child(element, {SCHEMA, kind});
    return inPlace ? inPlace : Declaration(root, kind, Reference(element, "type"));
}

/// The name under which a declared element is written.
XmlName WrittenName(XmlElement element)
{
    XmlElement schema = element.Parent();
    QString form = element.Attribute("form");
    // A top-level element is written in the target namespace whatever the schema's default says.
    // Only nested elements have a choice.
    if (Resolve(schema, schema.Name()).local == "schema")
        form = "qualified";
    while (schema && Resolve(schema, schema.Name()).local != "schema")
        schema = schema.Parent();
    // A nested element without its own `form` takes the schema's default. If that is absent too,
    // the name gets no namespace: "id" is then written as plain "id".
    if (form.isEmpty())
        form = schema.Attribute("elementFormDefault");
    return {form == "qualified" ? schema.Attribute("targetNamespace") : QString(),
            element.Attribute("name")};
}

ServiceDescription::Parameter ReadParameter(XmlElement root, XmlElement entry)
{
    // With a `ref`, the name and type come from the top-level element it points to, while
    // `minOccurs` still belongs to the entry, where the element is used.
    const XmlElement referred = Declaration(root, "element", Reference(entry, "ref"));
    const XmlElement element = referred ? referred : entry;
    const XmlName type = Reference(element, "type");
    // Without a `type` the local name is empty, but a default `xmlns` may still supply the schema
    // namespace. The check on `local` keeps an element with a complex type in place from passing
    // as text.
    const bool builtIn = type.space == SCHEMA && !type.local.isEmpty() && type.local != "anyType";
    return {.element = WrittenName(element),
            .isText = builtIn || TypeOf(root, element, "simpleType"),
            .isOptional = entry.Attribute("minOccurs") == "0"};
}

/// The element that wraps an operation's "input" or "output".
XmlElement Wrapper(XmlElement root, XmlElement operation, const char* direction)
{
    const XmlElement message =
        Definition(root, "message", Child(operation, {WSDL, direction}), "message");
    // A part that names a `type` instead of an `element`, as in the RPC style, leads to no
    // declaration, and `ReadOperations` then skips the operation.
    return Declaration(root, "element", Reference(Child(message, {WSDL, "part"}), "element"));
}

std::map<QString, ServiceDescription::Operation> ReadOperations(XmlElement root, XmlElement binding)
{
    std::map<QString, ServiceDescription::Operation> operations;
    const XmlElement portType = Definition(root, "portType", binding, "type");
    for (const XmlElement bound : Children(binding, {WSDL, "operation"})) {
        const QString name = bound.Attribute("name");
        // The binding holds the SOAP action and the port type holds the messages; the operation's
        // name joins the two.
        const XmlElement declared = Named(portType, {WSDL, "operation"}, name);
        const XmlElement request = Wrapper(root, declared, "input");
        const XmlElement response = Wrapper(root, declared, "output");
        if (!request || !response)
            continue;

        ServiceDescription::Operation operation{
            .action = Child(bound, {SOAP, "operation"}).Attribute("soapAction"),
            .request = WrittenName(request),
            .response = response.Attribute("name")};
        const XmlElement type = TypeOf(root, request, "complexType");
        // The order of the entries is kept, because `SoapClient` matches arguments to parameters
        // by position.
        for (const char* group : {"sequence", "all"}) {
            for (const XmlElement entry :
                 Children(Child(type, {SCHEMA, group}), {SCHEMA, "element"}))
                operation.parameters.push_back(ReadParameter(root, entry));
        }
        // `emplace` keeps the first of two operations with the same name.
        operations.emplace(name, std::move(operation));
    }
    return operations;
}

} // namespace

std::optional<ServiceDescription> ServiceDescription::Read(const XmlDocument& document,
                                                           const QUrl& origin)
{
    const XmlElement root = document.Root();
    for (const XmlElement service : Children(root, {WSDL, "service"})) {
        for (const XmlElement port : Children(service, {WSDL, "port"})) {
            // A port of another kind has no SOAP 1.1 address element, so its location is empty and
            // `WebAddress` turns it down.
            const auto endpoint = WebAddress(Child(port, {SOAP, "address"}).Attribute("location"));
            // A document that came over https cannot direct calls to an http endpoint; such a port
            // is passed over and the next one tried.
            if (endpoint && (endpoint->scheme() == "https" || origin.scheme() != "https")) {
                return ServiceDescription{
                    *endpoint, ReadOperations(root, Definition(root, "binding", port, "binding"))};
            }
        }
    }
    return std::nullopt;
}

} // namespace mirelta
