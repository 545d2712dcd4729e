/*
 * PreviewFeatures is built by install and owned by the host through its QObject parent. At
 * construction it picks and creates the internal viewer, puts it in the viewer panel inside the
 * shell's viewer area, and creates the page check. It also hands the host its preview slot and its
 * command handlers, which forward to the external browsers. When the host later asks for a
 * preview, showPreview writes the active page's path into the address box and shows the temporary
 * file the host produced.
 */
#include "preview.h"

#include <QApplication>
#include <QLayout>

#include "pagecheck.h"
#include "platform/messagebox.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/settings.h"
#include "viewerpanel.h"

namespace preview {

namespace {

// Shown once at start when the setting asks for the web engine but this build cannot give it; the
// built-in viewer is then used.
const QString kWebEngineRefused = QStringLiteral(
    "Impossible d'utiliser Internet Explorer comme navigateur interne ! Il y a eu un problème pendant "
    "l'initialisation d'un module propre à Internet Explorer. L'utilisation de ce dernier comme navigateur "
    "interne "
    "de Tramelle nécessite que Internet Explorer version 3.01 (ou plus) soit installé sur la machine. Le "
    "navigateur interne de Tramelle sera utilisé en remplacement. Vous pouvez paramétrer le navigateur "
    "interne "
    "depuis le menu \"Options\" | \"Préférences générales\" | \"Navigateur interne\"...");

}  // namespace

// The host is the QObject parent, so the host deletes this object; the pointer install returns
// does not own it.
PreviewFeatures::PreviewFeatures(shell::EditorHost& host) : QObject(&host), host_(host), browsers_(host) {
    setObjectName(QStringLiteral("previewFeatures"));
    createViewer();
    pageCheck_ = new PageCheck(host_);

    connect(&host_, &shell::EditorHost::previewRequested, this, &PreviewFeatures::showPreview);
    host_.setViewAvailable(shell::View::Preview, true);
    host_.setCommandHandler("toolsExternalPreview", [this] { browsers_.previewExternally(); });
    host_.setCommandHandler("optionsNetscapePath", [this] { browsers_.askBrowserPath(); });
    host_.setAddressOpener([this](const QString& address) { browsers_.openAddressExternally(address); });
}

PreviewFeatures::~PreviewFeatures() = default;

void PreviewFeatures::createViewer() {
    bool refused = false;
    // The setting is 0, 1 or 2. For example, a setting of 2 in a build without the web engine
    // gives BuiltIn with refused set.
    const ViewerMode mode = chooseViewerMode(host_.settings().readInt(shell::keys::kInternalViewer),
                                             webEngineBuilt(), &refused);
    if (refused)
        platform::error(QStringLiteral("Tramelle"), kWebEngineRefused, host_.window());
    // Even when WebEngine is chosen, createWebEngineViewer may return nothing, so the built-in
    // viewer below is the fallback in every case.
    std::unique_ptr<InternalViewer> viewer =
        mode == ViewerMode::WebEngine ? createWebEngineViewer() : nullptr;
    if (!viewer)
        viewer = createBuiltInViewer();

    // The shell's viewer panel covers the editor in the " Aperçu " view; the viewer fills it.
    viewerPanel_ = new ViewerPanel(std::move(viewer));
    // Adding the panel to the area's layout reparents it to the area widget, which then deletes
    // it.
    host_.area(shell::Area::Viewer)->layout()->addWidget(viewerPanel_);
}

void PreviewFeatures::showPreview(const QString& temporaryPage) {
    const shell::EditingFile* page = host_.activeDocument();
    // With no active document, the address text is left empty.
    viewerPanel_->setAddressText(page ? page->path : QString());
    // Lets pending events, such as repainting the new address text, run before the page is read.
    QApplication::processEvents();
    viewerPanel_->showFile(temporaryPage);
}

PreviewFeatures* install(shell::EditorHost& host) {
    return new PreviewFeatures(host);
}

}  // namespace preview
