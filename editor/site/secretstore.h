#pragma once
// The publishing passwords in the desktop's secret store (the Secret Service of the session, through
// QtKeychain), under the service "Tramelle" and a key of the site ("cle" in sites.dat). Both the
// editor and the FTP client read them here; neither ever writes a password to a file.
//
// The calls wait for the store's answer (a few milliseconds; user input waits meanwhile).
#include <QString>

namespace site {

enum class SecretStatus {
    Ok,
    NotFound,  // the store works but holds nothing under that key
    NoStore,   // no secret service in this session, or it refused
};

struct SecretRead {
    SecretStatus status = SecretStatus::NoStore;
    QString password;
};

inline const QString kSecretService = QStringLiteral("Tramelle");

// A new key for a site that gets its first password.
QString newSecretKey();

SecretRead readSecret(const QString& key);
SecretStatus writeSecret(const QString& key, const QString& password);
SecretStatus removeSecret(const QString& key);

// The passwords as the editor keeps them: in the store, or, when there is no store, in memory for
// this run only (the caller tells the user so).
class SitePasswords {
public:
    // Empty when nothing is known for key.
    static QString read(const QString& key);
    // Ok when stored; NoStore when it is kept for this run only. An empty password removes it.
    static SecretStatus write(const QString& key, const QString& password);
    static void remove(const QString& key);
};

// Moves the passwords an old "sites.dat" holds in clear into the store and rewrites the file
// without them. When the store cannot take them all nothing is written and the file keeps them
// until a start that has a store, so no password is lost. Returns whether the file changed.
bool movePasswordsToStore(const QString& sitesFile);

}  // namespace site
