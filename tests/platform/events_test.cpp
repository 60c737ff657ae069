#include "platform/core/owned.h"
#include "support/environment.h"

namespace mirelta::test {
namespace {

struct NameEvent {
    static constexpr EventType<NameEvent> SENT{"sent"};
    QString name;
};

struct OtherEvent {
    static constexpr EventType<OtherEvent> SENT{"sent"};
};

TEST(Events, AListenerRegistersOnceAndGoesWithItsOwner)
{
    EventDispatcher source;
    QStringList heard;
    {
        Listeners listeners;
        for (int time = 0; time < 2; ++time)
            listeners.On(source, NameEvent::SENT,
                         [&](const NameEvent& event) { heard << event.name; });
        source.Dispatch(NameEvent::SENT, {"first"});
    }
    source.Dispatch(NameEvent::SENT, {"second"});
    EXPECT_EQ(heard, QStringList{"first"});
}

TEST(Events, DeliveryGoesByTheTypeString)
{
    EventDispatcher source;
    Listeners listeners;
    int heard = 0;
    listeners.On(source, NameEvent::SENT, [&] { ++heard; });
    source.Dispatch(OtherEvent::SENT);
    EXPECT_EQ(heard, 1);
}

TEST(Events, ChangesDuringADispatchDoNotReachIt)
{
    EventDispatcher source;
    Listeners first;
    Listeners removed;
    Listeners added;
    first.On(source, OtherEvent::SENT, [&] {
        removed.Off(source, OtherEvent::SENT);
        added.On(source, OtherEvent::SENT, [] { ADD_FAILURE(); });
    });
    removed.On(source, OtherEvent::SENT, [] { ADD_FAILURE(); });
    source.Dispatch(OtherEvent::SENT);
}

TEST(Events, AHandlerMayDropItsSenderWhichIsFreedInALaterTurn)
{
    struct Sender : EventDispatcher {
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    auto sender = MakeOwned<Sender>();
    const std::weak_ptr<int> life = sender->life;
    Listeners first;
    Listeners second;
    first.On(*sender, OtherEvent::SENT, [&] { sender.reset(); });
    second.On(*sender, OtherEvent::SENT, [] { ADD_FAILURE(); });

    sender->Dispatch(OtherEvent::SENT);
    EXPECT_FALSE(life.expired());
    EXPECT_TRUE(WaitUntil([&] { return life.expired(); }));
}

} // namespace
} // namespace mirelta::test
