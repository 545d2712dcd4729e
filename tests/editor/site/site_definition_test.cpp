// The site definition dialog as a user drives it: the real main window, "sites.dat" and tramelle.cfg
// in a private program folder, and the real secret store of the session. The test runs twice: in a
// private session bus with an unlocked keyring of its own (TRAMELLE_TEST_SECRETS=keyring), and
// with no session bus at all (TRAMELLE_TEST_SECRETS=none), where passwords are kept for the run.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "editortest.h"
#include "platform/registry.h"
#include "shell/mainwindow.h"
#include "site/publishing.h"
#include "site/secretstore.h"
#include "site/sitetable.h"

using namespace site;

// Skips the test unless the run has (store true) or lacks a secret service, as the two ctest runs
// of this program set it.
#define NEEDS_STORE(store)                                                                              \
    do {                                                                                                \
        if ((store) != (qEnvironmentVariable("TRAMELLE_TEST_SECRETS") == QLatin1String("keyring")))    \
            QSKIP((store) ? "needs the session's keyring (run by site_definition_keyring)"              \
                          : "needs a session without secret service (run by site_definition_nostore)"); \
    } while (false)

namespace {

template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Types text as key presses; each carries its character, so accented letters go in as well.
void type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

QStringList entryNames(QTreeWidget* list) {
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) names << list->topLevelItem(i)->text(0);
    return names;
}

}  // namespace

class SiteDefinitionTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsTheSitesAndSelectsTheLastChosen();
    void newSiteIsAddedOnceTheDialogShows();
    void fieldEditsFollowTheSelectedSite();
    void deletingSites();
    void confirmingMakesTheCurrentSite();
    void aFolderThatDoesNotExistOnlyRenames();
    void aReadOnlySettingsFileIsLeftAlone();
    void anEmptyListKeepsTheLastSelection();
    void cancelWritesNothing();
    void moreThanAHundredSites();
    void browseFillsTheFolder();
    void connectionFieldsFollowTheFtpClient();
    void helpButton();

    void passwordGoesToTheSecretStore();
    void oldPasswordsMoveToTheStoreAtStart();
    void withoutAStoreThePasswordIsKeptForThisRun();
    void withoutAStoreOldPasswordsStayInTheFile();

private:
    QString sitesFile() const { return path("home/sites.dat"); }
    void writeSites(const QByteArray& text) const { write("home/sites.dat", text); }
    // Runs command with the dialog answered by act.
    void withDialog(const char* command, std::function<void(QWidget*)> act);
};

void SiteDefinitionTest::init() {
    beginTest();
}

void SiteDefinitionTest::cleanup() {
    // The boxes shown make a failing run easier to read.
    for (const QString& text : boxTexts()) qInfo("box: %s", qPrintable(text));
    endTest();
}


void SiteDefinitionTest::withDialog(const char* command, std::function<void(QWidget*)> act) {
    bool answered = false;
    onNextModal("TForm26", [&](QWidget* w) {
        answered = true;
        act(w);
    });
    window()->command(QString::fromLatin1(command))->trigger();
    QVERIFY(answered);
}

void SiteDefinitionTest::listsTheSitesAndSelectsTheLastChosen() {
    writeSites("[info]\r\nnb_sites=2\r\nactuellement_selectionne=1\r\n"
               "[0]\r\nnom=Jardin\r\nrepertoire=/srv/jardin\r\n"
               "[1]\r\nrepertoire=/srv/autre\r\nserveur=ftp.autre.fr\r\n"
               "[2]\r\nnom=Ancien\r\nrepertoire=/srv/ancien\r\n");
    QVERIFY(start());
    withDialog("siteDefine", [](QWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Définition du site en cours de construction"));
        auto* list = child<QTreeWidget>(w, "ListView1");
        QCOMPARE(entryNames(list), (QStringList{"Jardin", "(sans nom)"}));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("/srv/jardin"));
        QVERIFY(list->topLevelItem(1)->isSelected());
        QCOMPARE(child<QLineEdit>(w, "Edit2")->text(), QStringLiteral("/srv/autre"));
        QCOMPARE(child<QLineEdit>(w, "Edit1")->text(), QStringLiteral("(sans nom)"));
        child<QPushButton>(w, "okButton")->click();
    });
    const QByteArray after = readBytes(sitesFile());
    QVERIFY2(after.contains("[2]\r\nnom=Ancien\r\nrepertoire=/srv/ancien\r\n"), after.constData());
    QVERIFY(after.contains("nb_sites=2"));
}

