#pragma once

#include "platform/services/save_file_dialog.h"

#include <QStringList>

#include <utility>

namespace mirelta::test {

/// Stays open until the test chooses a file. Not choosing is cancelling.
struct ManualSaveDialog : SaveFileDialog {
    /// One name for each time it was opened.
    QStringList proposed;

    void Choose(const QString& path) { std::exchange(_chosen, {})(path); }

private:
    void Ask(const QString& proposedName, Chosen chosen) override
    {
        proposed << proposedName;
        _chosen = std::move(chosen);
    }

    Chosen _chosen;
};

} // namespace mirelta::test
