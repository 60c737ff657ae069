/*
 * Keeps secrets in a map and answers through the event loop, so that a caller never gets its
 * answer within its own call. Answers pass through `Later` into a queue, which is emptied at once
 * or, after `Hold`, at the next `Release`.
 */
#pragma once

#include "platform/services/secure_store.h"

#include <QMap>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace mirelta::test {

class MemorySecureStore : public SecureStore {
public:
    QMap<QString, QString> entries;
    /// Otherwise it is locked or absent.
    bool available = true;

    /// No answer is given until `Release`.
    void Hold() { _holding = true; }
    void Release()
    {
        _holding = false;
        for (const auto& answer : std::exchange(_held, {}))
            answer();
    }

    void Read(const QString& name, QObject& receiver, ReadHandler answer) override
    {
        // The outcome is settled at the time of the call, so a write made while the answer is held
        // does not change it.
        const Outcome found = entries.contains(name) ? Outcome::Done : Outcome::Missing;
        Later(receiver, std::bind_front(answer, available ? found : Outcome::Unavailable,
                                        available ? entries.value(name) : QString()));
    }

    // Only a failure is answered; a write that succeeds calls nothing back.
    void Write(const QString& name, const QString& secret, QObject& receiver,
               std::function<void()> failed) override
    {
        if (available)
            entries[name] = secret;
        else
            Later(receiver, failed);
    }

    void Remove(const QString& name) override
    {
        if (available)
            entries.remove(name);
    }

private:
    void Later(QObject& receiver, const std::function<void()>& answer)
    {
        // The receiver may be destroyed while its answer is held. As the timer's context, it also
        // cancels an answer that is already on its way.
        _held.emplace_back([alive = QPointer(&receiver), answer] {
            if (alive)
                QTimer::singleShot(0, alive.data(), answer);
        });
        if (!_holding)
            Release();
    }

    bool _holding = false;
    std::vector<std::function<void()>> _held;
};

} // namespace mirelta::test
