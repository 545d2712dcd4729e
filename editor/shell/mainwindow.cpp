/*
 * Builds the editor's main window from the menu, command, button and key tables, and routes every
 * command through one gate. Each QAction calls runCommand by name, which runs the handler given to
 * setCommandHandler only while the action is enabled. refreshCommands recomputes enabling from
 * each command's rule, its menu, any condition and the page or site mode, and runs whenever
 * documents, text or selection change. setView switches among the page, preview and site views,
 * keeping two tab strips in step. The window also keeps the reopen menu and the tool bar pictures
 * stored in settings.
 */
#include "mainwindow.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include "boxes.h"
#include "channellistener.h"
#include "documents.h"
#include "editingcommands.h"
#include "filedialogs.h"
#include "helpwindow.h"
#include "pageeditor.h"
#include "platform/paths.h"
#include "startup.h"

namespace shell {

namespace {

// Tab indices are used as View values (int(View::Preview) picks a tab), so this order follows that
// enum.
const QString kViewNames[] = {QStringLiteral(" Page "), QStringLiteral(" Aperçu "), QStringLiteral(" Site ")};
// Stored as a bar picture setting to mean the picture was removed, which loadBarPictures tells
// apart from an empty setting.
const QString kNoPicture = QStringLiteral("aucune");

// The area shown while no page is open: a double-click there opens one.
class BareArea : public QWidget {
public:
    explicit BareArea(std::function<void()> onDoubleClick) : onDoubleClick_(std::move(onDoubleClick)) {
        setObjectName(QStringLiteral("bareArea"));
        setAccessibleName(QStringLiteral("Aucune page ouverte"));
        setBackgroundRole(QPalette::Dark);
        setAutoFillBackground(true);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { onDoubleClick_(); }
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Double-cliquez ici pour ouvrir une page"));
    }

private:
    std::function<void()> onDoubleClick_;
};

// Tabs drawn along the bottom edge without a base line; the page area and the site area each get
// one strip.
QTabBar* viewTabStrip(const char* name) {
    auto* tabs = new QTabBar;
    tabs->setObjectName(QString::fromLatin1(name));
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->setDrawBase(false);
    for (const QString& view : kViewNames) tabs->addTab(view);
    tabs->setAccessibleName(QStringLiteral("Vues"));
    return tabs;
}

QIcon barIcon(const char* file) {
    return QIcon(platform::resourcesFolder() + QStringLiteral("icones/") + QString::fromLatin1(file));
}

// Icons come from the desktop's theme. A session without a desktop (no theme named, or only the
// bare "hicolor" base) gets Breeze, which setup installs; a name no theme knows falls back to
// Breeze, then to the program's own picture.
void useIconTheme() {
    static const QString kFallback = QStringLiteral("breeze");
    const QString current = QIcon::themeName();
    // Any other desktop theme is left in place.
    if (current.isEmpty() || current == QLatin1String("hicolor"))
        QIcon::setThemeName(kFallback);
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(kFallback);
}

QIcon themeIcon(const char* name) {
    const QString themed = QString::fromLatin1(name);
    // Gives a null icon for an empty or unknown name, so callers can fall back to the program's
    // own picture.
    return themed.isEmpty() || !QIcon::hasThemeIcon(themed) ? QIcon() : QIcon::fromTheme(themed);
}

const SettingKey& pictureKey(BarId id) {
    switch (id) {
        case BarId::Top:
            return keys::kTopBarPicture;
        case BarId::LeftTags:
            return keys::kLeftBarPicture;
        case BarId::RightTags:
            return keys::kRightBarPicture;
    }
    // Reached only for a value outside the enum.
    return keys::kTopBarPicture;
}

QString builtInBarPicture() {
    return platform::resourcesFolder() + QStringLiteral("icones/fond_barre.png");
}

}  // namespace

MainWindow::MainWindow(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), arguments_(arguments) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Tramelle"));
    useIconTheme();
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Fills the available screen area less 5 pixels on each side; an area of 1920 by 1040 at
        // (0, 0) gives a window of 1910 by 1030 at (5, 5).
        setGeometry(area.left() + 5, area.top() + 5, area.width() - 10, area.height() - 10);
    }

    // The editor comes first because Documents takes a reference to it.
    editor_ = new PageEditor;
    editor_->setAccessibleName(QStringLiteral("Page"));
    // The editor gets the text of its key shortcuts from the settings through this callback.
    editor_->setShortcutTextSource([this](int key) { return settings_.shortcutText(key); });
    documents_ = new Documents(*editor_, settings_, recent_, this);
    host_ = new EditorHost(*this);
    // buildBars looks up each button's command, so the menus must be built first. The central area
    // needs the document tabs, and connectCommands needs both the commands and the view widgets.
    buildMenus();
    buildBars();
    buildToolWindows();
    buildCentralArea();
    buildKeys();
    connectCommands();
    editing_ = new EditingCommands(*host_);

    registerShellVerb(QFileInfo(QApplication::applicationFilePath()).absoluteFilePath());
    // The window starts as if no page were open, showing the bare area.
    showDocumentArea(false);
    refreshCommands();

    // A stored site folder becomes the process's current directory, but only if it exists.
    const QString browserFolder = settings_.read(keys::kSiteFolder);
    if (QDir(browserFolder).exists())
        QDir::setCurrent(browserFolder);
    // The stored browser choice checks one of the two browser actions; closeEvent writes it back.
    chooseExternalBrowser(settings_.readBool(keys::kLastBrowser));
    bar(BarId::RightTags)->show();
    buildInitialReopenMenu();
    loadBarPictures();

    channel_ = new ChannelListener(QStringLiteral("TForm1"), this);
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------------------------
// Menus and commands

