#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mirelta {

/// A type string, and the class of the events sent under it. An event class is a plain struct of
/// such constants and its payload. Delivery goes by the string alone.
template <class Event>
struct EventType {
    std::string_view name;
};

class EventDispatcher;
struct Subscription;

/// A set of listeners that is dropped as a whole, at the latest with its owner.
/// It holds one listener for each source and type: adding a second has no effect.
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { Clear(); }

    /// The handler takes the event, or nothing.
    template <class Event, class Handler>
    void On(EventDispatcher& source, EventType<Event> type, Handler handler)
    {
        Add(source, type.name, [handler = std::move(handler)](const std::any& sent) {
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else if (const auto* event = std::any_cast<const Event*>(&sent))
                handler(**event);
        });
    }

    template <class Event>
    void Off(const EventDispatcher& source, EventType<Event> type)
    {
        Remove(source, type.name);
    }

    void Clear();

private:
    void Add(EventDispatcher& source, std::string_view type,
             std::function<void(const std::any&)> handler);
    void Remove(const EventDispatcher& source, std::string_view type);

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// A source of synchronous events. A handler may add or remove listeners and destroy the source.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    template <class Event>
    void Dispatch(EventType<Event> type, const std::type_identity_t<Event>& event = {})
    {
        Deliver(type.name, &event);
    }

    /// Ends the object's part in the program without freeing it: it neither hears nor is heard.
    /// `Owned` calls it, so an override must bear being called twice.
    virtual void Destroy();

protected:
    /// What this object listens to for the whole of its life.
    Listeners _listeners;

private:
    friend class Listeners;

    void Deliver(std::string_view type, const std::any& event);

    std::vector<std::shared_ptr<Subscription>> _subscribers;
};

} // namespace mirelta
