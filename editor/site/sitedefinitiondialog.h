#pragma once
// The site definition dialog TForm26 ("Définition du site en cours de construction"): the list of
// sites, each with its local folder and its publishing server, and the choice of the current site.
// "&OK" writes "sites.dat" and section "WEB" of tramelle.cfg; the passwords go to the secret store.
#include <vector>

#include "shell/wizardrun.h"
#include "sitetable.h"

class QGroupBox;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {
class Settings;
}

class QFormLayout;

namespace site {

class SiteDefinitionDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // connectionShown: the publishing fields are shown only when the FTP client is installed.
    SiteDefinitionDialog(shell::Settings& settings, bool connectionShown, QWidget* parent = nullptr);

    // "Nouveau site &Web...": a new site is added 100 ms after the dialog shows.
    void addSiteWhenShown() { addSiteWhenShown_ = true; }

    const std::vector<Site>& sites() const { return sites_; }

signals:
    // After "&OK", when the chosen folder exists: it is now the current site's folder.
    void siteFolderChosen(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the dialog knows of a site's password: read from the store when the site is first
    // selected, written back at "&OK" only when it was changed.
    struct PasswordState {
        bool read = false;
        QString original;
    };

    QWidget* buildSitesTab();
    QLineEdit* addField(QFormLayout* form, const char* name, const QString& label);
    void loadTable();
    QTreeWidgetItem* addEntry(const Site& s);
    int selectedIndex() const;
    void onSelectionChanged();
    void fillFields(const Site& s);
    void applyEnablingRule();
    void copyFieldToSite(QLineEdit* field);
    void browse();
    void addSite();
    void deleteSite();
    void confirm();
    // Stores the changed passwords; the names of the sites whose password is kept for this run only.
    QStringList storeChangedPasswords();

    shell::Settings& settings_;
    std::vector<Site> sites_;
    std::vector<PasswordState> passwords_;
    QStringList keysAtLoad_;
    bool addSiteWhenShown_ = false;

    QTreeWidget* list_;
    QToolButton* newButton_;
    QToolButton* deleteButton_;
    QToolButton* browseButton_;
    QGroupBox* localGroup_;
    QGroupBox* connectionGroup_;
    QLineEdit* name_;
    QLineEdit* folder_;
    QLineEdit* server_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* remoteFolder_;
};

}  // namespace site
