/*
 * Drives the "&Formulaires..." command and its floating tool bar. FormToolBar's nine control
 * buttons emit controlRequested, which FormCommand::insertControl turns into the counters' next
 * text at the selection, while the help button opens the help topic. FormCommand docks the bar in
 * the host's Forms tool window and owns the counters, which every run resets. A run hides the bar
 * if it is visible. Otherwise it creates a form when the page holds no "<form", or asks
 * ExistingFormDialog whether to place the caret before the first "</form" or to create another.
 */
#include "formtoolbar.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>

#include "formdialogs.h"
#include "insertionsettings.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/settings.h"
#include "shell/wizardrun.h"

namespace wizards {

namespace {

struct ToolButtonText {
    FormControl control;
    const char* name;   // the control's name, after its click handler
    const char* label;  // drawn on the button
    const char* hint;
};
// The row order follows FormControl, and each row's name becomes the button's object name.
const ToolButtonText kButtons[] = {
    {FormControl::Edit, "edit", "[abc]", "Boîte d'édition"},
    {FormControl::Password, "SpeedButton27d", "[***]", "Boîte à mot de passe"},
    {FormControl::TextArea, "textarea", "[¶]", "Zone de texte"},
    {FormControl::CheckBox, "checkbox", "☑", "Case à cocher"},
    {FormControl::Radio, "radio", "◉", "Bouton \"radio\""},
    {FormControl::Submit, "bouton", "OK", "Bouton d'envoi"},
    {FormControl::Reset, "bouton_efface2", "RAZ", "Bouton de remise à zéro"},
    {FormControl::List, "liste", "☰", "Liste"},
    {FormControl::DropDownList, "liste_deroulante", "▾", "Liste déroulante"},
};

QToolButton* toolButton(const char* name, const QString& label, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setText(label);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // StrongFocus lets each button take focus both by Tab and by click.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumSize(34, 28);
    return button;
}

// The caret goes up this many lines after a new form, onto its first empty line.
constexpr int kLinesUpIntoTheForm = 3;

}  // namespace

FormToolBar::FormToolBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("formToolBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (const ToolButtonText& b : kButtons) {
        QToolButton* button = toolButton(b.name, QString::fromUtf8(b.label), QString::fromUtf8(b.hint));
        connect(button, &QToolButton::clicked, this,
                [this, control = b.control] { emit controlRequested(control); });
        layout->addWidget(button);
    }
    QToolButton* help = toolButton("formsHelpButton", QStringLiteral("?"), QStringLiteral("Aide"));
    connect(help, &QToolButton::clicked, this, &FormToolBar::helpRequested);
    layout->addSpacing(6);
    layout->addWidget(help);
}

FormCommand::FormCommand(shell::EditorHost& host)
    : QObject(&host), host_(host), dock_(*host.toolWindow(shell::ToolWindow::Forms)) {
    auto* bar = new FormToolBar;
    dock_.setWidget(bar);
    connect(bar, &FormToolBar::controlRequested, this, &FormCommand::insertControl);
    connect(bar, &FormToolBar::helpRequested, this,
            [this] { host_.showHelpTopic(QStringLiteral("formulaires.htm")); });
    // The buttons insert into the page: without one they wait.
    connect(&host_, &shell::EditorHost::activeDocumentChanged, bar,
            [this, bar] { bar->setEnabled(host_.activeDocument() != nullptr); });
}

void FormCommand::placeToolBar() {
    const QRect screen = host_.window()->screen()->geometry();
    dock_.setFloating(true);
    dock_.adjustSize();
    // The position is taken from the screen's width and height. On a 1920 by 1080 screen the dock
    // goes to (860, 490).
    dock_.move(screen.width() / 2 - 100, screen.height() / 2 - 50);
}

void FormCommand::showToolBar() {
    dock_.widget()->setEnabled(true);
    dock_.show();
    dock_.raise();
}

void FormCommand::run() {
    host_.backToPageView();
    if (!host_.activeDocument())
        return;
    // The counters reset on every run, even a run that only hides the bar, so numbering restarts.
    counters_.reset();
    placeToolBar();
    // A second run while the bar shows hides it, which makes the command a toggle.
    if (dock_.isVisible()) {
        dock_.hide();
        return;
    }
    const QString text = host_.editor().wholeText();
    // The search is case-insensitive over the whole text, so any "<form" or "<FORM" counts.
    if (!text.contains(QLatin1String("<form"), Qt::CaseInsensitive)) {
        createForm();
        return;
    }
    ExistingFormDialog dialog(host_.window());
    shell::connectHelp(dialog, host_);
    // Cancelling the question leaves the page as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.continueExisting())
        continueForm(text);
    else
        createForm();
}

void FormCommand::createForm() {
    shell::WizardRun run(host_);
    if (!run.ready())
        return;
    const shell::Settings& settings = host_.settings();
    QString script = settings.read(keys::kFormMailScript);
    // An empty or whitespace-only setting falls back to the key's default.
    if (script.trimmed().isEmpty())
        script = QString::fromUtf8(keys::kFormMailScript.fallback);
    FormDialog dialog(settings.read(keys::kEmail), script, run.parent());
    const bool confirmed = run.exec(dialog, [&dialog](shell::PageEditor& page) {
        page.replaceSelection(dialog.markup());
        const auto [column, line] = page.caretColumnLine();
        page.setCaretColumnLine(column, qMax(1, line - kLinesUpIntoTheForm));
    });
    if (confirmed)
        showToolBar();
}

void FormCommand::continueForm(const QString& text) {
    // The bar shows even when no closing tag is found.
    showToolBar();
    // The caret goes before the first closing tag, so the controls the bar inserts land inside the
    // first form.
    const qsizetype end = text.indexOf(QLatin1String("</form"), 0, Qt::CaseInsensitive);
    if (end < 0)
        return;
    host_.window()->raise();
    host_.window()->activateWindow();
    host_.editor().setCaretOffset(int(end));
    host_.editor().setFocus();
}

void FormCommand::insertControl(FormControl control) {
    // The page view comes first, because the insertion acts on the page editor.
    host_.backToPageView();
    if (!host_.activeDocument())
        return;
    shell::PageEditor& page = host_.editor();
    page.replaceSelection(counters_.next(control));
    page.setFocus();
}

}  // namespace wizards
