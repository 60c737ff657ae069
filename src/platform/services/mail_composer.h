#pragma once

#include "platform/core/storage.h"

#include <functional>

namespace mirelta {

/// Without recipients: the user adds them.
struct Email {
    QString subject;
    QString htmlBody;
};

/// Hands an e-mail to the user to finish and send. The app learns nothing of the outcome.
class MailComposer {
public:
    using Failure = std::function<void(const QString& reason)>;

    virtual ~MailComposer() = default;

    /// `failed` may be called at once or at any later time.
    virtual void Compose(const Email& email, Failure failed) = 0;
};

/// A `mailto:` address cannot carry HTML, so this writes a standard draft into private storage, in
/// place of the one before, and opens it with the desktop's handler for such files.
class DesktopMailComposer : public MailComposer {
public:
    explicit DesktopMailComposer(PrivateStorage storage) : _storage(std::move(storage)) {}

    void Compose(const Email& email, Failure failed) override;

private:
    virtual void Open(const QString& path, std::function<void()> failed);

    PrivateStorage _storage;
};

} // namespace mirelta
