#pragma once

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;

namespace mirelta {

/// Lets the user choose where a file goes.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;

    /// Returns at once. The file is replaced atomically when the user has chosen it; a cancelled
    /// dialog does nothing. `failed` may be called for as long as this object lives.
    void Save(const QString& proposedName, const QByteArray& bytes,
              std::function<void(const QString& error)> failed);

protected:
    using Chosen = std::function<void(const QString& path)>;

private:
    virtual void Ask(const QString& proposedName, Chosen chosen) = 0;
};

/// Starts in the user's documents. A second request takes the place of one that is still open.
class DesktopSaveFileDialog : public SaveFileDialog {
public:
    DesktopSaveFileDialog();
    ~DesktopSaveFileDialog() override;

private:
    void Ask(const QString& proposedName, Chosen chosen) override;

    std::unique_ptr<QFileDialog> _dialog;
};

} // namespace mirelta
