#include "platform/services/secure_store.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace mirelta {

namespace {

constexpr const char* SERVICE = "Norvale Mirelta";

/// The job starts in a later turn of the event loop, and frees itself when it has finished.
template <class Job>
Job* Start(const QString& name)
{
    auto* job = new Job(SERVICE);
    job->setInsecureFallback(false);
    job->setKey(name);
    job->start();
    return job;
}

/// A keyring that the user declines to unlock says "not found" too, so ask which of the two it was.
void ExplainNotFound(QObject& receiver, const SecureStore::ReadHandler& answer)
{
    QDBusMessage question = QDBusMessage::createMethodCall(
        "org.freedesktop.secrets", "/org/freedesktop/secrets/aliases/default",
        "org.freedesktop.DBus.Properties", "Get");
    question << "org.freedesktop.Secret.Collection"
             << "Locked";
    question.setAutoStartService(false);
    auto* call =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(question), &receiver);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, &receiver, [call, answer] {
        const QDBusPendingReply<QVariant> reply = *call;
        call->setParent(nullptr); // the answer may destroy the receiver
        call->deleteLater();
        const bool locked = reply.isValid() && reply.value().toBool();
        answer(locked ? SecureStore::Outcome::Unavailable : SecureStore::Outcome::Missing, {});
    });
}

} // namespace

void KeychainStore::Read(const QString& name, QObject& receiver, ReadHandler answer)
{
    const auto* job = Start<QKeychain::ReadPasswordJob>(name);
    QObject::connect(job, &QKeychain::Job::finished, &receiver, [job, &receiver, answer] {
        if (job->error() == QKeychain::NoError)
            answer(Outcome::Done, job->textData());
        else if (job->error() == QKeychain::EntryNotFound)
            ExplainNotFound(receiver, answer);
        else
            answer(Outcome::Unavailable, {});
    });
}

void KeychainStore::Write(const QString& name, const QString& secret, QObject& receiver,
                          std::function<void()> failed)
{
    auto* job = Start<QKeychain::WritePasswordJob>(name);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, &receiver, [job, failed] {
        if (job->error() != QKeychain::NoError)
            failed();
    });
}

void KeychainStore::Remove(const QString& name)
{
    Start<QKeychain::DeletePasswordJob>(name);
}

} // namespace mirelta
