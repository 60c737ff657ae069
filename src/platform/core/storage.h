#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace mirelta {

/// Replaces a file atomically: whatever happens, it holds all of the old bytes or all of the new.
/// Returns the reason if it fails. Without `permissions` the system's default applies.
[[nodiscard]] std::optional<QString> ReplaceFile(const QString& path, const QByteArray& bytes,
                                                 QFileDevice::Permissions permissions = {});

class ByteWriter;

/// The app's own folder, which only its owner may enter. It is made when first needed. A write or
/// a removal that fails says so in one line on standard error.
class PrivateStorage {
public:
    explicit PrivateStorage(QString folder) : _folder(std::move(folder)) {}

    /// False if there is no folder and none can be made.
    bool MakeFolder() const;
    QString PathOf(const QString& name) const;
    bool Exists(const QString& name) const;
    std::optional<QByteArray> Read(const QString& name) const;
    /// Atomic, as `ReplaceFile`.
    bool Write(const QString& name, const QByteArray& bytes) const;
    /// A stream that has failed fails the write.
    bool Write(const QString& name, const ByteWriter& stream) const;
    void Remove(const QString& name) const;

private:
    QString _folder;
};

} // namespace mirelta
