#pragma once

#include "platform/core/xml.h"

#include <QUrl>

#include <map>
#include <optional>

namespace mirelta {

struct XmlName {
    QString space;
    QString local;

    bool operator==(const XmlName&) const = default;
};

/// What a WSDL 1.1 document says of its first SOAP 1.1 port. Only operations in the wrapped
/// document/literal style are listed, and no other document is fetched.
struct ServiceDescription {
    struct Parameter {
        XmlName element;
        /// Of a simple type, as opposed to one that holds elements.
        bool isText = true;
        bool isOptional = false;
    };

    struct Operation {
        QString action;
        XmlName request;
        std::vector<Parameter> parameters;
        /// The local name of the element that answers.
        QString response;
    };

    /// `origin` is where the document came from. None if it names no web address to call, or one
    /// that is less secure than its origin.
    static std::optional<ServiceDescription> Read(const XmlDocument& document, const QUrl& origin);

    QUrl endpoint;
    std::map<QString, Operation> operations;
};

} // namespace mirelta
