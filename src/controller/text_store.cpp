/*
 * Turns XML documents into lookups: named texts go into a hash once, while a version number is
 * read from its stored document at each call.
 */
#include "controller/text_store.h"

namespace mirelta {

clsDemoData::clsDemoData(const XmlDocument& xmlData)
{
    for (const XmlElement& object : xmlData.Root().All("DemoData/Object")) {
        const XmlElement name = object.First("Name");
        // The check comes first because QHash::insert replaces the value of a key that is already
        // there.
        if (name && !_values.contains(name.Text()))
            _values.insert(name.Text(), object.Text("Value"));
    }
}

std::optional<QString> clsDemoData::GetData(const QString& strObjectName) const
{
    const auto found = _values.constFind(strObjectName);
    return found == _values.constEnd() ? std::nullopt : std::optional(*found);
}

QString clsVersion::GetAndroidVersion() const
{
    return _xmlData.Root().Text("versionNumber");
}

// A property list puts each value right after its key as a sibling, so the element that follows
// the CFBundleVersion key is the version. No such pair gives an empty string.
QString clsVersion::GetIOSVersion() const
{
    bool marked = false;
    for (const XmlElement& element : _xmlData.Root().First("dict").Children()) {
        if (element.Name() == "key" && element.Text() == "CFBundleVersion")
            marked = true;
        else if (marked)
            return element.Text();
    }
    return {};
}

} // namespace mirelta