void SiteDefinitionTest::newSiteIsAddedOnceTheDialogShows() {
    writeSites("[info]\nnb_sites=1\n[0]\nnom=Jardin\nrepertoire=/srv/jardin\nserveur=h\n");
    QVERIFY(start());
    withDialog("fileNewSite", [](QWidget* w) {
        auto* list = child<QTreeWidget>(w, "ListView1");
        QCOMPARE(list->topLevelItemCount(), 1);
        QTRY_COMPARE(list->topLevelItemCount(), 2);
        QVERIFY(list->topLevelItem(1)->isSelected());
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("(Nouveau site)"));
        QCOMPARE(child<QLineEdit>(w, "Edit1")->text(), QStringLiteral("(Nouveau site)"));
        QVERIFY(child<QLineEdit>(w, "Edit2")->text().isEmpty());
        QVERIFY(child<QLineEdit>(w, "hote")->text().isEmpty());
        QVERIFY(list->hasFocus());
        child<QPushButton>(w, "cancelButton")->click();
    });
    // A plain opening adds nothing.
    withDialog("siteDefine", [](QWidget* w) {
        QTest::qWait(250);
        QCOMPARE(child<QTreeWidget>(w, "ListView1")->topLevelItemCount(), 1);
        child<QPushButton>(w, "cancelButton")->click();
    });
}

