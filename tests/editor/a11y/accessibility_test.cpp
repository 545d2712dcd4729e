// The editor from the keyboard and through the accessibility layer, on the real window: the keys
// that move between pages, views and the check's findings; option buttons driven the way a
// screen reader drives them (a toggle, no click); and every dialog the commands open, each of
// its controls named for a screen reader and able to take the focus.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "editortest.h"
#include "shell/commands.h"
#include "shell/documents.h"
#include "shell/filedialogs.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

using namespace shell;

namespace {

// Controls known to fail, each still to be mended in its dialog. The list is to stay empty; any
// fault not listed fails the test.
const QStringList kFaultsStillToMend = {};

const QByteArray kPage = "<html>\r\n<head>\r\n<title>Essai</title>\r\n</head>\r\n<body>\r\n"
                         "<p>Du texte <a name=\"haut\">ici</a>.</p>\r\n</body>\r\n</html>\r\n";

// What a screen reader does to an option or radio button: the button's own accessible action,
// which toggles it and sends no click.
void activateAsScreenReader(QAbstractButton* button) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface && iface->actionInterface());
    const QStringList actions = iface->actionInterface()->actionNames();
    QVERIFY2(actions.contains(QAccessibleActionInterface::toggleAction()), qPrintable(actions.join(',')));
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// Parts of a control that are not controls of their own (a combo box's line, a tab bar's scroll
// arrows, an item view's editors).
bool insideCompositeControl(QWidget* w, QWidget* dialog) {
    for (QWidget* p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QTabBar*>(p) ||
            qobject_cast<QAbstractItemView*>(p) || qobject_cast<QCalendarWidget*>(p))
            return true;
    return false;
}

bool isControl(QWidget* w) {
    // A tool bar's overflow arrow is part of the tool bar.
    if (qobject_cast<QScrollBar*>(w) || w->objectName() == QLatin1String("qt_toolbar_ext_button"))
        return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSlider*>(w) ||
           w->inherits("QsciScintillaBase");
}

// A name a screen reader speaks: the control's own, a label tied to it (buddy or a titled group
// box around it), or, for controls whose text is no value, that text.
bool hasAccessibleName(QWidget* w) {
    if (!w->accessibleName().isEmpty())
        return true;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return false;
    if (!iface->relations(QAccessible::Label).isEmpty())
        return true;
    const bool nameIsValue = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w);
    return !nameIsValue && !iface->text(QAccessible::Name).trimmed().isEmpty();
}

// An option among exclusive ones is reached as on every desktop: Tab goes to the group's chosen
// button (Qt takes Tab away from the others) and the arrow keys move within the group.
bool reachedThroughItsGroup(QWidget* w) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || !button->isCheckable())
        return false;
    QList<QAbstractButton*> group;
    if (button->group() && button->group()->exclusive())
        group = button->group()->buttons();
    else if (button->autoExclusive() && button->parentWidget())
        for (QAbstractButton* other : button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (other->autoExclusive())
                group << other;
    for (QAbstractButton* other : group)
        if (other != button && (other->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

// The faults of the controls shown now ("dialog/control (class): what").
void checkShownControls(QWidget* dialog, const QString& where, QStringList& faults, QSet<QWidget*>& seen) {
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (seen.contains(w) || !isControl(w) || !w->isVisibleTo(dialog) || insideCompositeControl(w, dialog))
            continue;
        seen.insert(w);
        const QString id = QStringLiteral("%1/%2 (%3)").arg(where, w->objectName(), QString::fromLatin1(w->metaObject()->className()));
        if (!hasAccessibleName(w))
            faults << id + QStringLiteral(": no accessible name");
        if (!(w->focusPolicy() & Qt::TabFocus) && !reachedThroughItsGroup(w))
            faults << id + QStringLiteral(": cannot take the focus from the keyboard");
    }
}

// Every page of every tab widget of the dialog in turn, so that hidden pages are seen too.
QStringList dialogFaults(QWidget* dialog) {
    QStringList faults;
    QSet<QWidget*> seen;
    const QString where = dialog->objectName() + QLatin1Char(' ') + dialog->windowTitle();
    checkShownControls(dialog, where, faults, seen);
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            checkShownControls(dialog, where + QLatin1Char('/') + tabs->tabText(i), faults, seen);
        }
    return faults;
}

}  // namespace

class AccessibilityTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(test_support::Sandbox::Seed::ProgramFolder); }
    void cleanup() { endTest(); }

    void keysSwitchPages_data();
    void keysSwitchPages();
    void keysShowViewsAndFindings();
    void optionButtonsActOnToggle_data();
    void optionButtonsActOnToggle();
    void everyDialogIsNamedAndReachable();

private:
    MainWindow* startWithPages(int count);
    void press(int key, Qt::KeyboardModifiers modifiers);
};

MainWindow* AccessibilityTest::startWithPages(int count) {
    QStringList pages;
    for (int i = 1; i <= count; ++i)
        pages << write(QStringLiteral("site/page%1.htm").arg(i), "<p>page " + QByteArray::number(i) + "</p>\r\n");
    MainWindow* w = start();
    if (!w)
        return nullptr;
    for (const QString& page : pages) w->documents().openFile(page);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    w->editor()->setFocus();
    return w;
}

// Keys go where the user's keyboard sends them: to the focused widget of the active window.
void AccessibilityTest::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void AccessibilityTest::keysSwitchPages_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
    // What X11 sends for Shift+Tab.
    QTest::newRow("Ctrl+Shift+Backtab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                        << -1;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1;
}

void AccessibilityTest::keysSwitchPages() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    MainWindow* w = startWithPages(3);
    QVERIFY(w);
    QTabBar* tabs = w->documents().tabs();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 2);
    // Round the three pages and once more: each key moves one page, past the ends round to the
    // other end, and the editor shows the page of the selected tab.
    int expected = 2;
    for (int i = 0; i < 4; ++i) {
        press(key, Qt::KeyboardModifiers(modifiers));
        expected = (expected + step + 3) % 3;
        QCOMPARE(tabs->currentIndex(), expected);
        QVERIFY2(w->editor()->text().contains(QStringLiteral("page %1").arg(expected + 1)),
                 qPrintable(w->editor()->text()));
    }
    // The key did not reach the page as text.
    for (int i = 0; i < 3; ++i) {
        tabs->setCurrentIndex(i);
        QCOMPARE(w->editor()->text().trimmed(), QStringLiteral("<p>page %1</p>").arg(i + 1));
    }
}

void AccessibilityTest::keysShowViewsAndFindings() {
    MainWindow* w = startWithPages(2);
    QVERIFY(w);
    QTabBar* views = w->findChild<QTabBar*>(QStringLiteral("viewTabs"));
    QVERIFY(views);
    QVERIFY(views->isTabEnabled(int(View::Preview)));

    press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(w->currentView(), View::Preview);
    QCOMPARE(views->currentIndex(), int(View::Preview));
    // The page keys leave the preview alone.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w->currentView(), View::Preview);
    QCOMPARE(w->documents().tabs()->currentIndex(), 1);

    press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(w->currentView(), View::Page);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->editor()));

    auto* findings = w->findChild<QDockWidget*>(QStringLiteral("checkResultsWindow"));
    QVERIFY(findings);
    QVERIFY(!findings->isVisible());
    press(Qt::Key_4, Qt::ControlModifier);
    QVERIFY(findings->isVisible());
    // A floating tool window is a window of its own: the focus follows once it is active.
    QTRY_VERIFY(QApplication::focusWidget() && findings->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(qobject_cast<QAbstractItemView*>(QApplication::focusWidget()));
    // And back to the page.
    press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(w->currentView(), View::Page);
}

// A button of a dialog activated as a screen reader does it, and what a click would have done.
void AccessibilityTest::optionButtonsActOnToggle_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("tab");  // "" for none
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");  // the field's text, or "checked"

    QTest::newRow("link protocol WEB") << "pageExternalLink" << "" << "webButton" << "linkCombo" << "http://";
    QTest::newRow("link protocol e-mail") << "pageExternalLink" << "" << "emailButton" << "linkCombo" << "mailto:";
    QTest::newRow("link target") << "pageExternalLink" << "Cible pour cadres" << "blankTargetButton"
                                 << "targetEdit" << "_blank";
    QTest::newRow("form method") << "pageForms" << "" << "getButton" << "plainFormButton" << "checked";
}

