/*
 * Keeps a login between runs by pairing a file that holds the user name with a password entry in
 * the secure store. Load reads the file first and then asks the store, Save writes in the same
 * order, and Delete removes both halves and drops a pending load.
 */
#include "sharing/quote_credentials.h"

#include "platform/core/byte_stream.h"

namespace mirelta {

bool SavedCredentials::Load(const Handler& loaded)
{
    if (!_storage.Exists(SAVED_CREDENTIALS))
        return false;

    ByteReader file(_storage.Read(SAVED_CREDENTIALS).value_or(QByteArray()));
    QString username;
    QString clearPassword; // only in the files of earlier versions
    // A file that still holds a password is rewritten without it before the login is handed on. If
    // that fails, the whole login is deleted.
    if (!file(username, clearPassword) || (!clearPassword.isEmpty() && !WriteName(username))) {
        Delete();
        return false;
    }

    _reading = std::make_unique<QObject>();
    if (!clearPassword.isEmpty()) {
        _secrets.Write(PASSWORD_ENTRY, clearPassword, *_reading, [] {});
        loaded(username, clearPassword);
        return true;
    }
    _secrets.Read(PASSWORD_ENTRY, *_reading,
                  [this, username, loaded](SecureStore::Outcome outcome, const QString& password) {
                      if (outcome == SecureStore::Outcome::Done)
                          loaded(username, password);
                      else if (outcome == SecureStore::Outcome::Missing)
                          Delete();
                  });
    return true;
}

void SavedCredentials::Save(const QString& username, const QString& password)
{
    // Without its name a password is of no use, so the earlier login goes too.
    if (!WriteName(username))
        return Delete();
    _writing = std::make_unique<QObject>();
    _secrets.Write(PASSWORD_ENTRY, password, *_writing, [this] { Delete(); });
}

void SavedCredentials::Delete()
{
    AbandonLoad();
    _storage.Remove(SAVED_CREDENTIALS);
    _secrets.Remove(PASSWORD_ENTRY);
}

bool SavedCredentials::WriteName(const QString& username)
{
    ByteWriter file;
    return file(username, QString()) && _storage.Write(SAVED_CREDENTIALS, file.Bytes());
}

} // namespace mirelta
