#pragma once

#include "platform/core/storage.h"
#include "platform/services/secure_store.h"

#include <memory>

namespace mirelta {

/// The login that is kept for the next start: the user name in a file, the password in the secure
/// store. Failures are silent.
class SavedCredentials {
public:
    static constexpr const char* SAVED_CREDENTIALS = "CPQCRED.dat";
    static constexpr const char* PASSWORD_ENTRY = "Quote service password";

    using Handler = std::function<void(const QString& username, const QString& password)>;

    SavedCredentials(PrivateStorage storage, SecureStore& secrets)
        : _storage(std::move(storage)), _secrets(secrets)
    {
    }

    /// True if the file was read. `loaded` is called when the password is at hand, which may be at
    /// once, later or never. A damaged file is deleted, and so is one without its password.
    bool Load(const Handler& loaded);
    /// A password that is still on its way is discarded.
    void AbandonLoad() { _reading.reset(); }
    void Save(const QString& username, const QString& password);
    void Delete();

private:
    bool WriteName(const QString& username);

    PrivateStorage _storage;
    SecureStore& _secrets;
    // The receivers of the store's answers. To drop one is to ignore its answer.
    std::unique_ptr<QObject> _reading;
    std::unique_ptr<QObject> _writing;
};

} // namespace mirelta
