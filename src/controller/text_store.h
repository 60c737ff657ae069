#pragma once

#include "platform/core/xml.h"

#include <QHash>

#include <optional>

namespace mirelta {

/// The configuration file: every text, template and address of the app under its key.
class clsDemoData {
public:
    explicit clsDemoData(const XmlDocument& xmlData);

    /// Of several objects with one name, the first counts.
    std::optional<QString> GetData(const QString& strObjectName) const;

private:
    QHash<QString, QString> _values;
};

/// The document that holds the app's version on a mobile profile. Without one the version is "".
class clsVersion {
public:
    explicit clsVersion(const XmlDocument& xmlData) : _xmlData(RemoveNamespace(xmlData)) {}

    static XmlDocument RemoveNamespace(const XmlDocument& xmlData)
    {
        return xmlData.WithoutNamespaces();
    }

    /// From an application descriptor.
    QString GetAndroidVersion() const;
    /// From a bundle's property list.
    QString GetIOSVersion() const;

private:
    XmlDocument _xmlData;
};

} // namespace mirelta
