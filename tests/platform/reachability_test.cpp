#include "platform/services/reachability.h"
#include "support/environment.h"
#include "support/http_server.h"

#include <QGuiApplication>

namespace mirelta::test {
namespace {

using namespace std::chrono_literals;

TEST(Reachability, ReportsTheFirstResultAndEveryChange)
{
    HttpServer server;
    int status = HttpServer::Answer::SILENCE;
    server.answer = [&](const auto&) { return HttpServer::Answer{status}; };
    const auto monitor = HttpReachability({.timeout = 1s, .retry = 10ms}).Watch(server.Address());
    Listeners listeners;
    QList<bool> reports;
    listeners.On(*monitor, ReachabilityEvent::STATUS,
                 [&](const ReachabilityEvent& event) { reports << event.available; });

    ASSERT_TRUE(WaitUntil([&] { return !reports.isEmpty(); }));
    status = 503;
    ASSERT_TRUE(WaitUntil([&] { return server.requests.size() > 3; }));
    status = 200;
    ASSERT_TRUE(WaitUntil([&] { return reports.size() == 2; }));

    status = HttpServer::Answer::DROP;
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(WaitUntil([&] { return reports.size() == 3; }));
    EXPECT_EQ(reports, (QList{false, true, false}));
}

} // namespace
} // namespace mirelta::test
