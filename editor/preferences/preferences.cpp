#include "preferences.h"

#include <QScreen>
#include <QToolBar>

#include "preferencesdialog.h"
#include "shell/boxes.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/settings.h"
#include "shell/wizardrun.h"

namespace preferences {

namespace {

using namespace shell::keys;

// What the dialog shows at opening: the bars and the editor as they are now, the rest as stored.
// With no page open, the gutter and word wrap boxes stay ticked.
Preferences currentPreferences(shell::EditorHost& host) {
    const shell::Settings& settings = host.settings();
    const Preferences defaults = defaultPreferences();
    Preferences p;
    p.leftTagBar = !host.bar(shell::BarId::LeftTags)->isHidden();
    p.rightTagBar = !host.bar(shell::BarId::RightTags)->isHidden();
    const bool pageOpen = host.activeDocument() != nullptr;
    p.gutter = !pageOpen || host.editor().gutterShown();
    p.wordWrap = !pageOpen || host.editor().wrapMode() != QsciScintilla::WrapNone;
    p.hideBarsInPreview = settings.readBool(kHideBarsInPreview);
    p.links = shell::colourFromName(settings.read(kColourLinks), defaults.links);
    p.images = shell::colourFromName(settings.read(kColourImages), defaults.images);
    p.comments = shell::colourFromName(settings.read(kColourComments), defaults.comments);
    p.tags = shell::colourFromName(settings.read(kColourTags), defaults.tags);
    p.pageText = shell::colourFromName(settings.read(kColourPageText), defaults.pageText);
    p.viewer = settings.readInt(kInternalViewer);
    p.classicDrag = settings.readBool(kDragFollowsMouse);
    return p;
}

// The tag bars and the word wrap last for the run; the rest is stored when the settings file is
// writable. The gutter and the drag behaviour are stored only while a page is open, and the
// editor takes the stored colours and gutter at once.
void apply(shell::EditorHost& host, const Preferences& p, bool viewerTouched) {
    if (viewerTouched)
        shell::informationBox(host.window(),
                              QStringLiteral("Le changement de navigateur interne sera effectif au prochain "
                                             "démarrage de Tramelle."));
    const shell::WaitCursor wait;
    host.bar(shell::BarId::LeftTags)->setVisible(p.leftTagBar);
    host.bar(shell::BarId::RightTags)->setVisible(p.rightTagBar);
    shell::Settings& settings = host.settings();
    const bool pageOpen = host.activeDocument() != nullptr;
    if (settings.writable()) {
        settings.writeBool(kHideBarsInPreview, p.hideBarsInPreview);
        if (pageOpen) {
            settings.writeBool(kGutter, p.gutter);
            settings.writeBool(kDragFollowsMouse, p.classicDrag);
        }
        settings.write(kInternalViewer, QString::number(p.viewer));
        settings.write(kColourLinks, shell::colourToName(p.links));
        settings.write(kColourImages, shell::colourToName(p.images));
        settings.write(kColourComments, shell::colourToName(p.comments));
        settings.write(kColourTags, shell::colourToName(p.tags));
        settings.write(kColourPageText, shell::colourToName(p.pageText));
        if (pageOpen)
            emit host.editorSettingsChanged();
    }
    if (pageOpen)
        host.editor().setWrapMode(p.wordWrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

void centreOnScreen(QWidget& dialog) {
    dialog.adjustSize();
    if (QScreen* screen = dialog.screen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
}

}  // namespace

void showPreferences(shell::EditorHost& host) {
    PreferencesDialog dialog(currentPreferences(host), host.window());
    shell::connectHelp(dialog, host);
    centreOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    apply(host, dialog.values(), dialog.viewerTouched());
}

void install(shell::EditorHost& host) {
    host.setCommandHandler("optionsPreferences", [&host] { showPreferences(host); });
}

}  // namespace preferences
