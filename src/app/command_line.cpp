/*
 * Turns the argument list into a filled CommandLine. Syntax errors and stray words are settled
 * first, then the help, then the version, and each of these ends the work before a value is looked
 * at. Only after that are the size and the assets folder checked. A bad value leaves its message
 * in `error`, which the caller must test before it uses the other fields.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace mirelta {

namespace {

constexpr int MAX_SIDE = 8192;

constexpr const char* HELP = R"(Usage: mirelta [--size WxH] [--fullscreen] [--assets DIR]
Configures Norvale drives and soft starters, and builds their parts list.

  --size WxH     Size of the window in pixels. The default is 1280x800.
  --fullscreen   Fill the screen.
  --assets DIR   Read the catalogue, the texts and the pictures from DIR.
  -h, --help     Show this help.
  -v, --version  Show the version.)";

std::optional<QSize> ParseSize(const QString& text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(R"(\A(\d{1,5})x(\d{1,5})\z)").match(text);
    // Without a match both captures are empty and toInt() gives 0, so the size counts as empty and
    // is refused below. Five digits cannot overflow an int: 8192x8192 passes, while 8193x600 and
    // 0x600 do not.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.isEmpty() || size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        return std::nullopt;
    return size;
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Makes "-size" mean the same as "--size"; by default Qt would read it as a row of one-letter
    // options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({QCommandLineOption("size", {}, "WxH"),
                       QCommandLineOption("assets", {}, "DIR"), QCommandLineOption("fullscreen"),
                       QCommandLineOption(QStringList{"h", "help"}),
                       QCommandLineOption(QStringList{"v", "version"})});

    CommandLine line;
    if (!parser.parse(arguments))
        line.error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        line.error = QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    else if (parser.isSet("help"))
        line.answer = HELP;
    else if (parser.isSet("version"))
        line.answer = "Mirelta " MIRELTA_VERSION;
    if (!line.error.isEmpty() || !line.answer.isEmpty())
        return line;

    line.fullscreen = parser.isSet("fullscreen");
    if (parser.isSet("size")) {
        line.size = ParseSize(parser.value("size"));
        if (!line.size)
            line.error =
                QString("'%1' is not a window size such as 1280x800.").arg(parser.value("size"));
    }
    // If both values are bad, this message replaces the one about the size.
    if (parser.isSet("assets")) {
        line.assets = parser.value("assets");
        if (!QFileInfo(*line.assets).isDir())
            line.error = QString("There is no assets folder '%1'.").arg(*line.assets);
    }
    return line;
}

} // namespace mirelta
