// The preview as a user works it, offscreen: the " Aperçu " view with the built-in viewer, its
// history buttons and address box, the external browsers (the desktop's, caught through Qt's URL
// handlers, and a browser program that is a real script noting its argument), and the browser
// path dialog with its disk search.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolButton>

#include "preview/viewerpanel.h"
#include <QtTest>

#include "editorwindow.h"
#include "preview/preview.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "shell/sitepaths.h"

using platform::BoxAnswer;

namespace {

// The page is Windows-1252 encoded (the \xE9 byte). It links to page2.htm and to a mailto address,
// which these tests click.
const QByteArray kIndex =
    "<html>\r\n<body>\r\n<p>Accueil du jardin</p>\r\n<p><a href=\"page2.htm\">Les semis</a></p>\r\n"
    "<p><a href=\"mailto:lucie@exemple.fr\">Lui \xE9"
    "crire</a></p>\r\n</body>\r\n</html>\r\n";
const QByteArray kSecond =
    "<html>\r\n<body>\r\n<p>Semer en avril</p>\r\n<p><a "
    "href=\"index.htm\">Retour</a></p>\r\n</body>\r\n</html>\r\n";

}  // namespace

// Each test gets a fresh EditorWindow in env, made in init and dropped in cleanup, so settings,
// files and dialogs never carry over.
class PreviewTest : public QObject {
    Q_OBJECT
public slots:
    // Qt's URL handlers call this slot by name, so it must stay a public slot taking a QUrl.
    void openUrl(const QUrl& url) { openedUrls << url; }

private slots:
    void init();
    void cleanup();

    void previewShowsTheTemporaryPage();
    void historyButtonsAndLinks();
    void addressBox();
    void mailAddressesGoToTheDesktop();
    void askingForTheWebEngineWithoutIt();
    void externalPreviewInTheDefaultBrowser();
    void externalPreviewOfAnUntitledPage();
    void externalPreviewInTheBrowserProgram();
    void browserPathAskedWhenMissing();
    void browserPathDialog();

private:
    shell::MainWindow* openIndex();
    void showPreview();
    // Looked up on each call, because a test may stop and restart the window, which replaces the
    // preview features.
    preview::ViewerPanel* panel() const { return features()->viewerPanel(); }
    QTextBrowser* viewer() const { return env->window()->findChild<QTextBrowser*>("internalViewer"); }
    QString address() const { return panel()->addressBox()->currentText(); }
    QStringList historyItems() const;
    void clickLink(const QString& text);
    // index.htm and page2.htm are written here, and the preview's temporary page lands beside
    // them, so relative links resolve.
    QString site(const QString& name) const { return env->sandbox.path("site/" + name); }

    std::unique_ptr<test_support::EditorWindow> env;
    preview::PreviewFeatures* features() const {
        return env->window()->host().findChild<preview::PreviewFeatures*>();
    }
    QList<QUrl> openedUrls;
};

