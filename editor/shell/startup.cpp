/*
 * Sets up what the editor leaves outside itself and its start-up windows. The shell verb is
 * written under the classes root and mirrored by a desktop entry whose Exec value execArgument
 * quotes, and the validator's two values go through one registry batch. runAndWait runs a helper
 * program to its end. The splash window and the about box both take their picture from
 * productPicture.
 */
#include "startup.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace shell {

namespace {

// An argument of a desktop entry's Exec key: quoted, with the four reserved characters escaped.
QString execArgument(const QString& argument) {
    QString escaped;
    for (QChar c : argument) {
        // Double quote, backquote, dollar and backslash each get a backslash in front, as quoted
        // desktop-entry arguments require: /opt/a$b becomes "/opt/a\$b".
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    // Percent signs are doubled last so they cannot be read as field codes like the %f added after
    // the argument.
    escaped.replace(u'%', QStringLiteral("%%"));
    return u'"' + escaped + u'"';
}

QPixmap productPicture() {
    QPixmap picture(platform::resourcesFolder() + QStringLiteral("icones/tramelle.png"));
    // Without the image file a plain dark 320 by 120 picture is used, so both windows still get a
    // definite size.
    if (picture.isNull()) {
        picture = QPixmap(320, 120);
        picture.fill(QColor(0x10, 0x30, 0x60));
    }
    return picture;
}

}  // namespace

QString desktopEntryPath() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/applications/tramelle.desktop");
}

QString desktopEntryText(const QString& executablePath) {
    const QString exec = execArgument(executablePath) + QStringLiteral(" %f");
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Tramelle\n"
               "GenericName=Éditeur HTML\n"
               "Comment=Écrire des pages HTML à la main\n"
               "Exec=%1\n"
               "Icon=%2\n"
               "Terminal=false\n"
               "MimeType=text/html;application/xhtml+xml;\n"
               "Categories=Development;WebDevelopment;\n"
               "Actions=editer;\n"
               "\n"
               "[Desktop Action editer]\n"
               "Name=%3\n"
               "Exec=%1\n")
        .arg(exec, platform::resourcesFolder() + QStringLiteral("icones/tramelle.png"), kShellVerbName);
}

void registerShellVerb(const QString& executablePath) {
    using platform::Hive;
    using platform::Registry;
    Registry::write(Hive::ClassesRoot, kShellVerbKey, QString(), kShellVerbName);
    Registry::write(Hive::ClassesRoot, kShellVerbCommandKey, QString(),
                    executablePath + QStringLiteral(" \"%1\""));
    const QString entry = desktopEntryPath();
    // The applications folder may not exist yet, so it is created first; neither result is
    // checked.
    QDir().mkpath(QFileInfo(entry).absolutePath());
    platform::writeFileAtomically(entry, desktopEntryText(executablePath).toUtf8());
}

void writeValidatorValues() {
    using platform::Hive;
    platform::RegistryBatch batch(Hive::CurrentUser);
    batch.write(kValidatorKey, QStringLiteral("Language"), QStringLiteral("1"));
    batch.write(kValidatorKey, QStringLiteral("DefaultConfigurationFilenameV25"),
                platform::programFolder() + QStringLiteral("syntaxe/tramellehtml.cfg"));
    batch.commit();
}

int runAndWait(const QString& program, const QStringList& arguments) {
    QProcess process;
    // The child's output and error streams go straight to the editor's own, so nothing is read
    // here.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return -1;
    process.waitForFinished(-1);
    // A crash gives -1 so it cannot pass for an exit code.
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setAutoFillBackground(true);
    const QPixmap picture = productPicture();
    auto* image = new QLabel;
    image->setPixmap(picture);
    auto* caption = new QLabel(QStringLiteral("Chargement de Tramelle..."));
    caption->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    // The black background shows as a one-pixel border on the left, right and top. The extra 2 and
    // 28 in the fixed size cover those margins and the caption line.
    layout->setContentsMargins(1, 1, 1, 0);
    layout->setSpacing(0);
    layout->addWidget(image);
    layout->addWidget(caption);
    setFixedSize(picture.width() + 2, picture.height() + 28);
    if (QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

void showAboutBox(QWidget* parent) {
    QDialog box(parent, Qt::Dialog | Qt::FramelessWindowHint);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setWindowTitle(QStringLiteral("A propos de Tramelle"));
    const QPixmap picture = productPicture();
    auto* image = new QLabel;
    image->setPixmap(picture);
    auto* address = new QLabel(QStringLiteral("Tramelle 4.1 — Vaudrel — https://tramelle.vaudrel.example/"));
    address->setAlignment(Qt::AlignCenter);
    auto* credits = new QLabel;
    credits->setObjectName(QStringLiteral("credits"));
    const QString text = QStringLiteral(
        "Tramelle, l'éditeur HTML pour écrire vos pages à la main.    Conception et programmation : l'équipe "
        "Tramelle.    Merci à tous nos utilisateurs !    ");
    // Every 150 ms the credits rotate by one character, so shift 3 turns "abcdef" into "defabc".
    // The modulo brings shift back to 0 after a full turn.
    auto* scroll = new QTimer(&box);
    int shift = 0;
    QObject::connect(scroll, &QTimer::timeout, credits, [credits, text, &shift] {
        shift = (shift + 1) % int(text.size());
        credits->setText(text.mid(shift) + text.left(shift));
    });
    credits->setText(text);
    scroll->start(150);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("okButton"));
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    // The scrolling credits take the width they are given; the picture and the address are
    // shown whole.
    credits->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(image);
    layout->addWidget(address);
    layout->addWidget(credits);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // The credits' width is ignored, so only the picture with its borders or the layout's wish
    // sets the width, whichever is larger.
    box.setFixedWidth(std::max(picture.width() + 2, layout->sizeHint().width()));
    box.exec();
}

}  // namespace shell
