#include "app/storage_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mirelta {

StorageLock::StorageLock(const PrivateStorage& storage)
{
    if (!storage.MakeFolder())
        return;
    // Not inherited, so that a program that the app starts cannot hold the lock after it.
    _folder = open(QFile::encodeName(storage.PathOf(".")), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    _heldByAnotherCopy =
        _folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

StorageLock::~StorageLock()
{
    if (_folder >= 0)
        close(_folder);
}

} // namespace mirelta