void AccessibilityTest::optionButtonsActOnToggle() {
    QFETCH(QString, command);
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QVERIFY(start({write(QStringLiteral("page.htm"), kPage)}));

    bool acted = false;
    onNextDialog([&](QWidget* dialog) {
        const auto finish = qScopeGuard([dialog] { static_cast<QDialog*>(dialog)->reject(); });
        if (!tab.isEmpty())
            for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabText(i) == tab)
                        tabs->setCurrentIndex(i);
        auto* b = dialog->findChild<QAbstractButton*>(button);
        QVERIFY2(b, qPrintable(button));
        // A form whose plain-form choice is already made would show nothing: choose the other.
        if (auto* other = dialog->findChild<QRadioButton*>(QStringLiteral("mailFormButton")))
            other->setChecked(true);
        QVERIFY(!b->isChecked());
        QSignalSpy clicks(b, &QAbstractButton::clicked);
        activateAsScreenReader(b);
        QVERIFY(b->isChecked());
        QCOMPARE(clicks.count(), 0);
        if (expected == QLatin1String("checked")) {
            auto* target = dialog->findChild<QAbstractButton*>(field);
            QVERIFY2(target, qPrintable(field));
            QVERIFY(target->isChecked());
        } else if (auto* combo = dialog->findChild<QComboBox*>(field)) {
            QCOMPARE(combo->currentText(), expected);
        } else {
            auto* edit = dialog->findChild<QLineEdit*>(field);
            QVERIFY2(edit, qPrintable(field));
            QCOMPARE(edit->text(), expected);
        }
        acted = true;
    });
    window()->command(command)->trigger();
    QTRY_VERIFY(acted);
}

void AccessibilityTest::everyDialogIsNamedAndReachable() {
    QVERIFY(start({write(QStringLiteral("page.htm"), kPage)}));
    // Commands that open no dialog of the editor's own: the desktop's browser or file dialogs,
    // other programs, the page check, leaving or closing pages.
    const QSet<QString> skipped = {
        QStringLiteral("fileOpen"),         QStringLiteral("fileInsertText"),   QStringLiteral("fileImportRtf"),
        QStringLiteral("fileSaveAs"),       QStringLiteral("fileSave"),         QStringLiteral("fileClose"),
        QStringLiteral("fileCloseAll"),     QStringLiteral("filePrint"),        QStringLiteral("fileQuit"),
        QStringLiteral("toolsExternalPreview"), QStringLiteral("toolsCheckPage"), QStringLiteral("siteReferencing"),
        QStringLiteral("siteFtp"),          QStringLiteral("helpOnlineHome"),   QStringLiteral("helpOnlineNews"),
        QStringLiteral("helpOnlineForum"),  QStringLiteral("helpOnlineSupport"), QStringLiteral("helpContents"),
        QStringLiteral("helpIntroduction"), QStringLiteral("helpFaq"),
    };
    QStringList faults;
    QStringList opened;
    for (const CommandSpec& row : commandTable()) {
        const QString name = QString::fromLatin1(row.objectName);
        QAction* action = window()->command(name);
        if (skipped.contains(name) || !action->isEnabled())
            continue;
        onNextDialog([&](QWidget* dialog) {
            opened << name;
            faults << dialogFaults(dialog);
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
            else
                dialog->close();
        });
        action->trigger();
        // A command that showed no dialog leaves the answer queued; a box it showed is dropped.
        env->modals.reset();
    }
    // The walk really went through the dialogs.
    for (const char* expected : {"pageProperties", "pageExternalLink", "pageImage", "pageTable", "pageForms",
                                 "optionsPreferences", "siteDefine", "editFind", "editGoToLine"})
        QVERIFY2(opened.contains(QLatin1String(expected)), expected);
    for (const QString& known : kFaultsStillToMend) faults.removeAll(known);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
