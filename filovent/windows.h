#pragma once
// The windows of Filovent: the publishing window, which sends the site and shows its progress
// and errors in French, and the remote folder window, which lists the remote files with upload,
// download, delete and rename. Each runs lftp with a script on its standard input.
#include <QWidget>

#include "publishscript.h"

namespace filovent {

// closeAtEnd: the program ends once the work is done, with 0 when it succeeded.
QWidget* publishWindow(const site::Site& site, const QString& password, Mode mode, bool closeAtEnd);
QWidget* remoteWindow(const site::Site& site, const QString& password);

}  // namespace filovent
