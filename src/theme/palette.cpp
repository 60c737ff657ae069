/*
 * Builds a QPalette from the Palette constants and installs it for the whole application.
 */
#include "theme/palette.h"

#include <QApplication>
#include <QPalette>

namespace mirelta {

void ApplyTheme()
{
    // Qt derives the remaining roles from this button and window colour; the calls below then
    // override single roles, in all colour groups.
    QPalette palette(Palette::BAND, Palette::PAGE);
    palette.setColor(QPalette::Base, Palette::WHITE);
    palette.setColor(QPalette::AlternateBase, Palette::PAGE);
    palette.setColor(QPalette::Text, Palette::TEXT);
    palette.setColor(QPalette::ButtonText, Palette::QUIET_TEXT);
    palette.setColor(QPalette::Midlight, Palette::LINE.lighter(108));
    palette.setColor(QPalette::Dark, Palette::CONTROL_LINE);
    palette.setColor(QPalette::Highlight, Palette::GREEN);
    palette.setColor(QPalette::HighlightedText, Palette::WHITE);
    palette.setColor(QPalette::Link, Qt::blue);
    QApplication::setPalette(palette);
}

} // namespace mirelta
