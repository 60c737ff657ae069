#pragma once

#include "support/environment.h"

#include <QRegularExpression>

namespace mirelta::test {

/// The shipped product file `times` over, each copy with voltages and product IDs of its own.
inline QByteArray LargeCatalogue(qint64 times)
{
    const QString shipped = QString::fromUtf8(ReadFile(ShippedAssets().filePath(PRODUCT_FILE)));
    const QString content = shipped.section("<Products>", 1).section("</Products>", 0, 0);
    QString all = content;
    for (int copy = 1; copy < times; ++copy) {
        all += QString(content)
                   .replace(" V</Value>", QString(" V, %1</Value>").arg(copy))
                   .replace(QRegularExpression("<ID>(?=\\d)"), QString("<ID>%1.").arg(copy));
    }
    return "<Products>" + all.toUtf8() + "</Products>";
}

} // namespace mirelta::test
