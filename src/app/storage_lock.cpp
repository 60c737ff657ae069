#include "app/storage_lock.h"

#include <QFile>

#include <cerrno>
#include <sys/file.h>

namespace mirelta {

namespace {

/// Long enough for a copy that started at the same moment to finish taking its lock.
constexpr std::chrono::milliseconds PATIENCE{100};

/// QLockFile also locks its file with the system, and that lock ends with its process.
bool IsHeld(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && flock(file.handle(), LOCK_SH | LOCK_NB) != 0 &&
           errno == EWOULDBLOCK;
}

} // namespace

StorageLock::StorageLock(const PrivateStorage& storage) : _file(storage.PathOf("running.lock"))
{
    _file.setStaleLockTime(0); // a copy may run for any length of time
    if (!storage.MakeFolder() || _file.tryLock(PATIENCE))
        return;

    // QLockFile also gives way to a dead copy's file that is empty, or that is another user's.
    _heldByAnotherCopy = IsHeld(_file.fileName());
    if (!_heldByAnotherCopy && QFile::remove(_file.fileName()))
        _file.tryLock();
}

} // namespace mirelta
