#pragma once

#include "platform/core/storage.h"

#include <QLockFile>

namespace mirelta {

/// Keeps a storage folder to one running copy of the app, for as long as it lives. Where no lock
/// can be made, the app goes without.
class StorageLock {
public:
    explicit StorageLock(const PrivateStorage& storage);

    bool IsHeldByAnotherCopy() const { return _heldByAnotherCopy; }

private:
    QLockFile _file;
    bool _heldByAnotherCopy = false;
};

} // namespace mirelta
