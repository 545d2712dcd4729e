#pragma once
// The HTML Configuration editor ("Verimot HTML Configuration Editor"): six tabs over the one
// CfgStore, with Close, Load Config, Save Config, Save Config As and Help.
#include <QDialog>
#include <vector>

#include "validator/dialogs/configwidgets.h"

class QTabWidget;

namespace validator::dialogs {

class ConfigPage;

class ConfigurationEditor : public QDialog {
    Q_OBJECT
public:
    enum Page {
        TagNamesPage = 0,
        AttributesPage,
        AttributeValuesPage,
        CategoriesPage,
        EntitiesPage,
        NotesPage
    };

    // startFolder: where a relative default configuration path is taken from (empty: the current
    // folder).
    ConfigurationEditor(CfgStore& store, Options& options, const QString& startFolder,
                        QWidget* parent = nullptr);

    void closeEditor();
    void loadConfig();
    void saveConfig();
    // Returns whether the configuration was saved.
    bool saveConfigAs();
    void help();

    // Escape and the window's own close button close the editor as Close does.
    void reject() override;

    // Once the editor has closed: a changed configuration that came from a file goes back to it.
    static void saveAfterClosing(CfgStore& store);

private:
    void pageChosen(int page);
    ConfigPage* shownPage() const;
    QString resolved(const QString& path) const;

    EditorContext context_;
    QString startFolder_;
    QTabWidget* tabs_ = nullptr;
    std::vector<ConfigPage*> pages_;
    int shownIndex_ = 0;
};

}  // namespace validator::dialogs
