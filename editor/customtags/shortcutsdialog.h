#pragma once
// The dialog "Raccourcis": the six texts that F4 to F9 insert in the page, kept in section
// "raccourcis" of tramelle.cfg.
#include <QDialog>

class QLineEdit;

namespace shell {
class Settings;
}

namespace customtags {

class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    // Fills the fields from settings; confirming writes them back when the file is writable.
    explicit ShortcutsDialog(shell::Settings& settings, QWidget* parent = nullptr);

private:
    void confirm();

    shell::Settings& settings_;
    QLineEdit* fields_[6];
};

}  // namespace customtags
