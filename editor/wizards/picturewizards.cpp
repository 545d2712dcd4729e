/*
 * Binds the four page commands (image, table, frames and image map) to their dialogs. Each command
 * opens a WizardRun and stops if it is not ready. It then builds its dialog with a link function
 * that is relative to the documents, plus the page's folder, and passes run.exec a callback that
 * writes the dialog's markup into the page. The frames command can also move the page's body into
 * the noframes part by way of the clipboard, and afterwards restores whatever the user had there.
 * Default zone names in the image map are numbered from one counter that all runs share.
 */
#include "picturewizards.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <memory>

#include "framesdialog.h"
#include "imagedialog.h"
#include "imagemapeditor.h"
#include "imagewizard.h"
#include "shell/boxes.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/sitepaths.h"
#include "shell/wizardrun.h"
#include "tabledialog.h"

namespace wizards {

namespace {

const QString kNotATable = QStringLiteral(
    "La sélection contient une balise <TABLE> sans aucune ligne <TR> lisible : elle ne peut pas être relue comme "
    "un tableau. Sélectionnez le tableau entier, de <TABLE> à </TABLE>, ou rien pour en créer un nouveau.");

const QString kKeepBody = QStringLiteral(
    "Si vous décidez de garder le corps de votre page (<BODY>...</BODY>)\r\npour les anciens visualiseurs ne "
    "reconnaissant pas les frames,\r\ncelui-ci doit être placé dans la partie sans cadre de votre document\r\n(entre "
    "les marqueurs <NOFRAMES> et </NOFRAMES>)\r\nVoulez-vous le placer automatiquement ?");

// The zones' default names count on through the whole run of the editor.
ShapeCounters& runShapeCounters() {
    static ShapeCounters counters;
    return counters;
}

std::function<QString(const QString&)> relativeLinks(shell::EditorHost& host) {
    // The function holds the host by reference, so it is usable only while the host exists.
    return [&host](const QString& path) { return host.documents().relativeLinkTo(path); };
}

// The folder of the page being edited, with its "/", or empty for a page not saved yet.
QString pageFolder(shell::EditorHost& host) {
    const shell::EditingFile* page = host.activeDocument();
    // A page that has not been saved has no folder, so relative links cannot be resolved for it.
    if (!page || page->path == shell::kUntitled)
        return {};
    return shell::folderPart(page->path);
}

// A link typed by hand leads to this file, relative to the page.
QString linkedFile(shell::EditorHost& host, const QString& link) {
    // With the page in "C:/site/", "img/a.png" becomes "C:/site/img/a.png". An empty or absolute
    // link comes back unchanged, and a relative link on an unsaved page gives an empty string.
    if (link.isEmpty() || QFileInfo(link).isAbsolute())
        return link;
    const QString folder = pageFolder(host);
    return folder.isEmpty() ? QString() : folder + link;
}

// The user's clipboard, put back once the page's body went through it.
class ClipboardKeeper {
public:
    ClipboardKeeper() {
        // Every format is copied as bytes, image data included, because the cut below replaces
        // what the clipboard holds.
        if (const QMimeData* data = QApplication::clipboard()->mimeData()) {
            for (const QString& format : data->formats()) saved_.setData(format, data->data(format));
            if (data->hasImage())
                saved_.setImageData(data->imageData());
        }
    }
    ~ClipboardKeeper() {
        // A new object is handed to the clipboard, since saved_ is destroyed along with the
        // keeper. If nothing was saved, the clipboard is cleared so the cut body does not stay on
        // it.
        auto* copy = new QMimeData;
        for (const QString& format : saved_.formats()) copy->setData(format, saved_.data(format));
        if (saved_.hasImage())
            copy->setImageData(saved_.imageData());
        if (copy->formats().isEmpty()) {
            delete copy;
            QApplication::clipboard()->clear();
        } else {
            QApplication::clipboard()->setMimeData(copy);
        }
    }
    ClipboardKeeper(const ClipboardKeeper&) = delete;
    ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

private:
    QMimeData saved_;
};

// Moves the page's body into the frameset's noframes part: the body is cut to the clipboard, the
// frameset goes after the head, and the body is pasted after <noframes>. The user's clipboard is
// theirs: it is put back afterwards.
void moveBodyIntoNoframes(shell::PageEditor& page, const BodySpan& body, const QString& frameset) {
    const ClipboardKeeper keeper;
    // The body's text is taken before the cut, both to recognise it on the clipboard and as a
    // fallback.
    const QString bodyText = page.wholeText().mid(body.start, body.end - body.start);
    page.setSelectionOffsets(body.start, body.end);
    page.cut();
    // The offset is measured on the text after the cut. If it is not positive, the caret stays
    // where the cut left it.
    const int head = afterHeadEnd(page.wholeText());
    if (head > 0)
        page.setCaretOffset(head);
    const int insertedAt = page.caretOffset();
    page.replaceSelection(frameset);
    // The search starts at the inserted frameset, so a <noframes> placed earlier in the page is
    // not picked.
    const int noframes = int(page.wholeText().indexOf(QLatin1String("<noframes>"), insertedAt, Qt::CaseInsensitive));
    // 10 is the length of "<noframes>", so the caret lands just after the tag.
    page.setCaretOffset(noframes + 10);
    page.replaceSelection(QStringLiteral("\r\n"));
    // Should anything have taken the clipboard meanwhile, the body is still put back whole.
    if (QApplication::clipboard()->text() == bodyText)
        page.paste();
    else
        page.replaceSelection(bodyText);
}

void insertFrameset(shell::EditorHost& host, shell::PageEditor& page, const QString& frameset) {
    const std::optional<BodySpan> body = findBody(page.wholeText());
    // The question is asked only when a body was found, and only a Yes moves it.
    const bool moveBody = body && shell::askBox(host.window(), platform::BoxKind::Information, kKeepBody,
                                                platform::BoxButtons::YesNo) == platform::BoxAnswer::Yes;
    if (!moveBody) {
        page.replaceSelection(frameset);
        return;
    }
    // Repainting is held off while the cut, insertion and paste run, so the intermediate states
    // are not drawn.
    page.setUpdatesEnabled(false);
    moveBodyIntoNoframes(page, *body, frameset);
    page.setUpdatesEnabled(true);
}

}  // namespace

void insertImage(shell::EditorHost& host, const QString& picturePath) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    ImageDialog dialog(relativeLinks(host), pageFolder(host), run.parent());
    if (!picturePath.isEmpty()) {
        // An absolute path is turned into a relative link and also used as the file itself. A
        // typed relative path is kept as the link and resolved against the page's folder.
        if (QFileInfo(picturePath).isAbsolute())
            dialog.prefill(host.documents().relativeLinkTo(picturePath), picturePath);
        else
            dialog.prefill(picturePath, linkedFile(host, picturePath));
    }
    run.exec(dialog, [&dialog](shell::PageEditor& page) {
        // The selected text is kept, and the image is placed after it.
        page.replaceSelection(page.selectedText() + imageElement(dialog.values()));
    });
}

