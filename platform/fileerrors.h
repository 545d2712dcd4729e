#pragma once
// Why a file could not be read or written, as a French sentence for the user. Both the system's
// error number (errno) and Qt's kind of file failure are understood; the system's own texts
// (strerror, QFileDevice::errorString) are English and never reach the user.
#include <QFileDevice>
#include <QString>

namespace platform {

// The sentence for a system error number, or an empty text for 0 and for a number this mapping
// does not know.
QString systemErrorText(int systemError);

// The sentence for a failed file operation: the system error when it says more, else the kind of
// failure Qt reports. Never empty unless both say there was no error.
QString fileErrorText(QFileDevice::FileError error, int systemError = 0);

}  // namespace platform
