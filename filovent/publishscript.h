#pragma once
// What Filovent asks of lftp, written as an lftp script that is handed to lftp on its standard
// input: the password never appears on a command line (where any user could read it) nor in a
// file. Every value that comes from the site list is quoted, and values that could end a command
// (line breaks and other control characters) are refused, so a site's name or folder can never
// add a command of its own.
#include <QString>
#include <QStringList>
#include <optional>

#include "site/sitetable.h"

namespace filovent {

enum class Mode {
    Whole,    // "entier": the whole site
    Changed,  // "mise_a_jour": only the files changed since they were last sent
};

// A value quoted for an lftp command line; nothing when it holds a control character.
std::optional<QString> lftpQuoted(const QString& value);

// The server's address as lftp opens it: "ftp://host" for a bare host name, or the address as
// given when it starts with "ftp://", "ftps://" or "sftp://". Nothing for any other scheme.
std::optional<QString> serverAddress(const QString& server);

struct Script {
    QString text;   // the lftp commands, one a line
    QString error;  // in French, when no script could be made
};

// The publishing script for site: log in, then send its local folder to its remote folder.
Script publishScript(const site::Site& site, const QString& password, Mode mode);

// The script of one command of the remote folder window, after logging in: commands are lftp's
// own ("cls", "put", "get", "rm", "mv"...), each argument quoted here.
Script sessionScript(const site::Site& site, const QString& password, const QString& command,
                     const QStringList& arguments);

// What a line lftp writes tells the user, in French; empty for lines of no interest.
QString progressText(const QString& lftpLine);

}  // namespace filovent