void MainWindow::buildMenus() {
    // Submenus are not added to the menu bar; each waits in this map under the command it must
    // stand before.
    QHash<QString, QMenu*> submenuBefore;  // command name -> the submenu that stands before it
    for (const MenuSpec& row : menuTable()) {
        auto* m = new QMenu(QString::fromUtf8(row.text), this);
        m->setObjectName(QString::fromLatin1(row.objectName));
        menus_.insert(row.id, m);
        if (row.parent)
            submenuBefore.insert(QString::fromLatin1(row.placedBefore), m);
        else
            menuBar()->addMenu(m);
    }
    reopenMenu_ = menus_.value(MenuId::Reopen);

    // Each command goes into its menu; the submenus take their places in the menu order.
    for (const CommandSpec& row : commandTable()) {
        QMenu* m = menus_.value(row.menu);
        const QString name = QString::fromLatin1(row.objectName);
        // The submenu goes into the menu of the command that follows it, ahead of that command and
        // its separator. A submenu whose command never appears in the table is not placed
        // anywhere.
        if (QMenu* submenu = submenuBefore.value(name))
            m->addMenu(submenu);
        if (row.separatorBefore)
            m->addSeparator();
        auto* action = new QAction(QString::fromUtf8(row.text), this);
        action->setObjectName(name);
        // An empty shortcut text leaves the action without a shortcut.
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        action->setCheckable(row.checkable);
        action->setIcon(themeIcon(row.themeIcon));
        m->addAction(action);
        commands_.insert(name, action);
        // The action only names its command; runCommand then applies the enabled check and the
        // handler set later.
        connect(action, &QAction::triggered, this, [this, name] { runCommand(name); });
    }
    command(QStringLiteral("siteDocumentList"))->setChecked(true);
    // Puts the two browser choices in one exclusive group, so checking one unchecks the other.
    auto* browsers = new QActionGroup(this);
    browsers->addAction(command(QStringLiteral("optionsExplorer")));
    browsers->addAction(command(QStringLiteral("optionsNetscape")));

    // The reopen list and the enabling are brought up to date each time the File menu opens.
    connect(menus_.value(MenuId::File), &QMenu::aboutToShow, this, [this] {
        rebuildReopenMenu();
        refreshCommands();
    });
    connect(menus_.value(MenuId::Edit), &QMenu::aboutToShow, this, &MainWindow::refreshCommands);
}

void MainWindow::buildBars() {
    const struct {
        BarId id;
        const char* name;
        const char* title;
        Qt::ToolBarArea area;
    } bars[] = {
        {BarId::Top, "topBar", "Barre d'outils", Qt::TopToolBarArea},
        {BarId::LeftTags, "leftTagBar", "Barre HTML", Qt::LeftToolBarArea},
        {BarId::RightTags, "rightTagBar", "Barre HTML spécialisée", Qt::RightToolBarArea},
    };
    for (const auto& b : bars) {
        auto* toolBar = new QToolBar(QString::fromUtf8(b.title), this);
        toolBar->setObjectName(QString::fromLatin1(b.name));
        toolBar->setMovable(false);
        toolBar->setIconSize(QSize(24, 24));
        // The bar's context menu is the picture menu for that bar.
        toolBar->setContextMenuPolicy(Qt::CustomContextMenu);
        const BarId id = b.id;
        connect(toolBar, &QWidget::customContextMenuRequested, this,
                [this, id, toolBar](const QPoint& p) { showBarMenu(id, toolBar->mapToGlobal(p)); });
        addToolBar(b.area, toolBar);
        bars_.insert(b.id, toolBar);
    }
    for (const ButtonSpec& row : buttonTable()) {
        const QString commandName = QString::fromLatin1(row.command);
        const CommandSpec* commandRow = findCommand(commandName);
        // A button takes its command's theme icon when the theme has it, and otherwise its own
        // picture from the program's icons folder.
        QIcon icon = themeIcon(commandRow ? commandRow->themeIcon : "");
        if (icon.isNull())
            icon = barIcon(row.icon);
        auto* action = new QAction(icon, QString::fromUtf8(row.hint), this);
        action->setObjectName(QString::fromLatin1(row.objectName));
        action->setToolTip(QString::fromUtf8(row.hint));
        QAction* command = commands_.value(commandName);
        // Every button row must name a command from the command table.
        Q_ASSERT(command);
        // A menu entry without a theme icon shows its button's.
        if (command->icon().isNull())
            command->setIcon(icon);
        connect(action, &QAction::triggered, this, [this, commandName] { runCommand(commandName); });
        // A button is enabled exactly when its command is.
        action->setEnabled(command->isEnabled());
        // The changed signal also fires for text or icon changes; the button simply reads the
        // enabled state again each time.
        connect(command, &QAction::changed, action, [action, command] { action->setEnabled(command->isEnabled()); });
        bars_.value(row.bar)->addAction(action);
        buttons_.insert(action->objectName(), action);
    }
    // The animation panel at the right end of the top bar.
    auto* stretch = new QWidget;
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // siteButtonsEnd_ marks the slot after the last tool button. addSiteButton inserts before it,
    // so site buttons stay left of the expanding space and the animation panel.
    siteButtonsEnd_ = bar(BarId::Top)->addWidget(stretch);
    animationPanel_ = new QLabel;
    animationPanel_->setObjectName(QStringLiteral("animationPanel"));
    animationPanel_->setAccessibleName(QStringLiteral("Tramelle"));
    animationPanel_->setFixedSize(64, 32);
    animationPanel_->setStyleSheet(QStringLiteral("background: black;"));
    animationPanel_->setPixmap(QPixmap(platform::resourcesFolder() + QStringLiteral("icones/animation.png")));
    bar(BarId::Top)->addWidget(animationPanel_);
}

