#pragma once
// The site-wide search and replace dialog TForm33 ("Recherche/Remplacement dans les pages du
// site"): the site's pages with a check box each, the two texts and the case option. "&Remplacer"
// works through the checked pages away from the window's thread, with a gauge; while it runs
// "&Fermer" reads "A&nnuler" and stops it between two files, so that each page is either wholly
// replaced or untouched.
#include <QFutureWatcher>
#include <QStringList>
#include <atomic>
#include <memory>

#include "shell/wizardrun.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace site {

inline const QString kReplaceHelpTopic = QStringLiteral("recherche_remplacement_pages_du_site.htm");

class SiteReplaceDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // pages: site-relative paths ("sous/page.htm") under folder.
    SiteReplaceDialog(const QString& folder, const QStringList& pages, QWidget* parent = nullptr);
    ~SiteReplaceDialog() override;

    bool running() const { return watcher_ != nullptr; }

signals:
    // After a run: the full paths of the files rewritten, the texts and the case rule used (the
    // open pages are given the same replacement).
    void replaced(const QStringList& files, const QString& searched, const QString& replacement,
                  Qt::CaseSensitivity cs);

protected:
    void reject() override;

private:
    struct Outcome {
        QStringList replaced;
        QString error;  // the first file that could not be read or written, in French
        bool stopped = false;
    };

    void onAllPagesClicked();
    void startReplacing();
    void progress(int done, const QString& name);
    void finished();

    QString folder_;
    QListWidget* list_;
    QCheckBox* allPages_;
    QPlainTextEdit* searched_;
    QPlainTextEdit* replacement_;
    QCheckBox* caseSensitive_;
    QLabel* progressLabel_;
    QProgressBar* gauge_;
    QPushButton* replaceButton_;
    QPushButton* closeButton_;

    std::shared_ptr<std::atomic<bool>> stop_;
    QFutureWatcher<Outcome>* watcher_ = nullptr;
    QString runSearched_, runReplacement_;
    Qt::CaseSensitivity runCase_ = Qt::CaseInsensitive;
};

}  // namespace site
