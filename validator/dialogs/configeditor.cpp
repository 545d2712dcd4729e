/*
 * Builds the configuration editor dialog: six tabbed pages share one context holding the store and
 * options, above a row of close, load, save and help buttons. The context's showPage callback lets
 * a page switch tabs. Switching tabs calls leave on the old page before refresh on the new one,
 * and the close, load and save actions also call leave on the shown page first. Whether these
 * actions save automatically, ask or refuse depends on three things: whether the store was loaded
 * from a file, whether it is unchanged, and the auto-save option.
 */
#include "validator/dialogs/configeditor.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "validator/core/cfgboxes.h"
#include "validator/dialogs/configpages.h"
#include "validator/dialogs/dialogsupport.h"

namespace validator::dialogs {

// The two -1 fields are the same values loadConfig resets them to. showPage starts empty and is
// assigned just below; it reads tabs_ when called, not when assigned.
ConfigurationEditor::ConfigurationEditor(CfgStore& store, Options& options, const QString& startFolder,
                                         QWidget* parent)
    : QDialog(parent), context_{store, options, this, -1, -1, {}}, startFolder_(startFolder) {
    setObjectName(QStringLiteral("DBCONFIG"));
    setWindowTitle(QStringLiteral("Verimot HTML Configuration Editor"));
    context_.showPage = [this](int page) { tabs_->setCurrentIndex(page); };

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    // The order here sets each page's tab index and its index in pages_. TagNamesPage, used as an
    // index below, must match the Tag Names entry's position.
    const std::pair<ConfigPage*, const char*> pages[] = {
        {new dialogs::TagNamesPage(context_), "Tag Names"},
        {new dialogs::AttributesPage(context_), "Attributes"},
        {new dialogs::AttributeValuesPage(context_), "Attribute Values"},
        {new dialogs::CategoriesPage(context_), "Categories"},
        {new dialogs::EntitiesPage(context_), "Entities"},
        {new dialogs::NotesPage(context_), "Notes"},
    };
    for (const auto& [page, title] : pages) {
        pages_.push_back(page);
        tabs_->addTab(page, QString::fromLatin1(title));
    }
    // Connected after the tabs are added, so adding them does not call pageChosen; the first page
    // is refreshed directly at the end instead.
    connect(tabs_, &QTabWidget::currentChanged, this, &ConfigurationEditor::pageChosen);

    // Save Config As has no action here because saveConfigAs returns bool and does not fit the
    // void member pointer; a lambda calls it and drops the result.
    const struct {
        const char* text;
        const char* name;
        void (ConfigurationEditor::*action)();
    } buttons[] = {{"&Close", "closeButton", &ConfigurationEditor::closeEditor},
                   {"Load Con&fig", "loadButton", &ConfigurationEditor::loadConfig},
                   {"&Save Config", "saveButton", &ConfigurationEditor::saveConfig},
                   {"Sa&ve Config As", "saveAsButton", nullptr},
                   {"&Help", "helpButton", &ConfigurationEditor::help}};
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text));
        button->setObjectName(QString::fromLatin1(b.name));
        // Return in a name field adds the entry; it must not press one of these.
        button->setAutoDefault(false);
        if (b.action)
            connect(button, &QPushButton::clicked, this, b.action);
        else
            connect(button, &QPushButton::clicked, this, [this] { saveConfigAs(); });
        row->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(row);
    resize(980, 640);

    // Refreshes the Tag Names page, the tab shown first, without going through pageChosen.
    pages_[TagNamesPage]->refresh();
}

// Runs on each tab switch. The page being left gets leave, then the newly shown page gets refresh.
// The range check skips leave when shownIndex_ is not a page index.
void ConfigurationEditor::pageChosen(int page) {
    if (shownIndex_ >= 0 && shownIndex_ < int(pages_.size()))
        pages_[std::size_t(shownIndex_)]->leave();
    shownIndex_ = page;
    if (ConfigPage* shown = shownPage())
        shown->refresh();
}

ConfigPage* ConfigurationEditor::shownPage() const {
    return shownIndex_ >= 0 && shownIndex_ < int(pages_.size()) ? pages_[std::size_t(shownIndex_)] : nullptr;
}

