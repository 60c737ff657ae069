#include "platform/core/storage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace mirelta {

std::optional<QString> ReplaceFile(const QString& path, const QByteArray& bytes,
                                   QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && (!permissions || file.setPermissions(permissions)) &&
        file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return std::nullopt;
    return QString("Cannot write %1: %2").arg(path, file.errorString());
}

QString PrivateStorage::PathOf(const QString& name) const
{
    return QDir(_folder).filePath(name);
}

bool PrivateStorage::Exists(const QString& name) const
{
    return QFile::exists(PathOf(name));
}

std::optional<QByteArray> PrivateStorage::Read(const QString& name) const
{
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool PrivateStorage::Write(const QString& name, const QByteArray& bytes) const
{
    constexpr auto OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    return QDir().mkpath(_folder) &&
           QFile::setPermissions(_folder, OWNER_ONLY | QFileDevice::ExeOwner) &&
           !ReplaceFile(PathOf(name), bytes, OWNER_ONLY);
}

void PrivateStorage::Remove(const QString& name) const
{
    QFile::remove(PathOf(name));
}

} // namespace mirelta
