#pragma once
// The two front ends of the HTML 4.0 reference: the hierarchical reference TForm42, a tree of the
// tags by category whose "&Insérer dans la page" puts the chosen tag around the page's selection,
// and the interactive reference, the tool window where a typed tag name gives its syntax.
#include <QWidget>
#include <functional>

#include "shell/wizardrun.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace components {

class HierarchicalReferenceDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // insert: replaces the page's selection with what the dialog builds from it (the dialog stays
    // open); given the selected text, it returns nothing.
    HierarchicalReferenceDialog(std::function<QString()> selectedText,
                                std::function<void(const QString&)> replaceSelection,
                                QWidget* parent = nullptr);

    QString syntax() const;
    QString description() const;
    // Selects the node that reads text (a category or a tag); false when there is none.
    bool selectNode(const QString& text);

private:
    void showNode(QTreeWidgetItem* item);
    void insert();

    std::function<QString()> selectedText_;
    std::function<void(const QString&)> replaceSelection_;
    QTreeWidget* tree_;
    QPlainTextEdit* syntax_;
    QLabel* description_;
};

// The content of the "Référence HTML interactive" tool window.
class InteractiveReference : public QWidget {
    Q_OBJECT
public:
    explicit InteractiveReference(QWidget* parent = nullptr);
    QLineEdit* input() const { return input_; }
    QString syntax() const;
    QString description() const;

signals:
    // The insert button: the syntax as shown goes in place of the page's selection.
    void insertRequested(const QString& syntax);

private:
    void lookUp();
    QLineEdit* input_;
    QPlainTextEdit* syntax_;
    QLabel* description_;
};

}  // namespace components