void MainWindow::buildToolWindows() {
    const struct {
        ToolWindow id;
        const char* name;
        const char* title;
        Qt::DockWidgetArea area;
    } windows[] = {
        {ToolWindow::Forms, "formsToolWindow", "Création de formulaires", Qt::TopDockWidgetArea},
        {ToolWindow::InteractiveReference, "interactiveReferenceWindow", "Référence HTML interactive",
         Qt::RightDockWidgetArea},
        {ToolWindow::CheckResults, "checkResultsWindow", "Vérification de la syntaxe en cours...",
         Qt::BottomDockWidgetArea},
        {ToolWindow::PageCheck, "pageCheckWindow", "Vérification de la page", Qt::RightDockWidgetArea},
        {ToolWindow::Properties, "propertiesWindow", "Propriétés", Qt::RightDockWidgetArea},
        {ToolWindow::CustomTags, "customTagsWindow", "Balises personnalisées", Qt::LeftDockWidgetArea},
        {ToolWindow::SpecialCharacters, "specialCharactersWindow", "Caractères spéciaux",
         Qt::RightDockWidgetArea},
    };
    // Each tool window starts hidden with an empty widget, to be filled and shown later.
    for (const auto& w : windows) {
        auto* dock = new QDockWidget(QString::fromUtf8(w.title), this);
        dock->setObjectName(QString::fromLatin1(w.name));
        dock->setWidget(new QWidget);
        addDockWidget(w.area, dock);
        dock->hide();
        toolWindows_.insert(w.id, dock);
    }
}

void MainWindow::buildKeys() {
    // Collects the keys the window's own actions use, so the editor's bindings for them can be
    // cleared below.
    QList<int> taken;
    for (const KeySpec& row : keyTable()) {
        auto* action = new QAction(QString::fromUtf8(row.text), this);
        action->setObjectName(QString::fromLatin1(row.objectName));
        QList<QKeySequence> keys;
        for (const char* key : row.shortcuts) {
            keys << QKeySequence(QString::fromLatin1(key));
            // Only the first key combination of each sequence is recorded.
            taken << keys.last()[0].toCombined();
        }
        action->setShortcuts(keys);
        // WindowShortcut lets these keys work wherever the focus is inside the window.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        const QString name = action->objectName();
        // The handler picks its behaviour by object name; a key row whose name is not listed here
        // does nothing.
        connect(action, &QAction::triggered, this, [this, name] {
            if (name == QLatin1String("keyNextPage"))
                switchPage(1);
            else if (name == QLatin1String("keyPreviousPage"))
                switchPage(-1);
            else if (name == QLatin1String("keyPageView"))
                showViewFromKey(View::Page);
            else if (name == QLatin1String("keyPreviewView"))
                showViewFromKey(View::Preview);
            else if (name == QLatin1String("keySiteView"))
                showViewFromKey(View::Site);
            else if (name == QLatin1String("keyFindings"))
                focusFindings();
        });
    }
    // The editor control would take these keys for itself (Ctrl+PgUp and Ctrl+PgDown move by
    // paragraph in some of its key maps).
    for (QsciCommand* c : editor_->standardCommands()->commands()) {
        // A key of 0 unbinds the editor command, so the window's action receives the keystroke
        // instead.
        if (taken.contains(c->key()))
            c->setKey(0);
        if (taken.contains(c->alternateKey()))
            c->setAlternateKey(0);
    }
}

