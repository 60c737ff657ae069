/*
 * Builds the product file and the pictures in memory, then writes them below the folder given on
 * the command line. WriteSampleData gathers both in one map from relative path to contents and
 * saves the entries in path order. It stops at the first failure, so files saved before that stay
 * on disk.
 */
#include "drive_trees.h"
#include "pictures.h"
#include "platform/core/storage.h"
#include "soft_starts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdlib>

namespace mirelta::sample {
namespace {

QByteArray ProductFile()
{
    Element root("Products");
    root.Add(SoftStartElement());
    root.Add(DrivesElement());
    return root.ToDocument();
}

bool Save(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    const std::optional<QString> error = ReplaceFile(path, contents);
    if (error)
        qCritical("%s", qUtf8Printable(*error));
    return !error;
}

bool WriteSampleData(const QDir& folder)
{
    Files files = Pictures();
    files["Norvale - Drives Products.xml"] = ProductFile();
    for (const auto& [path, contents] : files)
        if (!Save(folder.filePath(path), contents))
            return false;
    return true;
}

} // namespace
} // namespace mirelta::sample

int main(int argc, char* argv[])
{
    // Has to come before the application object, which picks its platform plugin on construction;
    // the offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2 || arguments[1].startsWith('-')) {
        qCritical("Usage: mirelta-sample-data OUTDIR\n"
                  "Writes the product file and the pictures into OUTDIR.");
        return EXIT_FAILURE;
    }
    return mirelta::sample::WriteSampleData(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
