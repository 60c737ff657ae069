#pragma once

#include "platform/core/events.h"

#include <memory>

namespace mirelta {

struct Retire {
    void operator()(EventDispatcher* object) const;
};

/// The owning handle of a view or an event source. Letting go destroys the object at once (see
/// `EventDispatcher::Destroy`) and frees it in a later turn of the event loop, so a handler may
/// drop the very object that called it.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments)
{
    return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

/// Frees now what is waiting for the event loop. Not to be called from a handler.
void FreeRetired();

} // namespace mirelta
