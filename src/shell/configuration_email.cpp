/*
 * Writes the parts list as mail markup, one paragraph for each row, sets it into the template from
 * the settings and adds the document links at the end.
 */
#include "shell/configuration_email.h"

#include "platform/core/text.h"

#include <QDate>

namespace mirelta {

namespace {

// The details follow the description as bulleted lines, and only for a parent row.
QString Paragraph(const PartsRow& row)
{
    QString html = "<p><strong>" + row.Catalog + "</strong>&nbsp;&nbsp;(" + row.QuantityText() +
                   ")<br />" + row.Description + "<br />";
    if (row.IsParent()) {
        for (const PartsRow::Detail& detail : row.Details)
            html += "&nbsp;&nbsp;&bull;&nbsp;<em>" + detail.label + ":</em>&nbsp;" + detail.data +
                    "<br />";
    }
    return html + "</p>";
}

} // namespace

Email ConfigurationEmail(const PartsRows& rows, const QString& familyInfo,
                         const AppSettings& settings)
{
    QString paragraphs;
    for (const PartsRow& row : rows)
        paragraphs += Paragraph(row);

    QString body = FillTemplate(
        settings.Text("AndroidEmailTemplate"),
        {{"@YEAR", QString::number(QDate::currentDate().year())}, {"@DATA", paragraphs}});
    // The two breaks are added only together with the text, so a mail without documents doesn't
    // end in blank lines.
    if (!familyInfo.isEmpty())
        body += "<br /><br />" + familyInfo;
    return {settings.Text("EmailSubject"), body};
}

} // namespace mirelta
