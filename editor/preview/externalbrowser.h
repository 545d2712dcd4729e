#pragma once
// The two external browsers of the "Options" menu: "Microsoft &Explorer" stands for the desktop's
// default browser, "Nestca&pe Navigator" for the browser executable named in tramelle.cfg, started
// with the address as its one argument. They show the page being edited (external preview) and
// the addresses of the help menu and the site tools.
#include <QString>

namespace shell {
class EditorHost;
}

namespace preview {

// The desktop's default browser shows the address (a local path or an address with a scheme).
void openInDefaultBrowser(const QString& address);
// Starts the executable with the address as its only argument, without a shell and without
// waiting. False when it cannot be started.
bool openInBrowserProgram(const QString& executable, const QString& address);

class ExternalBrowsers {
public:
    explicit ExternalBrowsers(shell::EditorHost& host) : host_(host) {}

    // "&Aperçu avec navigateur externe...": the page being edited, through the temporary page
    // file beside it so that its relative links and pictures resolve.
    void previewExternally();
    // Shows an address in the chosen external browser.
    void openAddressExternally(const QString& address);
    // The browser path dialog; true when it was confirmed, with the path it ended with.
    bool askBrowserPath(QString* chosenPath = nullptr);

private:
    bool explorerChosen() const;
    // The second browser's executable, asking for it when the stored one names no file; empty
    // when the user cancelled.
    QString browserProgram();

    shell::EditorHost& host_;
};

}  // namespace preview
