/*
 * Fills the configured date pattern with a weekday and month name from comma-separated lists and
 * the day and year as numbers.
 */
#include "workspace/date_functions.h"

#include "platform/core/text.h"

#include <QStringList>

namespace mirelta {

QString DateFunctions::DateString(const AppSettings& clsCtlr, QDate date)
{
    // The split does not trim, so a space after a comma stays in the name. Wednesday, day 3, takes
    // index 3; May takes index 4.
    const QStringList weekdays = clsCtlr.Text("WeekdaysText").split(',');
    const QStringList months = clsCtlr.Text("MonthsText").split(',');
    // The list starts with Sunday, which is Qt's seventh day.
    return FillTemplate(clsCtlr.Text("DateFormat"),
                        {{"{weekday}", weekdays.value(date.dayOfWeek() % 7)},
                         {"{month}", months.value(date.month() - 1)},
                         {"{date}", QString::number(date.day())},
                         {"{year}", QString::number(date.year())}});
}

} // namespace mirelta
