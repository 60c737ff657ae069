/*
 * Cuts the page address and the shown number out of a row's link markup.
 */
#include "workspace/parts_row.h"

#include "platform/core/text.h"

namespace mirelta {

QString PartsRow::Address() const
{
    return TextBetween(Catalog, "href='", "'").value_or(QString());
}

QString ExtractCatalogNumber(const QString& strLink)
{
    return TextBetween(strLink, "<u>", "<").value_or(strLink);
}

} // namespace mirelta
