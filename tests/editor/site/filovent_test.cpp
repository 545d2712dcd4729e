// Filovent against a real FTP server on the loopback (pyftpdlib), with the password in a real
// keyring of the test's own session: the files that arrive, the update of changed files only, a
// refused login, and the quoting that keeps a site's values from adding lftp commands.
#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "filovent/publishscript.h"
#include "filovent/windows.h"
#include "site/secretstore.h"
#include "site/sitetable.h"

namespace {

// The same user and password are given to the server at start and to every site the tests write. A
// login succeeds unless a test stores another password.
const QString kUser = QStringLiteral("jardinier");
// Quotes, a backslash, a semicolon and a comma: each must reach the server as it is.
const QString kPassword = QStringLiteral("mot \"de\" passe;\\,é");

// Creates missing parent folders first, since the tests write nested paths. Returns true only if
// the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing or unreadable file reads as the "(absent)" marker. A check can then tell it from an
// empty file.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

}  // namespace

// One server process is started in initTestCase and shared by every case. The local and remote
// folders are also kept between cases, so a later case sees files written by an earlier one.
class FiloventTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void quoting_data();
    void quoting();
    void serverAddresses();
    void sendsTheWholeSite();
    void updateSendsOnlyChangedFiles();
    void refusedLoginFails();
    void remoteFolderWindow();

private:
    // Runs Filovent with argument until it ends; its exit code.
    int runFilovent(const QString& argument, const QString& password = kPassword);
    // Stores the password in the keyring, then writes a one-site table that refers to it only by
    // key.
    void writeSites(const QString& password);

    // The home, site and server folders all live under dir_, which QTemporaryDir removes when the
    // test object is destroyed.
    QTemporaryDir dir_;
    QProcess server_;
    // port_ stays zero until the server's first output line gives its port.
    int port_ = 0;
    QString home_, local_, remoteRoot_;
};

void FiloventTest::initTestCase() {
    QVERIFY(dir_.isValid());
    home_ = dir_.filePath("home");
    local_ = dir_.filePath("site");
    remoteRoot_ = dir_.filePath("serveur");
    QVERIFY(QDir().mkpath(home_) && QDir().mkpath(remoteRoot_));
    // The server script's path comes from the environment. The script is given the remote root,
    // the user and the password, and then prints the port it listens on.
    server_.start(QStringLiteral("/usr/bin/python3"),
                  {qEnvironmentVariable("TRAMELLE_TEST_FTP_SERVER"), remoteRoot_, kUser, kPassword});
    QVERIFY(server_.waitForStarted());
    // Waits up to 20 seconds for that first line. On timeout, the server's error output becomes
    // the failure message.
    QVERIFY2(server_.waitForReadyRead(20000), server_.readAllStandardError().constData());
    port_ = server_.readLine().trimmed().toInt();
    QVERIFY(port_ > 0);
}

void FiloventTest::cleanupTestCase() {
    // Killing and then waiting leaves no server process behind after the last case.
    server_.kill();
    server_.waitForFinished();
}

void FiloventTest::writeSites(const QString& password) {
    // The key name is fixed, so each run overwrites the same keyring entry with the password of
    // that run.
    const QString key = QStringLiteral("site-filovent-test");
    QCOMPARE(site::writeSecret(key, password), site::SecretStatus::Ok);
    site::Site s;
    s.name = QStringLiteral("Jardin");
    s.folder = local_;
    // The server address carries the port read at start, on the loopback.
    s.server = QStringLiteral("127.0.0.1:%1").arg(port_);
    s.user = kUser;
    s.remoteFolder = QStringLiteral("www");
    s.secretKey = key;
    QVERIFY(site::writeSiteTable(home_ + "/sites.dat", {s}, 0));
    // Nothing of the password in the file.
    QVERIFY(!readFile(home_ + "/sites.dat").contains("passe"));
}