void insertTable(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    const QString selection = host.editor().selectedText();
    std::optional<TableOpening> opening;
    std::unique_ptr<TableDialog> dialog;
    {
        // The wait cursor covers only the parsing and the building of the dialog, and it ends
        // before any box or dialog is shown.
        const shell::WaitCursor wait;
        opening = openTable(selection);
        if (opening) {
            dialog = std::make_unique<TableDialog>(relativeLinks(host), run.parent());
            dialog->fill(opening->values);
        }
    }
    // A selection that cannot be read as a table shows kNotATable, and nothing is inserted.
    if (!opening) {
        shell::informationBox(run.parent(), kNotATable);
        return;
    }
    // A selection read back as a table is not put into a cell of its own.
    const QString loneCellText = opening->readBack ? QString() : selection;
    run.exec(*dialog, [&](shell::PageEditor& page) {
        const shell::WaitCursor wait;
        page.replaceSelection(opening->before + tableMarkup(dialog->values(), loneCellText) + opening->after);
    });
}

void insertFrames(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    FramePages pages{relativeLinks(host),
                     [&host](const QString& link) { return QFileInfo(linkedFile(host, link)).isFile(); }};
    FramesDialog dialog(pages, run.parent());
    run.exec(dialog, [&](shell::PageEditor& page) {
        // A dialog that leaves its markup empty changes nothing in the page.
        if (!dialog.markup().isEmpty())
            insertFrameset(host, page, dialog.markup());
    });
}

void insertImageMap(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    // Passing the shared counters lets default zone names keep counting from where the previous
    // image map run stopped.
    ImageMapEditor editor({host.editor().selectedText(), pageFolder(host), relativeLinks(host), &runShapeCounters()},
                          run.parent());
    run.exec(editor, [&editor](shell::PageEditor& page) {
        if (!editor.result().isEmpty())
            page.replaceSelection(editor.result());
    });
}

void installPictureWizards(shell::EditorHost& host) {
    // Each handler holds the host by reference, so the host must outlive the handlers it is given.
    host.setCommandHandler("pageImage", [&host] { insertImage(host); });
    host.setCommandHandler("pageTable", [&host] { insertTable(host); });
    host.setCommandHandler("pageFrames", [&host] { insertFrames(host); });
    host.setCommandHandler("pageImageMap", [&host] { insertImageMap(host); });
}

}  // namespace wizards
