/*
 * Builds and runs the site search-and-replace dialog: a checkable list of the site's pages, the
 * searched and replacement texts, and a case option. startReplacing copies the texts and the
 * checked pages' full paths into a QtConcurrent task that calls replaceInFiles. The workers report
 * each file they take through queued calls to progress, and the watcher's finished signal restores
 * the controls and emits replaced. While watcher_ is set a run is under way: reject then sets the
 * shared stop flag instead of closing, the destructor sets it and waits, and a second start is
 * refused.
 */
#include "sitereplacedialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "dialogparts.h"
#include "shell/boxes.h"
#include "sitereplace.h"

namespace site {

namespace {

// "Toutes les pages du site" goes unchecked, checked, undetermined, unchecked again.
class ThreeStateBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // A click from unchecked lands on checked, rather than on Qt's default next state,
    // undetermined.
    void nextCheckState() override {
        switch (checkState()) {
            case Qt::Unchecked:
                setCheckState(Qt::Checked);
                break;
            case Qt::Checked:
                setCheckState(Qt::PartiallyChecked);
                break;
            case Qt::PartiallyChecked:
                setCheckState(Qt::Unchecked);
                break;
        }
    }
};

QPlainTextEdit* textField(const char* name) {
    auto* field = new QPlainTextEdit;
    field->setObjectName(QString::fromLatin1(name));
    // Tab moves to the next field instead of typing a tab character into the text.
    field->setTabChangesFocus(true);
    return field;
}

}  // namespace

