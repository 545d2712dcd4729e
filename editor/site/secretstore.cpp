/*
 * Wraps the blocking QtKeychain jobs so that each read, write or removal returns only once the
 * store has answered, and turns every job error into one of three statuses. SitePasswords sets a
 * map held for this run in front of the store: read looks in the map first, write puts a password
 * there only when the store refuses it, and remove clears both places. movePasswordsToStore uses
 * the sites-table helpers to take clear passwords out of the sites file, stores them under their
 * site keys, and rewrites the file only after every store write has succeeded.
 */
#include "secretstore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QHash>
#include <QUuid>

#include "platform/atomicfile.h"
#include "sitetable.h"

namespace site {

namespace {

// Runs a job of the store and waits for its end; user input waits meanwhile, so that no other
// command can start in the middle of one.
void runAndWait(QKeychain::Job& job) {
    // The jobs live on the caller's stack, so they must not delete themselves when they finish.
    job.setAutoDelete(false);
    QEventLoop loop;
    // Connected before start so that the finished signal cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Any error other than a missing entry counts as NoStore, so callers can only tell "found",
// "absent" and "store unusable" apart.
SecretStatus statusOf(const QKeychain::Job& job) {
    switch (job.error()) {
        case QKeychain::NoError:
            return SecretStatus::Ok;
        case QKeychain::EntryNotFound:
            return SecretStatus::NotFound;
        default:
            // The reason (never the secret) goes to the log, for a keyring that fails to answer.
            qWarning("secret store: %s", qPrintable(job.errorString()));
            return SecretStatus::NoStore;
    }
}

// Passwords that the store could not take, kept for this run only.
QHash<QString, QString>& sessionPasswords() {
    // Created on first use and kept until the program ends; nothing here writes it to disk.
    static QHash<QString, QString> passwords;
    return passwords;
}

}  // namespace

QString newSecretKey() {
    // Gives "site-" followed by a braceless UUID, so each site gets its own key.
    return QStringLiteral("site-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

SecretRead readSecret(const QString& key) {
    QKeychain::ReadPasswordJob job(kSecretService);
    job.setKey(key);
    runAndWait(job);
    SecretRead read;
    read.status = statusOf(job);
    // The password stays empty for NotFound and NoStore.
    if (read.status == SecretStatus::Ok)
        read.password = job.textData();
    return read;
}

SecretStatus writeSecret(const QString& key, const QString& password) {
    QKeychain::WritePasswordJob job(kSecretService);
    job.setKey(key);
    job.setTextData(password);
    runAndWait(job);
    return statusOf(job);
}

SecretStatus removeSecret(const QString& key) {
    QKeychain::DeletePasswordJob job(kSecretService);
    job.setKey(key);
    runAndWait(job);
    return statusOf(job);
}

QString SitePasswords::read(const QString& key) {
    // With an empty key the store is never asked.
    if (key.isEmpty())
        return QString();
    // A password kept for this run wins over whatever the store holds under the same key.
    if (const auto kept = sessionPasswords().constFind(key); kept != sessionPasswords().cend())
        return *kept;
    return readSecret(key).password;
}

SecretStatus SitePasswords::write(const QString& key, const QString& password) {
    if (password.isEmpty()) {
        remove(key);
        return SecretStatus::Ok;
    }
    const SecretStatus status = writeSecret(key, password);
    // Once the store holds the password, the copy kept for this run is dropped so that later reads
    // go to the store.
    if (status == SecretStatus::Ok) {
        sessionPasswords().remove(key);
        return SecretStatus::Ok;
    }
    // Any status other than Ok is reported as NoStore, and the password stays readable until the
    // program ends.
    sessionPasswords().insert(key, password);
    return SecretStatus::NoStore;
}

void SitePasswords::remove(const QString& key) {
    sessionPasswords().remove(key);
    // The answer of the store is ignored, so a key with nothing stored behind it is still removed
    // without complaint.
    removeSecret(key);
}

bool movePasswordsToStore(const QString& sitesFile) {
    const QString text = readSitesText(sitesFile);
    std::vector<PasswordInFile> found = passwordsInFile(text);
    if (found.empty())
        return false;
    for (PasswordInFile& p : found) {
        // A site that has no key yet gets a new one, which the rewritten file then records.
        if (p.secretKey.isEmpty())
            p.secretKey = newSecretKey();
        // Stops at the first refused write, before the file is touched: passwords stored before it
        // stay in the store, and the file still holds all of them.
        if (writeSecret(p.secretKey, p.password) != SecretStatus::Ok)
            return false;
    }
    return platform::writeFileAtomically(sitesFile, textWithPasswordsMoved(text, found).toUtf8());
}

}  // namespace site
