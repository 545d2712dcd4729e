/*
 * Runs a dialog for the path of an external browser's executable: the user picks a mounted volume
 * and starts a search, browses for the file, or types the path. The search runs synchronously on
 * the GUI thread inside startSearch; its callback processes pending events so that Stop, closing
 * the dialog and other clicks are still handled, and these communicate back through searching_ and
 * stopRequested_. Only confirm writes the path to the settings, so cancelling leaves the stored
 * value unchanged.
 */
#include "browserpathdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "browsersearch.h"
#include "platform/messagebox.h"
#include "shell/filedialogs.h"
#include "shell/settings.h"

namespace preview {

namespace {

const QString kCaption = QStringLiteral("Tramelle");

QPushButton* namedButton(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

BrowserPathDialog::BrowserPathDialog(shell::Settings& settings, std::function<void()> showHelp,
                                     QWidget* parent)
    : QDialog(parent), settings_(settings), showHelp_(std::move(showHelp)) {
    setObjectName(QStringLiteral("browserPathDialog"));
    setWindowTitle(QStringLiteral("Chemin d'accès de Netscape Navigator"));

    // Automatic search.
    drives_ = new QComboBox;
    drives_->setObjectName(QStringLiteral("driveList"));
    drives_->addItems(searchRoots());
    // No volume is selected at first, so a search cannot start until the user chooses one;
    // startSearch checks for this.
    drives_->setCurrentIndex(-1);
    auto* drivesLabel = new QLabel(QStringLiteral("Recherche sur :"));
    drivesLabel->setBuddy(drives_);
    start_ = namedButton(QStringLiteral("Lancer la recherche"), "startSearch");
    stop_ = namedButton(QStringLiteral("Stop"), "stopSearch");
    stop_->setEnabled(false);
    searchText_ = new QLabel(QStringLiteral("Recherche en cours, veuillez patienter..."));
    searchText_->setObjectName(QStringLiteral("searchText"));
    animation_ = new QProgressBar;
    animation_->setObjectName(QStringLiteral("searchAnimation"));
    animation_->setAccessibleName(QStringLiteral("Recherche en cours"));
    animation_->setTextVisible(false);
    animation_->setMaximumHeight(12);
    // The search text and the bar stay hidden until a search is running.
    showSearching(false);

    auto* automatic = new QGroupBox(QStringLiteral("Recherche automatique"));
    auto* driveRow = new QHBoxLayout;
    driveRow->addWidget(drivesLabel);
    driveRow->addWidget(drives_, 1);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(start_);
    searchRow->addWidget(stop_);
    searchRow->addStretch();
    auto* automaticLayout = new QVBoxLayout(automatic);
    automaticLayout->addLayout(driveRow);
    automaticLayout->addLayout(searchRow);
    automaticLayout->addWidget(searchText_);
    automaticLayout->addWidget(animation_);

    // Manual entry.
    path_ = new QLineEdit(settings_.read(shell::keys::kNetscapePath));
    // The field starts with the stored path, so OK without any edit writes the same value back.
    path_->setObjectName(QStringLiteral("browserPath"));
    auto* pathLabel = new QLabel(QStringLiteral("Chemin d'accès de Netscape Navigator :"));
    pathLabel->setBuddy(path_);
    auto* browseButton = new QToolButton;
    browseButton->setObjectName(QStringLiteral("browseBrowser"));
    browseButton->setText(QStringLiteral("..."));
    browseButton->setAccessibleName(QStringLiteral("Parcourir"));
    auto* manual = new QGroupBox(QStringLiteral("Recherche manuelle"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(browseButton);
    auto* manualLayout = new QVBoxLayout(manual);
    manualLayout->addWidget(pathLabel);
    manualLayout->addLayout(pathRow);

    auto* ok = namedButton(QStringLiteral("&OK"), "okButton");
    ok->setDefault(true);
    auto* cancel = namedButton(QStringLiteral("A&nnuler"), "cancelButton");
    auto* help = namedButton(QStringLiteral("&Aide"), "helpButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(automatic);
    layout->addWidget(manual);
    layout->addLayout(buttons);

    connect(start_, &QPushButton::clicked, this, &BrowserPathDialog::startSearch);
    connect(stop_, &QPushButton::clicked, this, &BrowserPathDialog::stopSearch);
    connect(browseButton, &QToolButton::clicked, this, &BrowserPathDialog::browse);
    connect(ok, &QPushButton::clicked, this, &BrowserPathDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &BrowserPathDialog::reject);
    // An empty showHelp makes the help button do nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp_)
            showHelp_();
    });
    // The width is set to 460 while the height follows the layout's own size hint.
    resize(460, sizeHint().height());
}

void BrowserPathDialog::showSearching(bool shown) {
    searchText_->setVisible(shown);
    animation_->setVisible(shown);
    // A progress bar without a range moves by itself: the search's animation.
    animation_->setRange(0, shown ? 0 : 1);
}

void BrowserPathDialog::startSearch() {
    // A second start while a search is running, reachable through the events processed during that
    // search, is ignored.
    if (searching_)
        return;
    if (drives_->currentIndex() < 0) {
        platform::information(kCaption, QStringLiteral("Sélectionnez une unité !"), this);
        return;
    }
    searching_ = true;
    stopRequested_ = false;
    start_->setEnabled(false);
    stop_->setEnabled(true);
    showSearching(true);
    const QString executable = QString::fromLatin1(kNetscapeExecutable);
    // The search blocks here; each callback first handles pending events, which is where Stop and
    // closing take effect, then continues only if no stop was requested.
    const BrowserSearchResult result = searchDepthFirst(drives_->currentText(), executable, [this] {
        QApplication::processEvents();
        return !stopRequested_;
    });
    searching_ = false;
    start_->setEnabled(true);
    // After a stop, whether from the button or from closing, nothing is reported and the path
    // field keeps its text.
    if (!result.stopped && !stopRequested_) {
        if (!result.folder.isEmpty()) {
            platform::information(
                kCaption,
                QStringLiteral("Une version de Netscape a été trouvée en :\n") + result.folder + executable,
                this);
            // The folder already ends with a slash, so appending the file name gives the full
            // path, for example /opt/web/ followed by the name.
            path_->setText(result.folder + executable);
        } else {
            platform::information(kCaption, QStringLiteral("La recherche a été effectuée sans succès..."),
                                  this);
            // A search that found nothing empties the field, so OK would then store an empty path.
            path_->clear();
        }
    }
    // These run on every way out of the search, stopped or not, and put the controls back as they
    // were before it.
    showSearching(false);
    stop_->setEnabled(false);
}

void BrowserPathDialog::stopSearch() {
    // This only sets a flag: the search notices it at its next callback and unwinds from there,
    // while the warning is shown at once.
    stopRequested_ = true;
    stop_->setEnabled(false);
    showSearching(false);
    platform::warning(kCaption, QStringLiteral("Recherche annulée par l'utilisateur..."), this);
}

void BrowserPathDialog::browse() {
    // Executables carry no extension here, so the filter shows every file.
    const QString chosen =
        shell::askOpenFile(this, {QStringLiteral("Fichier exécutable de Netscape Navigator"),
                                  QFileInfo(path_->text()).absolutePath(),
                                  QStringLiteral("Netscape Navigator executable file|*"), QString()});
    // An empty answer means the file dialog was cancelled, so the field keeps its text.
    if (!chosen.isEmpty())
        path_->setText(chosen);
}

void BrowserPathDialog::confirm() {
    // The text is stored as typed, even when empty, and the dialog then closes as accepted.
    settings_.write(shell::keys::kNetscapePath, path_->text());
    accept();
}

void BrowserPathDialog::done(int result) {
    // Closing the dialog ends a running search; its result is not wanted any more.
    stopRequested_ = true;
    // accept() and reject() both end here, so confirming and cancelling also stop a running
    // search.
    QDialog::done(result);
}

}  // namespace preview
