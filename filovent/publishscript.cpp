/*
 * Turns a site entry and its password into lftp script text, and reads lftp's output back into
 * French messages. Every value placed in a script passes through lftpQuoted, which refuses control
 * characters. loginLines opens each script, and publishScript or sessionScript append the work. A
 * failure at any step leaves Script::text empty and fills Script::error instead.
 */
#include "publishscript.h"

namespace filovent {

namespace {

// Control characters are the C0 range below 0x20 and DEL (0x7f); a line break among them would
// start a new lftp command.
bool hasControl(const QString& value) {
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// Logging in; the settings keep lftp from waiting on a server that does not answer, and from
// accepting a certificate or host key that cannot be checked.
std::optional<QString> loginLines(const site::Site& site, const QString& password, QString* error) {
    const std::optional<QString> address = serverAddress(site.server);
    if (!address) {
        *error = QStringLiteral("L'adresse du serveur « %1 » n'est pas reconnue : indiquez un nom de serveur, ou une "
                                "adresse commençant par ftp://, ftps:// ou sftp://.")
                     .arg(site.server);
        return std::nullopt;
    }
    const auto host = lftpQuoted(*address);
    const auto user = lftpQuoted(site.user.isEmpty() ? QStringLiteral("anonymous") : site.user);
    const auto pass = lftpQuoted(password);
    // Any value refused by lftpQuoted stops the script before any line is written, so no partial
    // login is produced.
    if (!host || !user || !pass) {
        *error = QStringLiteral("Les paramètres de connexion du site « %1 » contiennent des caractères interdits.")
                     .arg(site.name);
        return std::nullopt;
    }
    QString lines;
    lines += QStringLiteral("set cmd:fail-exit yes\n");
    lines += QStringLiteral("set net:max-retries 2\n");
    lines += QStringLiteral("set net:timeout 20\n");
    lines += QStringLiteral("set net:reconnect-interval-base 2\n");
    lines += QStringLiteral("set ssl:verify-certificate yes\n");
    lines += QStringLiteral("set sftp:auto-confirm no\n");
    lines += QStringLiteral("open %1\n").arg(*host);
    lines += QStringLiteral("user %1 %2\n").arg(*user, *pass);
    return lines;
}

}  // namespace

std::optional<QString> lftpQuoted(const QString& value) {
    if (hasControl(value))
        return std::nullopt;
    QString quoted = value;
    quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + quoted + u'"';
}

std::optional<QString> serverAddress(const QString& server) {
    const QString s = server.trimmed();
    if (s.isEmpty() || hasControl(s))
        return std::nullopt;
    if (!s.contains(QLatin1String("://")))
        return s.contains(u'/') || s.contains(u' ') ? std::nullopt : std::optional<QString>(QStringLiteral("ftp://") + s);
    for (const char* scheme : {"ftp://", "ftps://", "sftp://"})
        if (s.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return s;
    return std::nullopt;
}

Script publishScript(const site::Site& site, const QString& password, Mode mode) {
    Script script;
    const std::optional<QString> login = loginLines(site, password, &script.error);
    if (!login)
        return script;
    const auto local = lftpQuoted(site.folder);
    // An empty remote folder mirrors into ".", the folder the login lands in.
    const auto remote = lftpQuoted(site.remoteFolder.isEmpty() ? QStringLiteral(".") : site.remoteFolder);
    if (!local || !remote) {
        script.error = QStringLiteral("Les dossiers du site « %1 » contiennent des caractères interdits.").arg(site.name);
        return script;
    }
    // --only-newer --ignore-size: a file is sent again only when it changed here since it was last
    // sent (it is then newer than its copy on the server), whatever happened to that copy.
    script.text = *login + QStringLiteral("mirror --reverse --verbose=1 --no-perms %1%2 %3\n")
                               .arg(mode == Mode::Changed ? QStringLiteral("--only-newer --ignore-size ") : QString(), *local, *remote);
    return script;
}

Script sessionScript(const site::Site& site, const QString& password, const QString& command,
                     const QStringList& arguments) {
    Script script;
    const std::optional<QString> login = loginLines(site, password, &script.error);
    if (!login)
        return script;
    // The command is written as given, options included, and only the arguments are quoted; an
    // argument containing a control character aborts the whole script.
    QString line = command;
    for (const QString& argument : arguments) {
        const auto quoted = lftpQuoted(argument);
        if (!quoted) {
            script.error = QStringLiteral("Le nom « %1 » contient des caractères interdits.").arg(argument);
            return script;
        }
        line += u' ' + *quoted;
    }
    QString cd;
    // Without a remote folder no cd is written, so the command works in the login folder.
    if (!site.remoteFolder.isEmpty())
        if (const auto folder = lftpQuoted(site.remoteFolder))
            cd = QStringLiteral("cd %1\n").arg(*folder);
    script.text = *login + cd + line + u'\n';
    return script;
}

QString progressText(const QString& line) {
    // The name is taken between the first backtick and the last apostrophe, as in Transferring
    // file `a/b.html' giving a/b.html; without that pair the whole line is used.
    const auto quotedName = [&line]() {
        const qsizetype open = line.indexOf(u'`');
        const qsizetype close = line.lastIndexOf(u'\'');
        return open >= 0 && close > open ? line.mid(open + 1, close - open - 1) : line;
    };
    if (line.startsWith(QLatin1String("Transferring file")))
        return QStringLiteral("Envoi de %1").arg(quotedName());
    if (line.startsWith(QLatin1String("Making directory")))
        return QStringLiteral("Création du dossier %1").arg(quotedName());
    if (line.startsWith(QLatin1String("Removing old file")))
        return QStringLiteral("Suppression de %1").arg(quotedName());
    // The tests run in this order, so a login failure is reported as such even if the line also
    // matches a later pattern.
    if (line.contains(QLatin1String("Login failed")) || line.contains(QLatin1String("Login incorrect")))
        return QStringLiteral("Connexion refusée : le nom d'utilisateur ou le mot de passe est incorrect.");
    if (line.contains(QLatin1String("Fatal error")) || line.contains(QLatin1String("Connection refused")) ||
        line.contains(QLatin1String("Name or service not known")))
        return QStringLiteral("Le serveur ne peut pas être joint (%1).").arg(line.trimmed());
    if (line.contains(QLatin1String("Access failed")) || line.contains(QLatin1String("mirror:")))
        return QStringLiteral("Erreur du serveur : %1").arg(line.trimmed());
    // mid(6) drops the six characters of "Total:".
    if (line.startsWith(QLatin1String("Total:")))
        return QStringLiteral("Bilan : %1").arg(line.mid(6).trimmed());
    return QString();
}

}  // namespace filovent
