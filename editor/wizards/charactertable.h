#pragma once
// The tool window "Caractères spéciaux": a grid of characters; double-clicking a cell (or pressing
// Enter on it) inserts its named entity at the caret.
#include <QObject>
#include <QTableWidget>

class QDockWidget;

namespace shell {
class EditorHost;
}

namespace wizards {

class SpecialCharactersGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SpecialCharactersGrid(QWidget* parent = nullptr);
    // The entity of the current cell ("&euro;").
    QString currentEntity() const;

signals:
    void entityChosen(const QString& entity);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class SpecialCharactersWindow : public QObject {
    Q_OBJECT
public:
    explicit SpecialCharactersWindow(shell::EditorHost& host);
    // Shows the window, or hides it when it is shown.
    void toggle();

private:
    void insert(const QString& entity);

    shell::EditorHost& host_;
    QDockWidget& dock_;
    SpecialCharactersGrid* grid_;
};

}  // namespace wizards
