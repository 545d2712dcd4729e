#pragma once
// What the editor leaves outside itself at every start: the shell verb for HTML files (registry
// values and the desktop entry that makes it work), the validator's two registry values; and the
// splash window shown while the main window is being built.
#include <QString>
#include <QWidget>

namespace shell {

inline const QString kShellVerbKey = QStringLiteral("htmlfile\\shell\\tramelle");
inline const QString kShellVerbCommandKey = QStringLiteral("htmlfile\\shell\\tramelle\\command");
inline const QString kShellVerbName = QStringLiteral("Editer avec Tramelle");
inline const QString kValidatorKey = QStringLiteral("software\\Vaudrel\\Tramelle\\VerificationHTML");

// $XDG_DATA_HOME/applications/tramelle.desktop (~/.local/share/applications when unset).
QString desktopEntryPath();
// The desktop entry's text for the editor at executablePath.
QString desktopEntryText(const QString& executablePath);
// Writes the two shell-verb values under the classes root and the desktop entry. Failures are
// silent, as for a registry key that cannot be opened.
void registerShellVerb(const QString& executablePath);
// "Language" = "1" and the configuration file of the program folder's "syntaxe/".
void writeValidatorValues();

// Starts program with arguments (no shell), waits without limit and returns its exit code, or
// -1 when it cannot be started or crashed.
int runAndWait(const QString& program, const QStringList& arguments);

// The borderless black window with the product picture and a caption line under it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();
};

// "&A propos...": the product picture, the maker's address, a scrolling credits line, "&OK".
void showAboutBox(QWidget* parent);

}  // namespace shell
