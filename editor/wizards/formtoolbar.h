#pragma once
// The form command ("&Formulaires...") and its floating tool bar "Création de formulaires",
// whose buttons insert one form control each at the caret. The control counters live as long
// as the program run and restart each time the command runs.
#include <QObject>
#include <QWidget>

#include "formmarkup.h"

class QDockWidget;

namespace shell {
class EditorHost;
}

namespace wizards {

// The tool bar's buttons, in the order of FormControl, then "Aide".
class FormToolBar : public QWidget {
    Q_OBJECT
public:
    explicit FormToolBar(QWidget* parent = nullptr);

signals:
    void controlRequested(FormControl control);
    void helpRequested();
};

class FormCommand : public QObject {
    Q_OBJECT
public:
    explicit FormCommand(shell::EditorHost& host);

    void run();
    void insertControl(FormControl control);

private:
    void placeToolBar();
    void showToolBar();
    // TForm18; once confirmed, the form goes in at the caret and the tool bar shows.
    void createForm();
    void continueForm(const QString& text);

    shell::EditorHost& host_;
    QDockWidget& dock_;
    FormControlCounters counters_;
};

}  // namespace wizards
