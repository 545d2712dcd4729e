#pragma once
// The editor's boxes all carry the caption "Tramelle"; long commands show the hourglass.
#include <QApplication>
#include <QString>

#include "platform/messagebox.h"

namespace shell {

inline const QString kCaption = QStringLiteral("Tramelle");

inline void errorBox(QWidget* parent, const QString& text) {
    platform::error(kCaption, text, parent);
}
inline void informationBox(QWidget* parent, const QString& text) {
    platform::information(kCaption, text, parent);
}
inline void warningBox(QWidget* parent, const QString& text) {
    platform::warning(kCaption, text, parent);
}
inline platform::BoxAnswer askBox(QWidget* parent, platform::BoxKind kind, const QString& text,
                                  platform::BoxButtons buttons) {
    return platform::showBox(kind, kCaption, text, buttons, parent);
}

// The hourglass for as long as the guard lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace shell
