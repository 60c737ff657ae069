#pragma once

#include "platform/core/storage.h"

namespace mirelta {

/// Keeps a storage folder to one running copy of the app, for as long as it lives: the system locks
/// the folder itself, whoever made it and its files, and ends the lock with the process. Where no
/// lock can be taken, the app goes without.
class StorageLock {
public:
    explicit StorageLock(const PrivateStorage& storage);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    bool IsHeldByAnotherCopy() const { return _heldByAnotherCopy; }

private:
    int _folder = -1;
    bool _heldByAnotherCopy = false;
};

} // namespace mirelta