void SiteDefinitionTest::fieldEditsFollowTheSelectedSite() {
    writeSites("[info]\nnb_sites=2\n[0]\nnom=A\nrepertoire=/a\nuser=ua\n[1]\nnom=B\nrepertoire=/b\nuser=ub\n");
    QVERIFY(start());
    withDialog("siteDefine", [](QWidget* w) {
        auto* list = child<QTreeWidget>(w, "ListView1");
        QVERIFY(list->topLevelItem(0)->isSelected());
        type(child<QLineEdit>(w, "Edit1"), QStringLiteral("Alpha"));
        type(child<QLineEdit>(w, "Edit2"), QStringLiteral("/alpha"));
        type(child<QLineEdit>(w, "distant"), QStringLiteral("/www"));
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Alpha"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("/alpha"));
        // Filling the fields for another site does not write into it.
        list->setCurrentItem(list->topLevelItem(1));
        QCOMPARE(child<QLineEdit>(w, "user")->text(), QStringLiteral("ub"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("B"));
        child<QPushButton>(w, "okButton")->click();
    });
    const SiteTable table = readSiteTable(sitesFile());
    QCOMPARE(table.sites.at(0).name, QStringLiteral("Alpha"));
    QCOMPARE(table.sites.at(0).remoteFolder, QStringLiteral("/www"));
    QCOMPARE(table.sites.at(0).user, QStringLiteral("ua"));
    QCOMPARE(table.sites.at(1).name, QStringLiteral("B"));
    QCOMPARE(table.selected, 1);
}

void SiteDefinitionTest::deletingSites() {
    writeSites("[info]\nnb_sites=3\n[0]\nnom=A\n[1]\nnom=B\n[2]\nnom=C\n");
    QVERIFY(start());
    withDialog("siteDefine", [](QWidget* w) {
        auto* list = child<QTreeWidget>(w, "ListView1");
        auto* remove = child<QToolButton>(w, "deleteSiteButton");
        // The third: the second is selected after it.
        list->setCurrentItem(list->topLevelItem(2));
        remove->click();
        QCOMPARE(entryNames(list), (QStringList{"A", "B"}));
        QVERIFY(list->topLevelItem(1)->isSelected());
        QCOMPARE(child<QLineEdit>(w, "Edit1")->text(), QStringLiteral("B"));
        // The first: nothing is selected, the details are off and empty.
        list->setCurrentItem(list->topLevelItem(0));
        remove->click();
        QCOMPARE(entryNames(list), QStringList{"B"});
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(!child<QGroupBox>(w, "localGroup")->isEnabled());
        QVERIFY(!child<QToolButton>(w, "browseButton")->isEnabled());
        QVERIFY(!remove->isEnabled());
        QVERIFY(child<QLineEdit>(w, "Edit1")->text().isEmpty());
        child<QPushButton>(w, "okButton")->click();
    });
    const QByteArray after = readBytes(sitesFile());
    const SiteTable table = readSiteTable(sitesFile());
    QCOMPARE(table.sites.size(), size_t(1));
    QCOMPARE(table.sites[0].name, QStringLiteral("B"));
    QVERIFY2(after.contains("actuellement_selectionne=0"), after.constData());
    QVERIFY2(after.contains("[2]\nnom=C"), "the old sections stay in the file");
}

void SiteDefinitionTest::confirmingMakesTheCurrentSite() {
    const QString folder = QFileInfo(write("sites/jardin/index.htm", "<html></html>")).absolutePath();
    QVERIFY(start());
    QString chosen;
    connect(&window()->host(), &shell::EditorHost::siteFolderChosen, this, [&](const QString& f) { chosen = f; });
    withDialog("fileNewSite", [&](QWidget* w) {
        auto* list = child<QTreeWidget>(w, "ListView1");
        QTRY_COMPARE(list->topLevelItemCount(), 1);
        type(child<QLineEdit>(w, "Edit1"), QStringLiteral("Les jardins"));
        type(child<QLineEdit>(w, "Edit2"), folder);
        child<QPushButton>(w, "okButton")->click();
    });
    QCOMPARE(setting("WEB", "nom"), QStringLiteral("Les jardins"));
    QCOMPARE(setting("WEB", "repertoire"), folder);
    QCOMPARE(QDir::currentPath(), folder);
    QCOMPARE(chosen, folder);
    const QByteArray file = readBytes(sitesFile());
    QVERIFY2(file.contains("[0]\nnom=Les jardins\nrepertoire=" + folder.toUtf8() +
                           "\nserveur=\nuser=\ndistant=\npassword=\n"),
             file.constData());
}

void SiteDefinitionTest::aFolderThatDoesNotExistOnlyRenames() {
    setting("WEB", "nom", "Ancien");
    setting("WEB", "repertoire", "/srv/ancien");
    QVERIFY(start());
    withDialog("fileNewSite", [&](QWidget* w) {
        QTRY_COMPARE(child<QTreeWidget>(w, "ListView1")->topLevelItemCount(), 1);
        type(child<QLineEdit>(w, "Edit1"), QStringLiteral("Nouveau"));
        type(child<QLineEdit>(w, "Edit2"), path("nulle/part"));
        child<QPushButton>(w, "okButton")->click();
    });
    QCOMPARE(setting("WEB", "nom"), QStringLiteral("Nouveau"));
    QCOMPARE(setting("WEB", "repertoire"), QStringLiteral("/srv/ancien"));
    QCOMPARE(readSiteTable(sitesFile()).sites.at(0).folder, path("nulle/part"));
    QVERIFY(!QDir(path("nulle/part")).exists());
}

void SiteDefinitionTest::aReadOnlySettingsFileIsLeftAlone() {
    const QString folder = QFileInfo(write("sites/a/index.htm", "x")).absolutePath();
    setting("WEB", "nom", "Ancien");
    QVERIFY(QFile::setPermissions(cfg(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = readBytes(cfg());
    QVERIFY(start());
    withDialog("fileNewSite", [&](QWidget* w) {
        QTRY_COMPARE(child<QTreeWidget>(w, "ListView1")->topLevelItemCount(), 1);
        type(child<QLineEdit>(w, "Edit2"), folder);
        child<QPushButton>(w, "okButton")->click();
    });
    QCOMPARE(readBytes(cfg()), before);
    QCOMPARE(readSiteTable(sitesFile()).sites.at(0).folder, folder);
}

void SiteDefinitionTest::anEmptyListKeepsTheLastSelection() {
    writeSites("[info]\nnb_sites=1\nactuellement_selectionne=5\n[0]\nnom=A\n");
    QVERIFY(start());
    withDialog("siteDefine", [](QWidget* w) {
        auto* list = child<QTreeWidget>(w, "ListView1");
        list->setCurrentItem(list->topLevelItem(0));
        child<QToolButton>(w, "deleteSiteButton")->click();
        QCOMPARE(list->topLevelItemCount(), 0);
        child<QPushButton>(w, "okButton")->click();
    });
    const QByteArray file = readBytes(sitesFile());
    QVERIFY2(file.contains("nb_sites=0") && file.contains("actuellement_selectionne=5"), file.constData());
}

void SiteDefinitionTest::cancelWritesNothing() {
    writeSites("[info]\nnb_sites=1\n[0]\nnom=A\n");
    const QByteArray before = readBytes(sitesFile());
    QVERIFY(start());
    withDialog("siteDefine", [](QWidget* w) {
        type(child<QLineEdit>(w, "Edit1"), QStringLiteral("Changé"));
        child<QPushButton>(w, "cancelButton")->click();
    });
    QCOMPARE(readBytes(sitesFile()), before);
    QVERIFY(!QFile::exists(cfg()) || setting("WEB", "nom").isEmpty());
    // The next opening reads the file again: the edit is gone.
    withDialog("siteDefine", [](QWidget* w) {
        QCOMPARE(child<QLineEdit>(w, "Edit1")->text(), QStringLiteral("A"));
        child<QPushButton>(w, "cancelButton")->click();
    });
}

void SiteDefinitionTest::moreThanAHundredSites() {
    QByteArray text = "[info]\nnb_sites=100\n";
    for (int i = 0; i < 100; ++i) text += "[" + QByteArray::number(i) + "]\nnom=Site " + QByteArray::number(i) + "\n";
    writeSites(text);
    QVERIFY(start());
    withDialog("fileNewSite", [](QWidget* w) {
        auto* list = child<QTreeWidget>(w, "ListView1");
        QTRY_COMPARE(list->topLevelItemCount(), 101);
        child<QToolButton>(w, "newSiteButton")->click();
        QCOMPARE(list->topLevelItemCount(), 102);
        child<QPushButton>(w, "okButton")->click();
    });
    const SiteTable table = readSiteTable(sitesFile());
    QCOMPARE(table.sites.size(), size_t(102));
    QCOMPARE(table.sites[101].name, QStringLiteral("(Nouveau site)"));
    QCOMPARE(table.selected, 101);
}

void SiteDefinitionTest::browseFillsTheFolder() {
    const QString folder = QFileInfo(write("choisi/index.htm", "x")).absolutePath();
    QVERIFY(start());
    withDialog("fileNewSite", [&](QWidget* w) {
        QTRY_COMPARE(child<QTreeWidget>(w, "ListView1")->topLevelItemCount(), 1);
        onNextModal("folderChooser", [&](QWidget* chooser) {
            auto* dialog = qobject_cast<QFileDialog*>(chooser);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Sélection d'un dossier"));
            QCOMPARE(dialog->labelText(QFileDialog::FileName), QStringLiteral("Emplacement du site web:"));
            dialog->setDirectory(folder);
            QCOMPARE(dialog->selectedFiles(), QStringList{folder});
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept() through the public base
        });
        child<QToolButton>(w, "browseButton")->click();
        QCOMPARE(child<QLineEdit>(w, "Edit2")->text(), folder);
        QCOMPARE(child<QTreeWidget>(w, "ListView1")->topLevelItem(0)->text(1), folder);
        // Cancelled, the folder stays.
        onNextModal("folderChooser", [](QWidget* chooser) { qobject_cast<QDialog*>(chooser)->reject(); });
        child<QToolButton>(w, "browseButton")->click();
        QCOMPARE(child<QLineEdit>(w, "Edit2")->text(), folder);
        child<QPushButton>(w, "cancelButton")->click();
    });
}

void SiteDefinitionTest::connectionFieldsFollowTheFtpClient() {
    writeSites("[info]\nnb_sites=1\n[0]\nnom=A\n");
    platform::Registry::write(platform::Hive::CurrentUser, kFtpClientKey, kFtpClientValue, path("absent/filovent"));
    QVERIFY(start());
    withDialog("siteDefine", [](QWidget* w) {
        QVERIFY(!child<QGroupBox>(w, "connectionGroup")->isVisible());
        child<QPushButton>(w, "cancelButton")->click();
    });
    QVERIFY(!window()->command("siteFtp")->isVisible());
    env->stop();

    const QString client = env->sandbox.script("bin/filovent", "exit 0\n");
    platform::Registry::write(platform::Hive::CurrentUser, kFtpClientKey, kFtpClientValue, client);
    QVERIFY(start());
    withDialog("siteDefine", [](QWidget* w) {
        QVERIFY(child<QGroupBox>(w, "connectionGroup")->isVisible());
        QVERIFY(child<QLineEdit>(w, "password")->echoMode() == QLineEdit::Password);
        child<QPushButton>(w, "cancelButton")->click();
    });
    QVERIFY(window()->command("siteFtp")->isVisible());
}

void SiteDefinitionTest::helpButton() {
    QVERIFY(start());
    test_support::EditorWindow::expectHelp(QStringLiteral("definition_de_site.htm"));
    withDialog("siteDefine", [](QWidget* w) {
        child<QPushButton>(w, "helpButton")->click();
        child<QPushButton>(w, "cancelButton")->click();
    });
    QCOMPARE(env->helpTopics, QStringList{"definition_de_site.htm"});
}

void SiteDefinitionTest::passwordGoesToTheSecretStore() {
    NEEDS_STORE(true);
    writeSites("[info]\nnb_sites=2\n[0]\nnom=A\nserveur=ftp.a.fr\n[1]\nnom=B\n");
    QVERIFY(start());
    const QString typed = QStringLiteral("p@ss \"mot\" ;,é");
    withDialog("siteDefine", [&](QWidget* w) {
        QVERIFY(child<QLineEdit>(w, "password")->text().isEmpty());
        child<QLineEdit>(w, "password")->setText(typed);
        child<QPushButton>(w, "okButton")->click();
    });
    QVERIFY(boxTexts().isEmpty());
    const QByteArray file = readBytes(sitesFile());
    QVERIFY2(!file.contains("mot") && file.contains("password=\n"), file.constData());
    const QString key = readSiteTable(sitesFile()).sites.at(0).secretKey;
    QVERIFY(!key.isEmpty());
    const SecretRead stored = readSecret(key);
    QCOMPARE(int(stored.status), int(SecretStatus::Ok));
    QCOMPARE(stored.password, typed);

    // Shown again at the next opening; deleting the site deletes its password.
    withDialog("siteDefine", [&](QWidget* w) {
        QCOMPARE(child<QLineEdit>(w, "password")->text(), typed);
        child<QToolButton>(w, "deleteSiteButton")->click();
        child<QPushButton>(w, "okButton")->click();
    });
    QCOMPARE(int(readSecret(key).status), int(SecretStatus::NotFound));
}

void SiteDefinitionTest::oldPasswordsMoveToTheStoreAtStart() {
    NEEDS_STORE(true);
    writeSites("[info]\r\nnb_sites=1\r\n[0]\r\nnom=A\r\nuser=lucie\r\npassword=ancien-secret\r\n"
               "[1]\r\nnom=Supprimé\r\npassword=vieux\r\n");
    QVERIFY(start());
    const QByteArray file = readBytes(sitesFile());
    QVERIFY2(!file.contains("ancien-secret") && !file.contains("vieux"), file.constData());
    QVERIFY(file.contains("user=lucie\r\n"));
    const QString key = readSiteTable(sitesFile()).sites.at(0).secretKey;
    QCOMPARE(readSecret(key).password, QStringLiteral("ancien-secret"));
    withDialog("siteDefine", [](QWidget* w) {
        QCOMPARE(child<QLineEdit>(w, "password")->text(), QStringLiteral("ancien-secret"));
        child<QPushButton>(w, "cancelButton")->click();
    });
}

void SiteDefinitionTest::withoutAStoreThePasswordIsKeptForThisRun() {
    NEEDS_STORE(false);
    writeSites("[info]\nnb_sites=1\n[0]\nnom=Jardin\n");
    QVERIFY(start());
    withDialog("siteDefine", [](QWidget* w) {
        child<QLineEdit>(w, "password")->setText(QStringLiteral("secret-du-jour"));
        platform::answerNextBox(platform::BoxAnswer::Ok);
        child<QPushButton>(w, "okButton")->click();
    });
    QCOMPARE(boxTexts().size(), 1);
    QVERIFY2(boxTexts().first().contains(QStringLiteral("gardé pour cette session seulement")), qPrintable(boxTexts().first()));
    QVERIFY(boxTexts().first().contains(QStringLiteral("« Jardin »")));
    QVERIFY(!readBytes(sitesFile()).contains("secret-du-jour"));
    withDialog("siteDefine", [](QWidget* w) {
        QCOMPARE(child<QLineEdit>(w, "password")->text(), QStringLiteral("secret-du-jour"));
        child<QPushButton>(w, "cancelButton")->click();
    });
}

void SiteDefinitionTest::withoutAStoreOldPasswordsStayInTheFile() {
    NEEDS_STORE(false);
    const QByteArray old = "[info]\nnb_sites=1\n[0]\nnom=A\npassword=ancien\n";
    writeSites(old);
    QVERIFY(start());
    QCOMPARE(readBytes(sitesFile()), old);
}

QTEST_MAIN(SiteDefinitionTest)
#include "site_definition_test.moc"
