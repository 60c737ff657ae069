#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace mirelta {

/// The app's secrets, by name. Requests are carried out in order. An answer comes in a later turn
/// of the event loop, and only while `receiver` lives; from a locked store it may never come.
class SecureStore {
public:
    enum class Outcome {
        Done,
        Missing,     ///< The store is open and has no such entry.
        Unavailable, ///< It is locked, absent or broken.
    };
    using ReadHandler = std::function<void(Outcome, const QString& secret)>;

    virtual ~SecureStore() = default;

    virtual void Read(const QString& name, QObject& receiver, ReadHandler answer) = 0;
    virtual void Write(const QString& name, const QString& secret, QObject& receiver,
                       std::function<void()> failed) = 0;
    virtual void Remove(const QString& name) = 0;
};

/// The desktop's keyring. Without one, nothing is stored anywhere.
class KeychainStore : public SecureStore {
public:
    void Read(const QString& name, QObject& receiver, ReadHandler answer) override;
    void Write(const QString& name, const QString& secret, QObject& receiver,
               std::function<void()> failed) override;
    void Remove(const QString& name) override;
};

} // namespace mirelta