void PreviewTest::init() {
    env = std::make_unique<test_support::EditorWindow>();
    // These tests drive the built-in viewer; a build with the web engine would choose that one.
    env->sandbox.setSetting("options", "nav_interne", "1");
    openedUrls.clear();
    // Every file, http and mailto address the program hands to the desktop is recorded in
    // openedUrls instead of opening a real application.
    for (const char* scheme : {"file", "http", "mailto"})
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

void PreviewTest::cleanup() {
    for (const char* scheme : {"file", "http", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    // The unanswered modals are read before the window is destroyed. They are compared only after
    // reset, so a failing compare still leaves the window torn down.
    const QStringList unexpected = env->modals.unanswered();
    env.reset();
    QCOMPARE(unexpected, QStringList());
}

// page2.htm is written before start so the link target exists. Returns null if start fails or not
// exactly one document is open.
shell::MainWindow* PreviewTest::openIndex() {
    env->sandbox.write("site/page2.htm", kSecond);
    shell::MainWindow* w = env->start();
    if (!w)
        return nullptr;
    w->documents().openFile(env->sandbox.write("site/index.htm", kIndex));
    return w->documents().count() == 1 ? w : nullptr;
}

void PreviewTest::showPreview() {
    env->window()->findChild<QTabBar*>("viewTabs")->setCurrentIndex(int(shell::View::Preview));
}

// The address box's items are the built-in viewer's history, in order.
QStringList PreviewTest::historyItems() const {
    QStringList items;
    for (int i = 0; i < panel()->addressBox()->count(); ++i) items << panel()->addressBox()->itemText(i);
    return items;
}

// Clicks, in the viewer, the link whose text this is.
void PreviewTest::clickLink(const QString& text) {
    const QTextCursor found = viewer()->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    QTextCursor middle(viewer()->document());
    // The midpoint of the match is a position inside the link text, away from its edges.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    viewer()->ensureCursorVisible();
    QTest::mouseClick(viewer()->viewport(), Qt::LeftButton, {}, viewer()->cursorRect(middle).center());
}

// ---------------------------------------------------------------------------------------------

void PreviewTest::previewShowsTheTemporaryPage() {
    shell::MainWindow* w = openIndex();
    QVERIFY(w);
    showPreview();
    QVERIFY(viewer()->isVisible());
    QVERIFY(!w->editor()->isVisible());
    QVERIFY(viewer()->toPlainText().contains("Accueil du jardin"));
    QVERIFY(viewer()->toPlainText().contains("Lui écrire"));  // a Windows-1252 page reads right
    // The preview shows the temporary copy of the editor text, not index.htm. With a single
    // history entry, both history buttons are disabled.
    QCOMPARE(address(), site("tramelle-temp.htm"));
    QCOMPARE(historyItems(), QStringList{site("tramelle-temp.htm")});
    QVERIFY(!panel()->previousButton()->isEnabled());
    QVERIFY(!panel()->nextButton()->isEnabled());
    QCOMPARE(panel()->findChild<QLabel*>("viewerCaption")->text(), QString(" Navigateur interne  "));

    // A change made in the page view is there when the preview comes back.
    w->findChild<QTabBar*>("viewTabs")->setCurrentIndex(int(shell::View::Page));
    // Inserts a paragraph before the third line, "<p>Accueil du jardin</p>". Returning to the
    // preview must show it without any save.
    w->editor()->setCaretColumnLine(1, 3);
    w->editor()->replaceSelection("<p>Nouvelles plantations</p>\n");
    showPreview();
    QVERIFY(viewer()->toPlainText().contains("Nouvelles plantations"));
}

void PreviewTest::historyButtonsAndLinks() {
    QVERIFY(openIndex());
    showPreview();
    const QString temporary = site("tramelle-temp.htm");

    // Following the link adds page2.htm to the history and enables "page précédente".
    clickLink("Les semis");
    QVERIFY(viewer()->toPlainText().contains("Semer en avril"));
    QCOMPARE(address(), site("page2.htm"));
    QVERIFY(panel()->previousButton()->isEnabled());

    panel()->previousButton()->click();
    QVERIFY(viewer()->toPlainText().contains("Accueil du jardin"));
    QCOMPARE(address(), temporary);
    QVERIFY(panel()->nextButton()->isEnabled());
    // At the first page of the history "page précédente" does nothing.
    panel()->previousButton()->click();
    QCOMPARE(address(), temporary);
    QCOMPARE(historyItems(), QStringList({temporary, site("page2.htm")}));

    panel()->nextButton()->click();
    QVERIFY(viewer()->toPlainText().contains("Semer en avril"));
    // Forward returns to the second entry without adding one.
    QCOMPARE(panel()->addressBox()->currentIndex(), 1);

    // A link to a page already in the history puts it once more at the end.
    clickLink("Retour");
    clickLink("Les semis");
    // "Retour" points to index.htm, a path distinct from the temporary page, so it becomes a third
    // entry and page2.htm a fourth, with the box on index 3.
    QCOMPARE(historyItems(),
             QStringList({temporary, site("page2.htm"), site("index.htm"), site("page2.htm")}));
    QCOMPARE(panel()->addressBox()->currentIndex(), 3);

    // "actualiser" reads the page afresh and leaves the history alone.
    env->sandbox.write("site/page2.htm", "<html><body><p>Semer en mai</p></body></html>");
    panel()->refreshButton()->click();
    QVERIFY(viewer()->toPlainText().contains("Semer en mai"));
    QCOMPARE(historyItems().size(), 4);
}

void PreviewTest::addressBox() {
    QVERIFY(openIndex());
    showPreview();
    QComboBox* box = panel()->addressBox();

    // Enter on a file that exists shows it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), site("page2.htm"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QVERIFY(viewer()->toPlainText().contains("Semer en avril"));
    // The typed address is added to the box after the temporary page, giving 2 items.
    QCOMPARE(box->count(), 2);

    // Enter on a file that does not.
    const QString missing = env->sandbox.path("nulle/part.htm");
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), missing);
    // The answer is queued before Enter, because the box opens during that key press. The viewer
    // keeps page2.htm after the missing file is reported.
    platform::answerNextBox(BoxAnswer::Ok);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(env->boxes.texts(), QStringList{"Le fichier " + missing + " est introuvable..."});
    QVERIFY(viewer()->toPlainText().contains("Semer en avril"));

    // An entry chosen in the drop-down list is shown and enables "page précédente".
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(viewer()->toPlainText().contains("Accueil du jardin"));
    QCOMPARE(address(), site("tramelle-temp.htm"));
    QVERIFY(panel()->previousButton()->isEnabled());
}

void PreviewTest::mailAddressesGoToTheDesktop() {
    QVERIFY(openIndex());
    showPreview();
    // The mailto link goes to the desktop handler and shows in the address box. The viewer stays
    // on the same page, and "page précédente" becomes enabled.
    clickLink("Lui écrire");
    QCOMPARE(openedUrls, QList<QUrl>{QUrl("mailto:lucie@exemple.fr")});
    QCOMPARE(address(), QString("mailto:lucie@exemple.fr"));
    QVERIFY(panel()->previousButton()->isEnabled());
    QVERIFY(viewer()->toPlainText().contains("Accueil du jardin"));
}

void PreviewTest::askingForTheWebEngineWithoutIt() {
    if (preview::webEngineBuilt())
        QSKIP("this build has the web engine");
    // The viewer choice is read at start, so it is set beforehand, and the error box that start
    // shows is answered in advance.
    env->sandbox.setSetting("options", "nav_interne", "2");
    platform::answerNextBox(BoxAnswer::Ok);
    QVERIFY(env->start());
    QCOMPARE(env->boxes.boxes.size(), 1);
    QCOMPARE(env->boxes.boxes.first().kind, platform::BoxKind::Error);
    QCOMPARE(
        env->boxes.boxes.first().text,
        QString(
            "Impossible d'utiliser Internet Explorer comme navigateur interne ! Il y a eu un problème "
            "pendant l'initialisation d'un module propre à Internet Explorer. L'utilisation de ce dernier "
            "comme navigateur interne de Tramelle nécessite que Internet Explorer version 3.01 (ou plus) "
            "soit "
            "installé sur la machine. Le navigateur interne de Tramelle sera utilisé en remplacement. Vous "
            "pouvez paramétrer le navigateur interne depuis le menu \"Options\" | \"Préférences générales\" "
            "| \"Navigateur interne\"..."));
    QCOMPARE(panel()->viewer()->mode(), preview::ViewerMode::BuiltIn);
    QVERIFY(viewer());

    // The automatic choice takes the built-in viewer without a word.
    env->stop();
    env->sandbox.setSetting("options", "nav_interne", "0");
    QVERIFY(env->start());
    QCOMPARE(env->boxes.boxes.size(), 1);
    QCOMPARE(panel()->viewer()->mode(), preview::ViewerMode::BuiltIn);
}

// The unsaved edit is written into the temporary page, encoded as Windows-1252 (\xE9). With the
// default-browser command checked, that page's file URL goes to the desktop handler.
void PreviewTest::externalPreviewInTheDefaultBrowser() {
    shell::MainWindow* w = openIndex();
    QVERIFY(w);
    w->editor()->setCaretColumnLine(1, 3);
    w->editor()->replaceSelection("<p>Pas encore enregistré</p>\n");
    QVERIFY(w->command("optionsExplorer")->isChecked());
    w->command("toolsExternalPreview")->trigger();
    QCOMPARE(openedUrls, QList<QUrl>{QUrl::fromLocalFile(site("tramelle-temp.htm"))});
    QVERIFY(test_support::Sandbox::read(site("tramelle-temp.htm")).contains("<p>Pas encore enregistr\xE9</p>"));
    QCOMPARE(w->windowTitle(), QString("Tramelle 4.1"));
}

// The existing comment covers this test: a new untitled page, previewed externally, gets its
// temporary page in the folder from the "repertoire" setting.
void PreviewTest::externalPreviewOfAnUntitledPage() {
    // Its temporary page goes to the last folder used, so its relative links resolve from there.
    QDir().mkpath(env->sandbox.path("dossier"));
    env->sandbox.setSetting("options", "repertoire", env->sandbox.path("dossier"));
    shell::MainWindow* w = env->start();
    QVERIFY(w);
    w->documents().addDocument(shell::kUntitled, shell::kUntitled);
    w->editor()->replaceSelection("<p>Brouillon</p>");
    w->command("toolsExternalPreview")->trigger();
    QCOMPARE(openedUrls, QList<QUrl>{QUrl::fromLocalFile(env->sandbox.path("dossier/tramelle-temp.htm"))});
}

void PreviewTest::externalPreviewInTheBrowserProgram() {
    shell::MainWindow* w = openIndex();
    QVERIFY(w);
    const QString noted = env->sandbox.path("argument.txt");
    // The script appends each argument on a line of its own to argument.txt, so the file shows
    // exactly what the program received.
    env->sandbox.setSetting(
        "options", "netscape",
        env->sandbox.script("navigateur/netscape", "printf '%s\\n' \"$@\" >> '" + noted.toUtf8() + "'\n"));
    // Switching to the browser program unchecks the default-browser command, so nothing reaches
    // the desktop handlers.
    w->command("optionsNetscape")->trigger();
    QVERIFY(!w->command("optionsExplorer")->isChecked());

    w->command("toolsExternalPreview")->trigger();
    const QByteArray expected = QUrl::fromLocalFile(site("tramelle-temp.htm")).toEncoded() + "\n";
    // The program runs as a separate process, so the file is polled until it matches.
    QTRY_COMPARE(test_support::Sandbox::read(noted), expected);
    QCOMPARE(w->windowTitle(), QString("Tramelle 4.1"));
    QVERIFY(openedUrls.isEmpty());

    // Any address goes to the same browser, as one argument.
    features()->browsers().openAddressExternally("http://www.exemple.fr/une page.htm");
    QTRY_COMPARE(test_support::Sandbox::read(noted), expected + "http://www.exemple.fr/une page.htm\n");
}

void PreviewTest::browserPathAskedWhenMissing() {
    shell::MainWindow* w = openIndex();
    QVERIFY(w);
    w->command("optionsNetscape")->trigger();
    // The program path is set to a file that does not exist, so the preview must first ask for the
    // path.
    env->sandbox.setSetting("options", "netscape", env->sandbox.path("absent/netscape"));

    // Cancelled: nothing is previewed.
    QString title;
    // Dialog handlers are registered before the trigger, because the dialog is modal and runs
    // inside it.
    env->modals.onNextDialog([&](QWidget* dialog) {
        title = dialog->windowTitle();
        dialog->findChild<QPushButton*>("cancelButton")->click();
    });
    w->command("toolsExternalPreview")->trigger();
    QCOMPARE(title, QString("Chemin d'accès de Netscape Navigator"));
    QCOMPARE(env->sandbox.setting("options", "netscape"), env->sandbox.path("absent/netscape"));

    // Confirmed: the path is kept and the page goes to that browser.
    const QString noted = env->sandbox.path("argument.txt");
    // This script overwrites the file, so the check below sees only the last call.
    const QString browser =
        env->sandbox.script("navigateur/netscape", "printf '%s\\n' \"$@\" > '" + noted.toUtf8() + "'\n");
    env->modals.onNextDialog([&](QWidget* dialog) {
        QLineEdit* field = dialog->findChild<QLineEdit*>("browserPath");
        // The field opens with the path currently stored in the settings.
        QCOMPARE(field->text(), env->sandbox.path("absent/netscape"));
        field->setText(browser);
        dialog->findChild<QPushButton*>("okButton")->click();
    });
    w->command("toolsExternalPreview")->trigger();
    QCOMPARE(env->sandbox.setting("options", "netscape"), browser);
    QTRY_COMPARE(test_support::Sandbox::read(noted),
                 QUrl::fromLocalFile(site("tramelle-temp.htm")).toEncoded() + "\n");
}

void PreviewTest::browserPathDialog() {
    shell::MainWindow* w = env->start();
    QVERIFY(w);
    // Only "disque" holds the program file, "vide" holds unrelated files, and "gros" has many
    // folders, so a search there gives the queued stop click time to land while it runs.
    const QString found = env->sandbox.write("disque/programmes/web/netscape", "");
    env->sandbox.write("vide/documents/lettre.txt", "");
    for (int i = 0; i < 50; ++i) env->sandbox.write(QString("gros/d%1/e/f.txt").arg(i), "");

    // Results are gathered inside the handler and compared after the dialog closes, because a
    // failing QCOMPARE inside the lambda would leave only the lambda.
    QStringList afterNoDrive, afterFound, afterNotFound, afterStop;
    QString fieldFound, fieldNotFound, fieldAfterStop;
    bool stopOffAfter = false, textHiddenAfter = false;
    env->modals.onNextDialog([&](QWidget* dialog) {
        auto* drives = dialog->findChild<QComboBox*>("driveList");
        auto* start = dialog->findChild<QPushButton*>("startSearch");
        auto* stop = dialog->findChild<QPushButton*>("stopSearch");
        auto* field = dialog->findChild<QLineEdit*>("browserPath");
        // "Stop" is disabled before any search starts.
        QVERIFY(!stop->isEnabled());

        // With no drive listed, starting the search only shows a box asking for one.
        platform::answerNextBox(BoxAnswer::Ok);
        start->click();
        afterNoDrive = env->boxes.texts();

        // The sandbox folders stand in the drive list, so the search runs over known trees.
        drives->addItems({env->sandbox.path("disque"), env->sandbox.path("vide"), env->sandbox.path("gros")});
        drives->setCurrentIndex(drives->findText(env->sandbox.path("disque")));
        platform::answerNextBox(BoxAnswer::Ok);
        start->click();
        // Each mid() drops the boxes already seen, so each list holds only the box from that
        // search.
        afterFound = env->boxes.texts().mid(1);
        fieldFound = field->text();

        drives->setCurrentIndex(drives->findText(env->sandbox.path("vide")));
        platform::answerNextBox(BoxAnswer::Ok);
        start->click();
        afterNotFound = env->boxes.texts().mid(2);
        fieldNotFound = field->text();

        // "Stop" clicked while the search runs ends it without a result.
        field->setText("/garde/ceci");
        drives->setCurrentIndex(drives->findText(env->sandbox.path("gros")));
        // The zero-delay timer fires only when the event loop runs, so the click reaches "Stop"
        // from within the running search.
        QTimer::singleShot(0, stop, [stop] { stop->click(); });
        platform::answerNextBox(BoxAnswer::Ok);
        start->click();
        afterStop = env->boxes.texts().mid(3);
        fieldAfterStop = field->text();
        stopOffAfter = !stop->isEnabled();
        textHiddenAfter = dialog->findChild<QLabel*>("searchText")->isHidden();

        // The help topic is declared before the click that asks for it.
        test_support::EditorWindow::expectHelp("apercu.htm");
        dialog->findChild<QPushButton*>("helpButton")->click();
        // OK stores the field's path, which the settings check below expects.
        field->setText(found);
        dialog->findChild<QPushButton*>("okButton")->click();
    });
    w->command("optionsNetscapePath")->trigger();

    QCOMPARE(afterNoDrive, QStringList{"Sélectionnez une unité !"});
    QCOMPARE(afterFound, QStringList{"Une version de Netscape a été trouvée en :\n" +
                                     env->sandbox.path("disque/programmes/web/") + "netscape"});
    QCOMPARE(fieldFound, found);
    QCOMPARE(afterNotFound, QStringList{"La recherche a été effectuée sans succès..."});
    QCOMPARE(fieldNotFound, QString());
    QCOMPARE(afterStop, QStringList{"Recherche annulée par l'utilisateur..."});
    // The fourth box, the one for the cancelled search, is a warning rather than an error.
    QCOMPARE(env->boxes.boxes[3].kind, platform::BoxKind::Warning);
    // A stopped search leaves the field as the user left it, hides the search text and disables
    // "Stop" again.
    QCOMPARE(fieldAfterStop, QString("/garde/ceci"));
    QVERIFY(stopOffAfter);
    QVERIFY(textHiddenAfter);
    QCOMPARE(env->helpTopics, QStringList{"apercu.htm"});
    QCOMPARE(env->sandbox.setting("options", "netscape"), found);
}

QTEST_MAIN(PreviewTest)
#include "preview_window_test.moc"
