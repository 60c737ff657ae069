/*
 * Destroys a dropped object at once but keeps its memory in a list until a queued call frees it.
 */
#include "platform/core/owned.h"

#include <QCoreApplication>

#include <utility>

namespace mirelta {

namespace {

std::vector<std::unique_ptr<EventDispatcher>>& Retired()
{
    static std::vector<std::unique_ptr<EventDispatcher>> retired;
    return retired;
}

} // namespace

void Retire::operator()(EventDispatcher* object) const
{
    object->Destroy();
    // Only the first object in an empty list queues the call; later ones are freed with it.
    if (Retired().empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), FreeRetired, Qt::QueuedConnection);
    Retired().emplace_back(object);
}

void FreeRetired()
{
    // Freeing an object retires those it owns.
    while (!Retired().empty())
        std::exchange(Retired(), {}).clear();
}

} // namespace mirelta
