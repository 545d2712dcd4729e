#pragma once
// The find ("Recherche de texte") and replace ("Remplacement de texte") dialogs. They only gather
// what to look for; the window runs the search once the dialog has closed.
#include <QDialog>

class QComboBox;
class QCheckBox;
class QRadioButton;
class QPushButton;

namespace shell {

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    enum Action { Closed, Find, ReplaceAll };
    enum class Kind { Find, Replace };

    explicit SearchDialog(Kind kind, QWidget* parent = nullptr);

    Action action() const { return action_; }
    QString searchText() const;
    QString replacement() const;
    int options() const;  // SearchOption flags
    bool wholeScope() const;

private:
    void finish(Action action);
    void updateButtons();

    Kind kind_;
    Action action_ = Closed;
    QComboBox* search_;
    QComboBox* replace_ = nullptr;
    QCheckBox* matchCase_;
    QCheckBox* wholeWords_;
    QCheckBox* regularExpression_;
    QRadioButton* fromCursor_;
    QRadioButton* wholeScope_;
    QPushButton* ok_;
    QPushButton* replaceAll_ = nullptr;
};

}  // namespace shell