int FiloventTest::runFilovent(const QString& argument, const QString& password) {
    writeSites(password);
    QProcess filovent;
    // TRAMELLE_HOME points Filovent at home_, where writeSites put sites.dat. The offscreen
    // platform lets it run without a display, and forwarded channels put its output into the test
    // log.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TRAMELLE_HOME", home_);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    filovent.setProcessEnvironment(env);
    filovent.setProcessChannelMode(QProcess::ForwardedChannels);
    filovent.start(qEnvironmentVariable("TRAMELLE_TEST_FILOVENT"), {argument, "--fermer-a-la-fin"});
    // A run gets two minutes. A hung run is killed and reported as -1, which no case expects.
    if (!filovent.waitForFinished(120000)) {
        filovent.kill();
        return -1;
    }
    return filovent.exitCode();
}

void FiloventTest::quoting_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted");  // empty: refused
    QTest::newRow("plain") << "www" << "\"www\"";
    // Each quote and backslash gets a backslash before it, and the whole value is wrapped in
    // quotes: a"b\c becomes "a\"b\\c".
    QTest::newRow("quote and backslash") << "a\"b\\c" << "\"a\\\"b\\\\c\"";
    // A semicolon or a "!" inside the quotes stays part of the value, so it cannot start another
    // lftp command.
    QTest::newRow("semicolon stays inside") << "x; !rm -rf ~" << "\"x; !rm -rf ~\"";
    // A line break is not quoted at all. lftpQuoted gives no value, and value_or turns that into
    // the empty expected text.
    QTest::newRow("line break refused") << "www\n!touch /tmp/x" << "";
    QTest::newRow("carriage return refused") << "www\r" << "";
}

void FiloventTest::quoting() {
    QFETCH(QString, value);
    QFETCH(QString, quoted);
    QCOMPARE(filovent::lftpQuoted(value).value_or(QString()), quoted);
}

void FiloventTest::serverAddresses() {
    QCOMPARE(filovent::serverAddress("ftp.jardin.fr").value_or(""), QStringLiteral("ftp://ftp.jardin.fr"));
    QCOMPARE(filovent::serverAddress("sftp://jardin.fr").value_or(""), QStringLiteral("sftp://jardin.fr"));
    QCOMPARE(filovent::serverAddress("FTPS://jardin.fr:990").value_or(""), QStringLiteral("FTPS://jardin.fr:990"));
    // Other schemes and an empty text give no address.
    QVERIFY(!filovent::serverAddress("http://jardin.fr"));
    QVERIFY(!filovent::serverAddress("file:///etc"));
    QVERIFY(!filovent::serverAddress(""));
    // A site whose folder would add a command gets no script at all.
    site::Site s;
    s.name = "x";
    s.server = "ftp.jardin.fr";
    s.folder = "/site\nquit";
    // The line break in the folder would end the lftp line and start a new command, so
    // publishScript returns only an error.
    const filovent::Script script = filovent::publishScript(s, "p", filovent::Mode::Whole);
    QVERIFY(script.text.isEmpty());
    QVERIFY(!script.error.isEmpty());
}

void FiloventTest::sendsTheWholeSite() {
    // The CRLF ending and the lone 0xE9 bytes are compared byte for byte on the server below, so
    // any line-break or encoding conversion during the transfer would fail the case.
    QVERIFY(writeFile(local_ + "/index.htm", "<html>accueil</html>\r\n"));
    QVERIFY(writeFile(local_ + "/sous/page.htm", "<p>\xe9t\xe9</p>"));
    QVERIFY(writeFile(local_ + "/images/logo.gif", QByteArray(5000, 'g')));
    QCOMPARE(runFilovent("entier"), 0);
    QCOMPARE(readFile(remoteRoot_ + "/www/index.htm"), QByteArray("<html>accueil</html>\r\n"));
    QCOMPARE(readFile(remoteRoot_ + "/www/sous/page.htm"), QByteArray("<p>\xe9t\xe9</p>"));
    QCOMPARE(readFile(remoteRoot_ + "/www/images/logo.gif"), QByteArray(5000, 'g'));
}