// Empty paths, absolute paths, and every path when no start folder is known come back unchanged.
// Otherwise the path is joined to the start folder, so "cfg/a.cfg" under "C:/App" gives
// "C:/App/cfg/a.cfg".
QString ConfigurationEditor::resolved(const QString& path) const {
    if (path.isEmpty() || startFolder_.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir(startFolder_).filePath(path);
}

// With auto-save on and a loaded store, the file is saved without asking. A changed store not
// loaded from any file prompts the user. In every other case, including a changed loaded store
// with auto-save off, the dialog closes without saving here.
void ConfigurationEditor::closeEditor() {
    shownPage()->leave();
    CfgStore& store = context_.store;
    if (context_.options.AutoSaveHTMLConfiguration && store.isLoaded()) {
        saveConfigurationWithBoxes(store, store.pathText(), false);
    } else if (!store.isUnchanged() && !store.isLoaded()) {
        // Nothing would save these changes once the editor has closed: ask rather than lose them.
        const platform::BoxAnswer answer = platform::showBox(
            platform::BoxKind::Confirmation, QStringLiteral("Verimot: Save HTML Configuration?"),
            QStringLiteral("The HTML Configuration has been changed but it was not loaded from a file, so it "
                           "cannot be saved automatically. Do you want to save it with Save Config As before "
                           "closing?"),
            platform::BoxButtons::YesNoCancel, this);
        // Cancel, or Yes followed by a Save As that returns false, keeps the editor open; No
        // closes and drops the changes.
        if (answer == platform::BoxAnswer::Cancel || (answer == platform::BoxAnswer::Yes && !saveConfigAs()))
            return;
    }
    QDialog::done(QDialog::Accepted);
}

// Escape and the window's close button reach reject, so they go through the same save checks as
// the Close button.
void ConfigurationEditor::reject() {
    closeEditor();
}

// Saves a loaded store that has changes; a store never loaded from a file is left as it is.
void ConfigurationEditor::saveAfterClosing(CfgStore& store) {
    if (!store.isUnchanged() && store.isLoaded())
        saveConfigurationWithBoxes(store, store.pathText(), false);
}

void ConfigurationEditor::loadConfig() {
    // leave runs before isUnchanged is read below.
    shownPage()->leave();
    CfgStore& store = context_.store;
    if (!store.isUnchanged()) {
        if (context_.options.AutoSaveHTMLConfiguration && store.isLoaded())
            saveConfigurationWithBoxes(store, store.pathText(), false);
        else if (!askYesNo(
                     QStringLiteral("Verimot: Load HTML Configuration?"),
                     QStringLiteral("The current HTML Configuration has not been saved. Do you wish to load "
                                    "a new configuration over the currently unsaved one?"),
                     this))
            return;
    }
    FileChoice choice;
    choice.title = QString::fromLatin1(kOpenDialogTitle);
    choice.filters = {QString::fromLatin1(kConfigFileFilter)};
    // Starts at the loaded file, or else at the default configuration file resolved against the
    // start folder.
    choice.startPath =
        store.isLoaded() ? store.pathText() : resolved(QString::fromStdString(context_.options.DefaultConfigurationFilenameV25));
    const QString path = chooseFile(this, choice);
    if (path.isEmpty())
        return;
    ConfigLoadRequest request;
    request.path = path;
    request.explicitRequest = true;
    request.allowRepair = false;  // chosen in a file dialog
    loadConfigurationWithBoxes(store, request);
    // Reset to -1, the value the constructor gives them, once a new configuration may have been
    // loaded.
    context_.configuredTag = -1;
    context_.configuredAttribute = -1;
    // setCurrentIndex emits no currentChanged when the tab is already current, so that case
    // refreshes the Tag Names page directly. Otherwise the switch refreshes it through pageChosen.
    if (tabs_->currentIndex() == TagNamesPage)
        pages_[TagNamesPage]->refresh();
    else
        tabs_->setCurrentIndex(TagNamesPage);
}

void ConfigurationEditor::saveConfig() {
    shownPage()->leave();
    CfgStore& store = context_.store;
    // Saving in place needs the file the store was loaded from; without one, the user is pointed
    // to Save Config As.
    if (!store.isLoaded()) {
        refuse(QStringLiteral("Verimot: Cannot Save Configuration"),
               QStringLiteral(
                   "You must first load a valid configuration or use the Save Config As Button instead."),
               this);
        return;
    }
    saveConfigurationWithBoxes(store, store.pathText(), true);
}

// Returns true only when saveConfigurationAsWithBoxes returns a non-empty path, and false when the
// file dialog is cancelled. closeEditor uses this result to decide whether to close.
bool ConfigurationEditor::saveConfigAs() {
    shownPage()->leave();
    CfgStore& store = context_.store;
    Options& options = context_.options;
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = QString::fromLatin1(kSaveAsDialogTitle);
    choice.filters = {QString::fromLatin1(kConfigFileFilter)};
    // Without a loaded file, the dialog opens in the folder of the default configuration file.
    choice.startPath = store.isLoaded()
                           ? store.pathText()
                           : QFileInfo(resolved(QString::fromStdString(options.DefaultConfigurationFilenameV25))).absolutePath();
    const QString chosen = chooseFile(this, choice);
    if (chosen.isEmpty())
        return false;
    const QString saved = saveConfigurationAsWithBoxes(
        store, chosen, resolved(QString::fromStdString(options.DefaultConfigurationFilenameV25)), [&options](const QString& path) {
            // The user asked for this file to be loaded at the next start: it must reach the registry.
            options.DefaultConfigurationFilenameV25 = path.toStdString();
            options.save(Options::Confirmation::Silent);
        });
    return !saved.isEmpty();
}

void ConfigurationEditor::help() {
    // The help topic follows the shown page.
    showHelp(shownPage()->helpKeyword(), context_.options.french(), this);
}

}  // namespace validator::dialogs