void MainWindow::buildCentralArea() {
    viewerArea_ = new QWidget;
    viewerArea_->setObjectName(QStringLiteral("viewerPanel"));
    new QVBoxLayout(viewerArea_);
    viewerArea_->layout()->setContentsMargins(0, 0, 0, 0);
    // A double-click runs fileOpen through the usual gate, so it does nothing while fileOpen is
    // disabled.
    bareArea_ = new BareArea([this] { runCommand(QStringLiteral("fileOpen")); });
    // The stack holds the bare area when no page is open, the editor, and the viewer area used by
    // the preview.
    editorStack_ = new QStackedWidget;
    editorStack_->addWidget(bareArea_);
    editorStack_->addWidget(editor_);
    editorStack_->addWidget(viewerArea_);

    viewTabs_ = viewTabStrip("viewTabs");
    viewSpacer_ = new QWidget;
    // The spacer appears only in the preview when the tag bars are hidden; setView shows or hides
    // it.
    viewSpacer_->setFixedWidth(28);
    viewSpacer_->hide();
    auto* separator = new QFrame;
    separator->setObjectName(QStringLiteral("separatorLine"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separatorLine_ = separator;
    auto* viewRow = new QHBoxLayout;
    viewRow->setContentsMargins(0, 0, 0, 0);
    viewRow->addWidget(viewSpacer_);
    viewRow->addWidget(viewTabs_);
    viewRow->addStretch();

    pageArea_ = new QWidget;
    pageArea_->setObjectName(QStringLiteral("pageArea"));
    auto* pageLayout = new QVBoxLayout(pageArea_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(documents_->tabs());
    pageLayout->addWidget(editorStack_, 1);
    pageLayout->addWidget(separatorLine_);
    pageLayout->addLayout(viewRow);

    siteArea_ = new QWidget;
    siteArea_->setObjectName(QStringLiteral("siteArea"));
    siteViewTabs_ = viewTabStrip("siteViewTabs");
    auto* siteLayout = new QVBoxLayout(siteArea_);
    siteLayout->setContentsMargins(0, 0, 0, 0);
    siteMapArea_ = new QWidget;
    siteMapArea_->setObjectName(QStringLiteral("siteMapArea"));
    new QVBoxLayout(siteMapArea_);
    siteMapArea_->layout()->setContentsMargins(0, 0, 0, 0);
    siteLayout->addWidget(siteMapArea_, 1);
    siteLayout->addWidget(siteViewTabs_, 0, Qt::AlignLeft);

    // Index 0 is the page area and index 1 the site area; setView switches between them.
    areas_ = new QStackedWidget;
    areas_->addWidget(pageArea_);
    areas_->addWidget(siteArea_);

    fileBrowserArea_ = new QWidget;
    fileBrowserArea_->setObjectName(QStringLiteral("fileBrowserPanel"));
    new QVBoxLayout(fileBrowserArea_);
    fileBrowserArea_->layout()->setContentsMargins(0, 0, 0, 0);
    fileBrowserArea_->hide();  // filled and shown by the file browser

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("mainSplitter"));
    splitter->addWidget(areas_);
    splitter->addWidget(fileBrowserArea_);
    // Extra width goes to the areas rather than to the file browser panel.
    splitter->setStretchFactor(0, 1);
    setCentralWidget(splitter);

    connect(viewTabs_, &QTabBar::currentChanged, this, &MainWindow::onViewTabChanged);
    connect(siteViewTabs_, &QTabBar::currentChanged, this, &MainWindow::onViewTabChanged);
    // The preview and site tabs start disabled until setViewAvailable turns them on.
    for (QTabBar* tabs : {viewTabs_, siteViewTabs_}) {
        tabs->setTabEnabled(int(View::Preview), false);
        tabs->setTabEnabled(int(View::Site), false);
    }
}

void MainWindow::connectCommands() {
    // Handlers for the commands this window implements itself. A command with no handler stays
    // disabled until setCommandHandler gives it one.
    const std::pair<const char*, std::function<void()>> built[] = {
        {"fileOpen", [this] { documents_->askAndOpen(); }},
        {"fileSave", [this] { documents_->save(); }},
        {"fileSaveAs", [this] { documents_->saveAs(); }},
        {"fileClose", [this] { documents_->closeActive(); }},
        {"fileCloseAll", [this] { documents_->closeAll(); }},
        {"filePrint", [this] { documents_->print(); }},
        {"fileQuit", [this] { close(); }},
        {"optionsExplorer", [this] { chooseExternalBrowser(true); }},
        {"optionsNetscape", [this] { chooseExternalBrowser(false); }},
        {"helpContents", [this] { showHelpTopic(helpTopicForCurrentView()); }},
        {"helpIntroduction", [this] { showHelpTopic(QStringLiteral("intro.htm")); }},
        {"helpFaq", [this] { showHelpTopic(QStringLiteral("faq.htm")); }},
        {"helpAbout", [this] { showAboutBox(this); }},
    };
    // An empty condition leaves a command's enabling to its rule and its menu alone.
    for (const auto& [name, handler] : built) setCommandHandler(name, handler, {});

    connect(documents_, &Documents::pageViewNeeded, this, &MainWindow::backToPageView);
    // documentsOpen_ feeds ruleHolds and the menu states, so it is set before the commands are
    // refreshed.
    connect(documents_, &Documents::anyOpenChanged, this, [this](bool anyOpen) {
        documentsOpen_ = anyOpen;
        showDocumentArea(anyOpen);
        refreshCommands();
    });
    connect(documents_, &Documents::stateChanged, this, &MainWindow::refreshCommands);
    connect(documents_, &Documents::activeChanged, host_, &EditorHost::activeDocumentChanged);
    connect(documents_, &Documents::opened, host_, &EditorHost::documentOpened);
    connect(host_, &EditorHost::editorSettingsChanged, this, &MainWindow::applyEditorSettings);
    // Text and selection changes matter to the Selection, CanUndo and CanRedo rules.
    connect(editor_, &QsciScintilla::textChanged, this, &MainWindow::refreshCommands);
    connect(editor_, &QsciScintilla::selectionChanged, this, &MainWindow::refreshCommands);
    refreshCommands();
}

QAction* MainWindow::command(const QString& objectName) const {
    return commands_.value(objectName);
}
QMenu* MainWindow::menu(MenuId id) const {
    return menus_.value(id);
}
QToolBar* MainWindow::bar(BarId id) const {
    return bars_.value(id);
}
QAction* MainWindow::button(const QString& objectName) const {
    return buttons_.value(objectName);
}

void MainWindow::setCommandHandler(const char* command, std::function<void()> handler,
                                   std::function<bool()> condition) {
    const QString name = QString::fromLatin1(command);
    // An unknown name is logged, stops a debug build through Q_ASSERT_X, aborts when
    // TRAMELLE_STRICT is set, and otherwise returns without storing the handler.
    if (!commands_.contains(name)) {
        // A misspelt command would leave its feature silently unreachable.
        qCritical("Tramelle: no command named %s", command);
        Q_ASSERT_X(false, "setCommandHandler", command);
        if (qEnvironmentVariableIsSet("TRAMELLE_STRICT"))
            std::abort();
        return;
    }
    // A later call for the same name replaces both its handler and its condition.
    handlers_.insert(name, std::move(handler));
    if (condition)
        conditions_.insert(name, std::move(condition));
    else
        conditions_.remove(name);
    refreshCommands();
}

void MainWindow::runCommand(const QString& name) {
    // A command runs only while it is enabled, whether from its menu entry, its button or a key.
    QAction* action = commands_.value(name);
    // Unknown names and disabled actions are ignored, so a key or button cannot run a command its
    // menu entry refuses.
    if (!action || !action->isEnabled())
        return;
    if (auto handler = handlers_.value(name))
        handler();
}

bool MainWindow::ruleHolds(EnableRule rule) const {
    switch (rule) {
        case EnableRule::Always:
            return true;
        case EnableRule::Document:
            // Every rule except Always needs an open document.
            return documentsOpen_;
        case EnableRule::Selection:
            return documentsOpen_ && editor_->hasSelectedText();
        case EnableRule::CanUndo:
            return documentsOpen_ && editor_->isUndoAvailable();
        case EnableRule::CanRedo:
            return documentsOpen_ && editor_->isRedoAvailable();
    }
    return false;
}

void MainWindow::refreshCommands() {
    // Whole menus: the site view leaves only "&Site WEB" and "&Aide"; the page menus need a page.
    const bool pageMenus = documentsOpen_ && !siteMode_;
    const QHash<MenuId, bool> menuOn = {
        {MenuId::File, !siteMode_}, {MenuId::Reopen, !siteMode_}, {MenuId::Edit, pageMenus},
        {MenuId::Page, pageMenus},  {MenuId::Site, true},         {MenuId::Options, !siteMode_},
        {MenuId::Tools, pageMenus}, {MenuId::Help, true},         {MenuId::HelpReference, true},
        {MenuId::HelpOnline, true},
    };
    // The reopen menu is skipped here because the reopen builders manage its enabled state.
    for (auto it = menus_.cbegin(); it != menus_.cend(); ++it)
        if (it.key() != MenuId::Reopen)
            it.value()->menuAction()->setEnabled(menuOn.value(it.key()));
    for (const CommandSpec& row : commandTable()) {
        const QString name = QString::fromLatin1(row.objectName);
        const auto condition = conditions_.value(name);
        // Enabled only with a handler, a holding rule, an enabled menu and a true condition if one
        // is set. For example, a Selection command in the Edit menu stays disabled in the page
        // view until text is selected.
        commands_.value(name)->setEnabled(handlers_.contains(name) && ruleHolds(row.rule) &&
                                          menuOn.value(row.menu) && (!condition || condition()));
    }
    // Buttons marked hiddenInSiteMode hide in the site mode, while site buttons show only there.
    for (const ButtonSpec& row : buttonTable())
        if (row.hiddenInSiteMode)
            buttons_.value(QString::fromLatin1(row.objectName))->setVisible(!siteMode_);
    for (QAction* siteButton : siteButtons_) siteButton->setVisible(siteMode_);
}

void MainWindow::showDocumentArea(bool shown) {
    documents_->tabs()->setVisible(shown);
    viewTabs_->setVisible(shown);
    separatorLine_->setVisible(shown);
    // With no page open the stack shows the bare area, and otherwise the editor.
    editorStack_->setCurrentWidget(shown ? static_cast<QWidget*>(editor_) : bareArea_);
}

void MainWindow::setPageMode() {
    siteMode_ = false;
    refreshCommands();
}

void MainWindow::setSiteMode() {
    siteMode_ = true;
    refreshCommands();
}

void MainWindow::chooseExternalBrowser(bool explorer) {
    command(explorer ? QStringLiteral("optionsExplorer") : QStringLiteral("optionsNetscape"))
        ->setChecked(true);
}

// ---------------------------------------------------------------------------------------------
// Views

void MainWindow::addSiteButton(QAction* button) {
    // Inserted before the marker, so each new button lands after the ones already added.
    bar(BarId::Top)->insertAction(siteButtonsEnd_, button);
    siteButtons_.push_back(button);
    // Visible only in the site mode; refreshCommands keeps it that way afterwards.
    button->setVisible(siteMode_);
}

void MainWindow::setViewAvailable(View view, bool available) {
    // The tab index equals the View value in both strips.
    for (QTabBar* tabs : {viewTabs_, siteViewTabs_}) tabs->setTabEnabled(int(view), available);
}

void MainWindow::onViewTabChanged(int index) {
    // The two strips always show the same view; moving one does not run the other's change.
    for (QTabBar* tabs : {viewTabs_, siteViewTabs_}) {
        // Blocking signals stops the mirrored change from re-entering this slot.
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(index);
    }
    // While backToPageView is resetting the strips, a change is only mirrored and does not run
    // setView.
    if (!backInProgress_)
        setView(View(index));
}

void MainWindow::backToPageView() {
    // Returns to the page without going through setView. The viewer is swapped back for the
    // editor, the document tabs follow documentsOpen_, and both strips move to Page without
    // emitting changes.
    backInProgress_ = true;
    if (editorStack_->currentWidget() == viewerArea_)
        editorStack_->setCurrentWidget(editor_);
    documents_->tabs()->setVisible(documentsOpen_);
    for (QTabBar* tabs : {viewTabs_, siteViewTabs_}) {
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(int(View::Page));
    }
    // Only the preview is left here; a site view keeps view_ unchanged.
    if (view_ == View::Preview)
        view_ = View::Page;
    backInProgress_ = false;
}

void MainWindow::setView(View view) {
    const auto hideSiteWindows = [this] {
        toolWindows_.value(ToolWindow::PageCheck)->hide();
        toolWindows_.value(ToolWindow::Properties)->hide();
    };
    switch (view) {
        case View::Page:
            // The preview is undone, the tag bars and separator return, the page check and
            // properties windows close, and the caret goes back to where it was when the preview
            // began.
            backToPageView();
            setPageMode();
            bar(BarId::LeftTags)->show();
            bar(BarId::RightTags)->show();
            separatorLine_->show();
            viewSpacer_->hide();
            hideSiteWindows();
            areas_->setCurrentWidget(pageArea_);
            if (documentsOpen_)
                editor_->setCaretColumnLine(savedCaret_.first, savedCaret_.second);
            break;
        case View::Preview: {
            // Pending events are handled before the view changes, and again after the page file is
            // written, before the preview is requested.
            QApplication::processEvents();
            setPageMode();
            // With this setting on, the tag bars go and the spacer takes their place in the tab
            // row.
            const bool hideBars = settings_.readBool(keys::kHideBarsInPreview);
            bar(BarId::LeftTags)->setVisible(!hideBars);
            bar(BarId::RightTags)->setVisible(!hideBars);
            viewSpacer_->setVisible(hideBars);
            separatorLine_->hide();
            hideSiteWindows();
            areas_->setCurrentWidget(pageArea_);
            // Saved here so the page view can put the caret back later.
            savedCaret_ = editor_->caretColumnLine();
            documents_->tabs()->hide();
            editorStack_->setCurrentWidget(viewerArea_);
            // The editor's whole text, unsaved edits included, is written to a file whose path
            // goes out with previewRequested.
            const QString page = documents_->writeTemporaryPageFile(editor_->wholeText());
            QApplication::processEvents();
            view_ = view;
            emit host_->previewRequested(page);
            break;
        }
        case View::Site:
            // Only the Site menu and help stay usable. The site area with its own tab strip
            // replaces the page area, and the tag bars and document tabs are hidden.
            setSiteMode();
            areas_->setCurrentWidget(siteArea_);
            bar(BarId::LeftTags)->hide();
            bar(BarId::RightTags)->hide();
            documents_->tabs()->hide();
            view_ = view;
            emit host_->siteViewShown();
            break;
    }
    view_ = view;
}

// ---------------------------------------------------------------------------------------------
// Start, help, shutdown

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // firstShow runs on the first show event only; later hide and show cycles skip it.
    if (shown_)
        return;
    shown_ = true;
    firstShow();
}

void MainWindow::firstShow() {
    // Only the first argument is checked, and it opens only as an existing file whose suffix is
    // HTM or HTML in any case, so "index.Html" opens and "notes.txt" does not.
    if (!arguments_.isEmpty()) {
        const QFileInfo page(arguments_.first());
        const QString extension = page.suffix().toUpper();
        if (page.isFile() && (extension == QLatin1String("HTM") || extension == QLatin1String("HTML")))
            documents_->openFile(page.absoluteFilePath());
    }
    writeValidatorValues();
    applyEditorSettings();
}

void MainWindow::applyEditorSettings() {
    // Each colour setting is read through colourFromName together with its own default colour.
    editor_->setGutterShown(settings_.readBool(keys::kGutter));
    editor_->setHighlightColours(colourFromName(settings_.read(keys::kColourPageText), Qt::black),
                                 colourFromName(settings_.read(keys::kColourTags), QColor(0x000080)),
                                 colourFromName(settings_.read(keys::kColourImages), QColor(0x800080)),
                                 colourFromName(settings_.read(keys::kColourLinks), QColor(0x008080)),
                                 colourFromName(settings_.read(keys::kColourComments), QColor(0x808080)));
    // The edge marker is off and word wrapping is on, whatever the settings say.
    editor_->setEdgeMode(QsciScintilla::EdgeNone);
    editor_->setWrapMode(QsciScintilla::WrapWord);
}

QString MainWindow::helpTopicForCurrentView() const {
    // The help contents command opens the page that belongs to the current view.
    switch (view_) {
        case View::Page:
            return QStringLiteral("intro.htm");
        case View::Preview:
            return QStringLiteral("apercu.htm");
        case View::Site:
            return QStringLiteral("mode_site.htm");
    }
    return QStringLiteral("intro.htm");
}

// Ctrl+Tab and Ctrl+PgDown go to the next page, round from the last to the first, as the
// document tabs would by the mouse; only where those tabs are shown.
void MainWindow::switchPage(int step) {
    QTabBar* tabs = documents_->tabs();
    const int count = tabs->count();
    // Nothing happens without a page, outside the page view, with fewer than two pages, or while
    // the editor is not the widget on show.
    if (!documentsOpen_ || view_ != View::Page || count < 2 || editorStack_->currentWidget() != editor_)
        return;
    // Adding count keeps the value non-negative before the modulo; with 3 pages, step 1 from index
    // 2 gives 0 and step -1 from index 0 gives 2.
    tabs->setCurrentIndex((tabs->currentIndex() + step + count) % count);
    editor_->setFocus(Qt::ShortcutFocusReason);
}

// A view key does what a click on the view's tab does, when that tab can be clicked.
void MainWindow::showViewFromKey(View view) {
    // The strip of the area on screen is the one that would take the click.
    QTabBar* strip = areas_->currentWidget() == siteArea_ ? siteViewTabs_ : viewTabs_;
    // A hidden strip, a disabled tab, or a view already shown makes the key do nothing.
    if (!strip->isVisible() || !strip->isTabEnabled(int(view)) || strip->currentIndex() == int(view))
        return;
    // Setting the index emits currentChanged, which runs onViewTabChanged and so setView.
    strip->setCurrentIndex(int(view));
    if (view == View::Page && documentsOpen_)
        editor_->setFocus(Qt::ShortcutFocusReason);
}

// Ctrl+4 shows the page check's findings and puts the focus in their list.
void MainWindow::focusFindings() {
    // The key is ignored in the site mode.
    if (siteMode_)
        return;
    QDockWidget* dock = toolWindows_.value(ToolWindow::CheckResults);
    dock->show();
    dock->raise();
    QWidget* target = nullptr;
    // The first item view visible within the dock gets the focus; failing that, the dock's widget
    // gets it if it accepts focus at all.
    for (auto* list : dock->widget()->findChildren<QAbstractItemView*>())
        if (list->isVisibleTo(dock)) {
            target = list;
            break;
        }
    if (!target && dock->widget()->focusPolicy() != Qt::NoFocus)
        target = dock->widget();
    if (target) {
        dock->activateWindow();
        target->setFocus(Qt::ShortcutFocusReason);
    }
}

void MainWindow::showHelpTopic(const QString& topic) {
    // The signal goes out even when showTopic then finds the page missing.
    emit host_->helpTopicShown(topic);
    HelpWindow::showTopic(topic, this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A true result from closeAll keeps the window open. Otherwise the shutdown signal goes out,
    // and the browser choice is stored when the settings can be written.
    if (documents_->closeAll()) {
        event->ignore();
        return;
    }
    emit host_->shuttingDown();
    if (settings_.writable())
        settings_.writeBool(keys::kLastBrowser, command(QStringLiteral("optionsExplorer"))->isChecked());
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Recent files

void MainWindow::buildInitialReopenMenu() {
    reopenMenu_->clear();
    const auto entries = recent_.filledEntries();
    // An empty first entry disables the menu, and reopenDisabledForRun_ makes rebuildReopenMenu
    // leave it that way.
    if (recent_.entry(1).isEmpty()) {
        // Stays disabled for the whole run, even once files are recorded.
        reopenDisabledForRun_ = true;
        reopenMenu_->menuAction()->setEnabled(false);
        return;
    }
    // The first build lists every filled entry, even paths whose files are gone; a click opens the
    // entry only if it still names a file.
    for (const auto& [number, path] : entries) {
        const int entry = number;
        reopenMenu_->addAction(path, this, [this, entry] {
            // The entry is read again at click time, so the item opens what the entry holds then,
            // not the path it shows.
            const QString stored = recent_.entry(entry);
            if (QFileInfo(stored).isFile())
                documents_->openFile(stored);
        });
    }
}

void MainWindow::rebuildReopenMenu() {
    // An empty first entry disables the menu each time File opens; a menu disabled for the run is
    // left untouched.
    if (recent_.entry(1).isEmpty()) {
        reopenMenu_->menuAction()->setEnabled(false);
        return;
    }
    if (reopenDisabledForRun_)
        return;
    // One item per entry that names an existing file, each opening what its entry holds when
    // clicked.
    reopenMenu_->clear();
    // Unlike the first build, only entries that name existing files are listed, each with an
    // object name such as "reopen3".
    for (const auto& [number, path] : recent_.existingEntries()) {
        const int entry = number;
        QAction* item = reopenMenu_->addAction(path, this, [this, entry] {
            const QString stored = recent_.entry(entry);
            if (QFileInfo(stored).isFile())
                documents_->openFile(stored);
        });
        item->setObjectName(QStringLiteral("reopen%1").arg(entry));
    }
}

// ---------------------------------------------------------------------------------------------
// Tool bar pictures

void MainWindow::loadBarPictures() {
    for (BarId id : {BarId::Top, BarId::LeftTags, BarId::RightTags}) {
        const QString stored = settings_.read(pictureKey(id));
        // A stored file that exists is shown. Otherwise the top bar gets the built-in picture, and
        // a tag bar gets it too unless its setting is "aucune", which leaves it bare. An empty
        // setting therefore means the built-in picture.
        if (!stored.isEmpty() && stored != kNoPicture && QFileInfo(stored).isFile())
            showBarPicture(id, stored);
        else if (id == BarId::Top || stored != kNoPicture)
            showBarPicture(id, builtInBarPicture());
        else
            showBarPicture(id, QString());
    }
}

void MainWindow::showBarPicture(BarId id, const QString& path) {
    QToolBar* toolBar = bar(id);
    // The path is kept as the bar's "picture" property, empty when the bar has no picture.
    toolBar->setProperty("picture", path);
    if (path.isEmpty()) {
        toolBar->setStyleSheet(QString());
        return;
    }
    QString quoted = path;
    // Backslashes and double quotes are escaped for the quoted url() in the style sheet, so
    // C:\img\a"b.bmp becomes C:\\img\\a\"b.bmp.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    // The selector names the bar's object, so the picture applies to the bar and not to its
    // buttons.
    toolBar->setStyleSheet(QStringLiteral("QToolBar#%1 { background-image: url(\"%2\"); border: none; }")
                               .arg(toolBar->objectName(), quoted));
}

void MainWindow::showBarMenu(BarId id, const QPoint& globalPos) {
    QMenu m(this);
    m.setObjectName(QStringLiteral("barPictureMenu"));
    m.addAction(QStringLiteral("&Personnaliser..."), this, [this, id] { customizeBarPicture(id); });
    m.addAction(QStringLiteral("Retirer l'image personnalisée"), this, [this, id] { removeBarPicture(id); });
    // The top bar has no default entry; removing its picture already brings back the built-in one
    // at the next start.
    if (id != BarId::Top)
        m.addAction(QStringLiteral("&Appliquer l'image par défaut de Tramelle"), this,
                    [this, id] { defaultBarPicture(id); });
    m.exec(globalPos);
}

void MainWindow::customizeBarPicture(BarId id) {
    const QString path =
        askOpenFile(this, {QStringLiteral("Mettre une image de fond personnalisée..."), QString(),
                           QStringLiteral("Images BMP (*.bmp)|*.bmp"), QString()});
    // A cancelled dialog changes nothing.
    if (path.isEmpty())
        return;
    showBarPicture(id, path);
    // The path is stored as chosen; loadBarPictures falls back to the built-in picture if the file
    // later disappears.
    settings_.write(pictureKey(id), path);
}

void MainWindow::removeBarPicture(BarId id) {
    showBarPicture(id, QString());
    // Writing "aucune" instead of an empty value keeps a tag bar bare at the next start.
    settings_.write(pictureKey(id), kNoPicture);
}

void MainWindow::defaultBarPicture(BarId id) {
    showBarPicture(id, builtInBarPicture());
    // An empty setting tells loadBarPictures to use the built-in picture.
    settings_.write(pictureKey(id), QString());
}

}  // namespace shell
