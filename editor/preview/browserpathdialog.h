#pragma once
// "Chemin d'accès de Netscape Navigator": where the second external browser's executable is, typed,
// browsed for, or found by a search of a disk that the user can stop.
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace shell {
class Settings;
}

namespace preview {

class BrowserPathDialog : public QDialog {
    Q_OBJECT
public:
    // showHelp opens the help page of the preview.
    BrowserPathDialog(shell::Settings& settings, std::function<void()> showHelp, QWidget* parent = nullptr);

    QComboBox* driveList() const { return drives_; }
    QLineEdit* pathField() const { return path_; }
    bool searching() const { return searching_; }

    void done(int result) override;

private:
    void startSearch();
    void stopSearch();
    void browse();
    void confirm();
    void showSearching(bool shown);

    shell::Settings& settings_;
    std::function<void()> showHelp_;
    QComboBox* drives_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* searchText_ = nullptr;
    QProgressBar* animation_ = nullptr;
    QLineEdit* path_ = nullptr;
    bool searching_ = false;
    bool stopRequested_ = false;
};

}  // namespace preview
