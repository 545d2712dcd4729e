#include "preview.h"

#include <QApplication>
#include <QDockWidget>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pagecheck.h"
#include "platform/messagebox.h"
#include "shell/mainwindow.h"
#include "viewerpanel.h"

namespace preview {

namespace {

const QString kWebEngineRefused = QStringLiteral(
    "Impossible d'utiliser Internet Explorer comme navigateur interne ! Il y a eu un problème pendant "
    "l'initialisation d'un module propre à Internet Explorer. L'utilisation de ce dernier comme navigateur "
    "interne "
    "de Tramelle nécessite que Internet Explorer version 3.01 (ou plus) soit installé sur la machine. Le "
    "navigateur interne de Tramelle sera utilisé en remplacement. Vous pouvez paramétrer le navigateur "
    "interne "
    "depuis le menu \"Options\" | \"Préférences générales\" | \"Navigateur interne\"...");

// The screenshot script shows the preview or a checked page this way; users never set it.
void scheduleScreenshotView(shell::MainWindow& window, PreviewFeatures& features) {
    const QString view = qEnvironmentVariable("TRAMELLE_SCREENSHOT_VIEW");
    if (view.isEmpty())
        return;
    QTimer::singleShot(1500, &window, [&window, &features, view] {
        if (view == QLatin1String("apercu"))
            window.findChild<QTabBar*>(QStringLiteral("viewTabs"))
                ->setCurrentIndex(int(shell::View::Preview));
        else if (view == QLatin1String("verification")) {
            features.pageCheck()->run();
            QTreeWidget* findings = features.pageCheck()->panel()->list();
            findings->setCurrentItem(findings->topLevelItem(0));
        } else if (view == QLatin1String("chemin"))
            features.browsers().askBrowserPath();
    });
}

}  // namespace

PreviewFeatures::PreviewFeatures(shell::MainWindow& window)
    : QObject(&window), window_(window), browsers_(window) {
    setObjectName(QStringLiteral("previewFeatures"));
    createViewer();
    pageCheck_ =
        new PageCheck(window_, *window_.findChild<QDockWidget*>(QStringLiteral("checkResultsWindow")));

    window_.setPreviewHandler([this](const QString& page) { showPreview(page); });
    window_.setCommandHandler(QStringLiteral("toolsCheckPage"), [this] { pageCheck_->run(); });
    window_.setCommandHandler(QStringLiteral("toolsExternalPreview"),
                              [this] { browsers_.previewExternally(); });
    window_.setCommandHandler(QStringLiteral("optionsNetscapePath"), [this] { browsers_.askBrowserPath(); });
}

PreviewFeatures::~PreviewFeatures() = default;

void PreviewFeatures::createViewer() {
    bool refused = false;
    const ViewerMode mode = chooseViewerMode(window_.settings().readInt(shell::keys::kInternalViewer),
                                             webEngineBuilt(), &refused);
    if (refused)
        platform::error(QStringLiteral("Tramelle"), kWebEngineRefused, &window_);
    std::unique_ptr<InternalViewer> viewer =
        mode == ViewerMode::WebEngine ? createWebEngineViewer() : nullptr;
    if (!viewer)
        viewer = createBuiltInViewer();

    // The shell's viewer panel covers the editor in the " Aperçu " view; the viewer fills it.
    QWidget* area = window_.findChild<QWidget*>(QStringLiteral("viewerPanel"));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    viewerPanel_ = new ViewerPanel(std::move(viewer));
    layout->addWidget(viewerPanel_);
}

void PreviewFeatures::showPreview(const QString& temporaryPage) {
    const shell::EditingFile* page = window_.activeDocument();
    viewerPanel_->setAddressText(page ? page->path : QString());
    QApplication::processEvents();
    viewerPanel_->showFile(temporaryPage);
}

PreviewFeatures* install(shell::MainWindow& window) {
    auto* features = new PreviewFeatures(window);
    scheduleScreenshotView(window, *features);
    return features;
}

}  // namespace preview
