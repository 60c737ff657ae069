#pragma once

#include "catalogue/categories.h"
#include "support/settings.h"

namespace mirelta::test {

/// The four categories of a product file; by default the shipped one.
struct Catalogues {
    explicit Catalogues(const QByteArray& xml = ReadFile(ShippedAssets().filePath(PRODUCT_FILE)))
        : document(XmlDocument::Parse(xml, "products"))
    {
        EXPECT_EQ(document.Error(), "");
    }

    Settings settings;
    XmlDocument document;
    clsSoftStarts softStarts{document.Root().All("SoftStart"), settings};
    clsVariableTorqueDrives variableTorque{document.Root().All("Drives/VariableTorque")};
    clsConstantTorqueDrives constantTorque{document.Root().All("Drives/ConstantTorque")};
    clsProcessDrives process{document.Root().All("Drives/Process")};
};

/// One node of an option tree in a wrapper of its own. Several in a row read as one list.
inline QByteArray Node(const QByteArray& kind, const QByteArray& value,
                       const QByteArray& below = {})
{
    const QByteArray wrapper = kind.endsWith('y') ? kind.chopped(1) + "ies" : kind + 's';
    return '<' + wrapper + "><" + kind + "><Value>" + value + "</Value>" + below + "</" + kind +
           "></" + wrapper + '>';
}

inline QByteArray Element(const QByteArray& name, const QByteArray& content)
{
    return '<' + name + '>' + content + "</" + name + '>';
}

inline QByteArray Id(const QByteArray& id)
{
    return Element("ID", id);
}

inline QByteArray Product(const QByteArray& id, const QByteArray& number)
{
    return Element("ProductInformation",
                   Element("Product", Id(id) + Element("Catalog", number) +
                                          Element("Image", "images/BaseImages/soft_start.jpg")));
}

/// The levels 230 V, 3-Phase and HP of a drive's tree.
inline QByteArray DriveBranch(const QByteArray& ratings)
{
    return Node("InputVoltage", "230 V",
                Node("InputPhase", "3-Phase", Node("MotorPower", "HP", ratings)));
}

inline QByteArray DriveFile(const QByteArray& category, const QByteArray& content)
{
    return Element("Products", Element("Drives", Element(category, content)));
}

} // namespace mirelta::test
