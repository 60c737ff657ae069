#include "platform/core/storage.h"

#include "platform/core/byte_stream.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace mirelta {

namespace {

constexpr auto OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString CannotWrite(const QString& path, const QString& reason)
{
    return QString("Cannot write %1: %2").arg(path, reason);
}

/// Always false.
bool Fail(const QString& error)
{
    std::fprintf(stderr, "mirelta: %s\n", qPrintable(error));
    return false;
}

/// A file system that cannot sync at all is no failure.
bool Synced(int file)
{
    return fdatasync(file) == 0 || errno == EINVAL || errno == EROFS;
}

} // namespace

std::optional<QString> ReplaceFile(const QString& path, const QByteArray& bytes,
                                   QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || (permissions && !file.setPermissions(permissions)) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return CannotWrite(path, file.errorString());
    // The commit syncs the new file too, but takes no notice of a failure.
    if (!Synced(file.handle()))
        return CannotWrite(path, qt_error_string());
    if (!file.commit())
        return CannotWrite(path, file.errorString());
    return std::nullopt;
}

bool PrivateStorage::MakeFolder() const
{
    if (!QDir().mkpath(_folder))
        return false;
    // This fails on a folder of another owner, where each file's own mode is enough.
    QFile::setPermissions(_folder, OWNER_ONLY | QFileDevice::ExeOwner);
    return true;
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
    const QString path = PathOf(name);
    if (!MakeFolder())
        return Fail(CannotWrite(path, "its folder cannot be made"));

    // QSaveFile refuses to replace a file that it may not write to, such as one left by a run under
    // sudo. The new one is then made beside it, and moved over it.
    const QString target = Exists(name) && !QFileInfo(path).isWritable() ? path + ".new" : path;
    if (const auto error = ReplaceFile(target, bytes, OWNER_ONLY))
        return Fail(*error);
    if (target != path && std::rename(QFile::encodeName(target), QFile::encodeName(path)) != 0)
        return Fail(CannotWrite(path, qt_error_string()));
    return true;
}

bool PrivateStorage::Write(const QString& name, const ByteWriter& stream) const
{
    return stream.Ok() ? Write(name, stream.Bytes())
                       : Fail(CannotWrite(PathOf(name), stream.Error()));
}

void PrivateStorage::Remove(const QString& name) const
{
    QFile file(PathOf(name));
    if (!file.remove() && file.exists())
        Fail(QString("Cannot delete %1: %2").arg(file.fileName(), file.errorString()));
}

} // namespace mirelta
