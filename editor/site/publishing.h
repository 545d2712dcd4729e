#pragma once
// Publishing and referencing are handed to programs of their own: the FTP client, found through
// the registry value "chemin" of "software\vaudrel\Filovent", and the referencing program
// "tramelle-ref" beside the editor. The editor only finds them, offers their commands and starts
// them without waiting.
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

namespace shell {
class EditorHost;
}

namespace site {

inline const QString kFtpClientKey = QStringLiteral("software\\vaudrel\\Filovent");
inline const QString kFtpClientValue = QStringLiteral("chemin");

// The folder of the editor's own programs: $TRAMELLE_SITE_PROGRAMS when set (tests), else the
// folder of the running executable. Ends with "/".
QString siteProgramsFolder();
// The FTP client shipped with the editor, and the referencing program.
QString shippedFtpClient();
QString referencingProgram();

// What "chemin" names (empty when missing), and whether that file exists.
QString ftpClientPath();
bool ftpClientInstalled();
// At the first start, "chemin" is written when it is missing and the shipped client is there.
void registerShippedFtpClient();

// The FTP menu and the referencing entry of the editor's window.
class Publishing : public QObject {
    Q_OBJECT
public:
    explicit Publishing(shell::EditorHost& host);

    // Decided once, when the window is made.
    bool clientInstalled() const { return clientInstalled_; }
    QMenu* ftpMenu() const { return ftpMenu_; }

    // Starts the program "chemin" names now with arguments, without waiting; a client removed
    // since the start fails silently.
    static void startFtpClient(const QStringList& arguments);
    // "&Référencement aux moteurs de recherche...": a program removed since the menu opened
    // fails silently.
    static void startReferencing();

private:
    void buildFtpMenu();
    // Each time "&Site WEB" opens: the referencing entry shows only while its program is there.
    void refreshReferencingEntry();

    shell::EditorHost& host_;
    bool clientInstalled_ = false;
    QMenu* ftpMenu_ = nullptr;
};

}  // namespace site
