/*
 * `Save` packs the bytes and the error handler into a callback, and `Ask` shows a dialog that runs
 * it with the chosen path, so no file is touched before the user accepts.
 */
#include "platform/services/save_file_dialog.h"

#include "platform/core/storage.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace mirelta {

void SaveFileDialog::Save(const QString& proposedName, const QByteArray& bytes,
                          std::function<void(const QString& error)> failed)
{
    Ask(proposedName, [bytes, failed = std::move(failed)](const QString& path) {
        if (const auto error = ReplaceFile(path, bytes))
            failed(*error);
    });
}

DesktopSaveFileDialog::DesktopSaveFileDialog() = default;
DesktopSaveFileDialog::~DesktopSaveFileDialog() = default;

void DesktopSaveFileDialog::Ask(const QString& proposedName, Chosen chosen)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Replacing the pointer destroys a dialog that is still open, and its pending callback with
    // it.
    _dialog = std::make_unique<QFileDialog>();
    _dialog->setAcceptMode(QFileDialog::AcceptSave);
    _dialog->setDirectory(documents.exists() ? documents : QDir::home());
    _dialog->selectFile(proposedName);
    // A name typed without a suffix gets the proposed one: after "report.txt", "notes" becomes
    // "notes.txt".
    _dialog->setDefaultSuffix(QFileInfo(proposedName).suffix());
    QObject::connect(_dialog.get(), &QFileDialog::fileSelected, std::move(chosen));
    _dialog->setModal(true);
    _dialog->show();
}

} // namespace mirelta
