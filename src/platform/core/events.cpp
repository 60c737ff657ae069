/*
 * Links listeners to sources through records that both sides hold. Either side ends a record by
 * setting its `source` to null; the other side's list drops it at its next addition. `Deliver`
 * skips ended records, so a handler can remove itself or others in the middle of an event.
 */
#include "platform/core/events.h"

#include <QVarLengthArray>

#include <algorithm>

namespace mirelta {

/// Shared by a source and a listener set, so that either can end it.
struct Subscription {
    const EventDispatcher* source = nullptr; ///< Null once ended.
    // A view, not a copy: the characters must outlive the record, as those of a literal do.
    std::string_view type;
    std::function<void(const std::any&)> handler;
};

namespace {

using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

void EndAll(Subscriptions& subscriptions)
{
    for (const auto& subscription : subscriptions)
        subscription->source = nullptr;
    subscriptions.clear();
}

void Append(Subscriptions& subscriptions, const std::shared_ptr<Subscription>& subscription)
{
    std::erase_if(subscriptions, [](const auto& each) { return !each->source; });
    subscriptions.push_back(subscription);
}

Subscription* Find(const Subscriptions& subscriptions, const EventDispatcher& source,
                   std::string_view type)
{
    // An ended record has no source and never matches, so a listener can be added again after its
    // removal.
    const auto found = std::ranges::find_if(subscriptions, [&](const auto& each) {
        return each->source == &source && each->type == type;
    });
    return found == subscriptions.end() ? nullptr : found->get();
}

} // namespace

void Listeners::Add(EventDispatcher& source, std::string_view type,
                    std::function<void(const std::any&)> handler)
{
    if (Find(_subscriptions, source, type))
        return;
    const auto added =
        std::make_shared<Subscription>(Subscription{&source, type, std::move(handler)});
    Append(_subscriptions, added);
    Append(source._subscribers, added);
}

void Listeners::Remove(const EventDispatcher& source, std::string_view type)
{
    if (Subscription* subscription = Find(_subscriptions, source, type))
        subscription->source = nullptr;
}

void Listeners::Clear()
{
    EndAll(_subscriptions);
}

EventDispatcher::~EventDispatcher()
{
    // Without this, a listener set that outlives the source would keep its stale address, and
    // could take a new source there for the old one.
    EndAll(_subscribers);
}

void EventDispatcher::Destroy()
{
    _listeners.Clear();
    EndAll(_subscribers);
}

void EventDispatcher::Deliver(std::string_view type, const std::any& event)
{
    // Works on a copy, and touches no member after the first handler: `this` may be gone by then.
    QVarLengthArray<std::shared_ptr<Subscription>, 4> due;
    // The copy keeps each handler alive while it runs. Listeners added during the delivery miss
    // this event.
    for (const auto& subscription : _subscribers) {
        if (subscription->type == type)
            due.append(subscription);
    }
    for (const auto& subscription : due) {
        if (subscription->source)
            subscription->handler(event);
    }
}

} // namespace mirelta