void FiloventTest::updateSendsOnlyChangedFiles() {
    QVERIFY(writeFile(local_ + "/index.htm", "<html>accueil</html>\r\n"));
    QVERIFY(writeFile(local_ + "/autre.htm", "autre"));
    // A first whole upload gives the server copies of both pages.
    QCOMPARE(runFilovent("entier"), 0);
    // On the server autre.htm is changed behind our back; locally only index.htm changes (and
    // is dated later), and a new page appears.
    QVERIFY(writeFile(remoteRoot_ + "/www/autre.htm", "distant"));
    QVERIFY(writeFile(local_ + "/index.htm", "<html>nouvel accueil</html>\r\n"));
    {
        QFile f(local_ + "/index.htm");
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Dating index.htm an hour ahead makes it newer than its server copy, whatever small clock
        // gap there is. setFileTime needs the file open, and the braces close it.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    }
    QVERIFY(writeFile(local_ + "/nouvelle.htm", "nouvelle"));
    QCOMPARE(runFilovent("mise_a_jour"), 0);
    QCOMPARE(readFile(remoteRoot_ + "/www/index.htm"), QByteArray("<html>nouvel accueil</html>\r\n"));
    QCOMPARE(readFile(remoteRoot_ + "/www/nouvelle.htm"), QByteArray("nouvelle"));
    // autre.htm still holds the server's own text, so the unchanged local file was not sent again
    // in update mode.
    QCOMPARE(readFile(remoteRoot_ + "/www/autre.htm"), QByteArray("distant"));
}

void FiloventTest::refusedLoginFails() {
    QVERIFY(writeFile(local_ + "/refus.htm", "x"));
    // The keyring now holds a wrong password, so the login is refused. The run ends with code 1
    // and the file never reaches the server.
    QCOMPARE(runFilovent("entier", "pas le bon"), 1);
    QCOMPARE(readFile(remoteRoot_ + "/www/refus.htm"), QByteArray("(absent)"));
}

void FiloventTest::remoteFolderWindow() {
    QVERIFY(writeFile(remoteRoot_ + "/distant/a.htm", "a"));
    QVERIFY(writeFile(remoteRoot_ + "/distant/b.htm", "b"));
    QVERIFY(writeFile(remoteRoot_ + "/distant/sous/c.htm", "c"));
    site::Site s;
    s.name = QStringLiteral("Jardin");
    s.folder = local_;
    s.server = QStringLiteral("127.0.0.1:%1").arg(port_);
    s.user = kUser;
    s.remoteFolder = QStringLiteral("distant");
    // The window is given the site and the password directly, without the keyring.
    std::unique_ptr<QWidget> window(filovent::remoteWindow(s, kPassword));
    window->show();
    auto* list = window->findChild<QListWidget*>("distant");
    // names reads the list's current labels on each call, so the QTRY macros can poll it while the
    // listing arrives.
    const auto names = [list] {
        QStringList all;
        for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
        return all;
    };
    // The listing comes from the server asynchronously, so the check retries for up to 20 seconds.
    // A folder is shown with a trailing slash.
    QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList{"a.htm", "b.htm", "sous/"}), 20000);

    list->setCurrentRow(0);
    // Row 0 is a.htm, so deleting it must remove the file on the server too.
    window->findChild<QPushButton*>("deleteButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList{"b.htm", "sous/"}), 20000);
    QVERIFY(!QFile::exists(remoteRoot_ + "/distant/a.htm"));

    list->setCurrentRow(0);
    // The rename click opens a modal input dialog that blocks the click. This timer answers it 200
    // ms later with the new name, and does nothing if no input dialog is up by then.
    QTimer::singleShot(200, [] {
        auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!ask)
            return;
        ask->setTextValue(QStringLiteral("été.htm"));
        ask->accept();
    });
    window->findChild<QPushButton*>("renameButton")->click();
    // After the rename, the expected order puts "sous/" before "été.htm".
    QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList{"sous/", "été.htm"}), 20000);
    // The renamed file keeps b.htm's bytes.
    QCOMPARE(readFile(remoteRoot_ + "/distant/été.htm"), QByteArray("b"));
}

QTEST_MAIN(FiloventTest)
#include "filovent_test.moc"
