#pragma once
// The dialogs of the JavaScript components: the assistant TForm48 that lists the components of the
// folder and inserts one, the management dialog TForm43 that creates, edits and deletes their
// files, and the component dialog TForm25 that edits one file.
#include <vector>

#include "javascript.h"
#include "shell/wizardrun.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace components {

// The component dialog: "&OK" writes the component file into folder and closes the dialog.
class ComponentDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    enum class Mode { Create, Edit };
    ComponentDialog(const QString& folder, Mode mode, const ComponentFields& fields, const QString& fileName,
                    QWidget* parent = nullptr);
    ComponentFields fields() const;
    QString fileName() const;

private:
    void confirm();
    QString folder_;
    Mode mode_;
    QLineEdit* name_;
    QLineEdit* fileName_;
    QPlainTextEdit* description_;
    QPlainTextEdit* headCode_;
    QLineEdit* bodyAttribute_;
    QPlainTextEdit* bodyCode_;
};

// The management dialog: the components of folder, each change written at once.
class ComponentManager : public shell::WizardDialog {
    Q_OBJECT
public:
    explicit ComponentManager(const QString& folder, QWidget* parent = nullptr);

private:
    void reload();
    void create();
    void edit();
    void remove();
    void runComponentDialog(ComponentDialog& dialog);
    QString folder_;
    std::vector<Component> components_;
    QListWidget* list_;
    QPushButton* edit_;
    QPushButton* remove_;
};

// The assistant: the components of folder; "&Insérer dans la page" closes it with the current one.
class JavascriptAssistant : public shell::WizardDialog {
    Q_OBJECT
public:
    explicit JavascriptAssistant(const QString& folder, QWidget* parent = nullptr);
    // The component to insert, when the dialog was confirmed with one.
    const Component* chosen() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload();
    void showCurrent();
    QString folder_;
    std::vector<Component> components_;
    QListWidget* list_;
    QLabel* name_;
    QLabel* description_;
    int chosen_ = -1;
    bool loaded_ = false;
};

// Shows "Composant Javascript incorrect..." once for every file of folder that could not be read.
void reportFaultyComponents(QWidget* parent, const QStringList& faulty);

}  // namespace components