SiteReplaceDialog::SiteReplaceDialog(const QString& folder, const QStringList& pages, QWidget* parent)
    : shell::WizardDialog(parent), folder_(folder.endsWith(u'/') ? folder : folder + u'/') {
    setObjectName(QStringLiteral("TForm33"));
    setWindowTitle(QStringLiteral("Recherche/Remplacement dans les pages du site"));
    setSizeGripEnabled(true);
    resize(620, 400);

    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("liste"));
    for (const QString& page : pages) {
        auto* item = new QListWidgetItem(page, list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every page starts checked, matching allPages_ below.
        item->setCheckState(Qt::Checked);
    }
    allPages_ = new ThreeStateBox(QStringLiteral("Toutes les pages du site"));
    allPages_->setObjectName(QStringLiteral("CheckBox1"));
    allPages_->setTristate(true);
    allPages_->setCheckState(Qt::Checked);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(QStringLiteral("    Remplacer dans :")));
    leftLayout->addWidget(list_, 1);
    leftLayout->addWidget(allPages_);

    searched_ = textField("RichEdit1");
    replacement_ = textField("RichEdit2");
    caseSensitive_ = new QCheckBox(QStringLiteral("Faire la distinction entre les majuscules et minuscules"));
    caseSensitive_->setObjectName(QStringLiteral("c1"));
    progressLabel_ = new QLabel(QStringLiteral("Remplacement en cours..."));
    progressLabel_->setObjectName(QStringLiteral("Label4"));
    progressLabel_->hide();
    gauge_ = new QProgressBar;
    gauge_->setObjectName(QStringLiteral("Gauge1"));
    gauge_->hide();

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(new QLabel(QStringLiteral("Chercher le texte:")));
    rightLayout->addWidget(searched_, 1);
    rightLayout->addWidget(new QLabel(QStringLiteral("Le remplacer par :")));
    rightLayout->addWidget(replacement_, 1);
    rightLayout->addWidget(caseSensitive_);
    rightLayout->addWidget(progressLabel_);
    rightLayout->addWidget(gauge_);

    auto* panes = new QSplitter;
    panes->addWidget(left);
    panes->addWidget(right);
    panes->setStretchFactor(1, 1);

    auto* buttons = new QDialogButtonBox;
    replaceButton_ = buttons->addButton(QStringLiteral("&Remplacer"), QDialogButtonBox::ActionRole);
    replaceButton_->setObjectName(QStringLiteral("replaceButton"));
    replaceButton_->setDefault(true);
    closeButton_ = buttons->addButton(QStringLiteral("&Fermer"), QDialogButtonBox::RejectRole);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    QPushButton* help = buttons->addButton(QStringLiteral("&Aide"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("helpButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panes, 1);
    layout->addWidget(buttons);

    connect(allPages_, &QCheckBox::toggled, this, &SiteReplaceDialog::onAllPagesClicked);
    connect(replaceButton_, &QPushButton::clicked, this, &SiteReplaceDialog::startReplacing);
    connect(closeButton_, &QPushButton::clicked, this, &SiteReplaceDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(kReplaceHelpTopic); });
}

SiteReplaceDialog::~SiteReplaceDialog() {
    // A run still going (the window closed under it) stops after its current file.
    if (watcher_) {
        // The worker holds its own reference to the flag, so setting it here is seen; the wait
        // blocks the window until the files under way are written, so no run outlives the dialog.
        stop_->store(true);
        watcher_->waitForFinished();
    }
}

void SiteReplaceDialog::onAllPagesClicked() {
    const Qt::CheckState state = allPages_->checkState();
    // Undetermined leaves each page's own check untouched; checked or unchecked is copied to every
    // page.
    if (state == Qt::PartiallyChecked)
        return;
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(state);
}

void SiteReplaceDialog::reject() {
    if (watcher_) {
        // Cancel: the file being replaced is finished (or left whole), the next ones untouched.
        stop_->store(true);
        closeButton_->setEnabled(false);
        return;
    }
    shell::WizardDialog::reject();
}

void SiteReplaceDialog::startReplacing() {
    // A second start while a run is under way is ignored.
    if (watcher_)
        return;
    const QString searched = searched_->toPlainText();
    if (searched.isEmpty()) {
        shell::informationBox(this, QStringLiteral("Vous devez préciser un texte à rechercher dans les pages du site..."));
        return;
    }
    QStringList pages;
    // Pages are taken in list order.
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            pages << list_->item(i)->text();

    // The texts and the case rule are kept for the replaced signal, since the fields stay editable
    // during the run.
    runSearched_ = searched;
    runReplacement_ = replacement_->toPlainText();
    runCase_ = caseSensitive_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    gauge_->setRange(0, list_->count());
    gauge_->setValue(0);
    gauge_->show();
    progressLabel_->setText(QStringLiteral("Remplacement en cours..."));
    progressLabel_->show();
    replaceButton_->setEnabled(false);
    list_->setEnabled(false);
    allPages_->setEnabled(false);
    closeButton_->setText(QStringLiteral("A&nnuler"));

    // A fresh flag is made for each run, and the task holds its own reference to it through the
    // capture.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    watcher_ = new QFutureWatcher<Outcome>(this);
    connect(watcher_, &QFutureWatcher<Outcome>::finished, this, &SiteReplaceDialog::finished);
    const QPointer<SiteReplaceDialog> self(this);
    QStringList paths;
    for (const QString& page : pages) paths << folder_ + page;
    // Everything the task needs is captured by value, so it reads no dialog member from the pool
    // thread; self is a QPointer that is checked before each progress call.
    watcher_->setFuture(QtConcurrent::run([self, stop = stop_, paths, searched = runSearched_,
                                           replacement = runReplacement_, cs = runCase_] {
        const ReplaceRun run = replaceInFiles(paths, searched, replacement, cs, stop.get(),
                                              [self](int taken, const QString& path) {
                                                  // The progress call is queued to the dialog's thread
                                                  // with only the file name: "/site/sous/page.htm"
                                                  // shows as "page.htm".
                                                  QMetaObject::invokeMethod(
                                                      self.data(),
                                                      [self, taken, name = path.section(u'/', -1)] {
                                                          if (self)
                                                              self->progress(taken, name);
                                                      },
                                                      Qt::QueuedConnection);
                                              });
        // The task's result reaches finished through watcher_->result().
        return Outcome{run.replaced, run.error, run.stopped};
    }));
}

void SiteReplaceDialog::progress(int done, const QString& name) {
    // A queued progress call that arrives after finished has cleared watcher_ changes nothing.
    if (!watcher_)
        return;
    // Workers report from several threads, so counts can arrive out of order: 3 arriving before 2
    // leaves the gauge at 3.
    gauge_->setValue(std::max(gauge_->value(), done));
    progressLabel_->setText(QStringLiteral("Remplacement en cours dans \"%1\"...").arg(name));
}

void SiteReplaceDialog::finished() {
    const Outcome outcome = watcher_->result();
    // deleteLater is used because this runs inside the watcher's own finished signal; clearing
    // watcher_ makes running() false and lets a new run start.
    watcher_->deleteLater();
    watcher_ = nullptr;
    replaceButton_->setEnabled(true);
    list_->setEnabled(true);
    allPages_->setEnabled(true);
    closeButton_->setEnabled(true);
    closeButton_->setText(QStringLiteral("&Fermer"));
    progressLabel_->setText(outcome.stopped ? QStringLiteral("Remplacement interrompu.")
                                            : QStringLiteral("Remplacement terminé."));
    // replaced is emitted for stopped and failed runs too, with the files rewritten before the
    // stop.
    emit replaced(outcome.replaced, runSearched_, runReplacement_, runCase_);
    if (!outcome.error.isEmpty())
        shell::errorBox(this, outcome.error);
}

}  // namespace site
