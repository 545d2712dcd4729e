/*
 * The dialog edits a working copy of the site table. sites_, passwords_ and the list's rows always
 * share indices, and loading, adding and deleting keep the three in step. Each field edit is
 * copied at once into the selected site, and a password is read from the secret store only when
 * its site is first selected. "&OK" stores the changed passwords, drops the keys of deleted sites,
 * writes the table and the settings, then accepts. Signal blockers are held while rows and fields
 * are filled, so the selection and textChanged handlers never see a half-updated state.
 */
#include "sitedefinitiondialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogparts.h"
#include "secretstore.h"
#include "shell/boxes.h"
#include "shell/settings.h"

namespace site {

namespace {

QIcon siteIcon() {
    return QIcon::fromTheme(QStringLiteral("folder-html"), QIcon::fromTheme(QStringLiteral("folder")));
}

QToolButton* iconButton(const char* name, const QString& hint, const QString& icon) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(QIcon::fromTheme(icon));
    button->setText(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

}  // namespace

SiteDefinitionDialog::SiteDefinitionDialog(shell::Settings& settings, bool connectionShown, QWidget* parent)
    : shell::WizardDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("TForm26"));
    setWindowTitle(QStringLiteral("Définition du site en cours de construction"));
    setModal(true);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(buildSitesTab(), QStringLiteral("Sites Web"));
    // The groups exist only after buildSitesTab, so this visibility can only be set after that
    // call.
    connectionGroup_->setVisible(connectionShown);

    const DialogButtons buttons = makeDialogButtons(this, true);
    connect(buttons.ok, &QPushButton::clicked, this, &SiteDefinitionDialog::confirm);
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("definition_de_site.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons.box);

    // Loaded last, since it fills and selects widgets that must already exist.
    loadTable();
}

QLineEdit* SiteDefinitionDialog::addField(QFormLayout* form, const char* name, const QString& label) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    form->addRow(caption, field);
    // Every edit reaches the selected site at once, which is why fillFields must block this
    // signal.
    connect(field, &QLineEdit::textChanged, this, [this, field] { copyFieldToSite(field); });
    return field;
}

QWidget* SiteDefinitionDialog::buildSitesTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("sitesTab"));

    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setAccessibleName(QStringLiteral("Sites Web"));
    list_->setHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Répertoire local")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->header()->resizeSection(0, 180);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &SiteDefinitionDialog::onSelectionChanged);

    newButton_ = iconButton("newSiteButton", QStringLiteral("Nouveau site web..."), QStringLiteral("document-new"));
    deleteButton_ = iconButton("deleteSiteButton", QStringLiteral("Supprimer"), QStringLiteral("edit-delete"));
    connect(newButton_, &QToolButton::clicked, this, &SiteDefinitionDialog::addSite);
    connect(deleteButton_, &QToolButton::clicked, this, &SiteDefinitionDialog::deleteSite);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(newButton_);
    listButtons->addWidget(deleteButton_);
    listButtons->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(list_, 1);
    listRow->addLayout(listButtons);

    localGroup_ = new QGroupBox(QStringLiteral("Paramètres locaux"));
    localGroup_->setObjectName(QStringLiteral("localGroup"));
    auto* local = new QFormLayout(localGroup_);
    name_ = addField(local, "Edit1", QStringLiteral("Nom du site :"));
    folder_ = new QLineEdit;
    folder_->setObjectName(QStringLiteral("Edit2"));
    // The folder field is built by hand because it shares a row with the browse button, but it
    // copies its text into the selected site just as addField's fields do.
    connect(folder_, &QLineEdit::textChanged, this, [this] { copyFieldToSite(folder_); });
    browseButton_ = new QToolButton;
    browseButton_->setObjectName(QStringLiteral("browseButton"));
    browseButton_->setText(QStringLiteral("..."));
    browseButton_->setToolTip(QStringLiteral("Parcourir..."));
    browseButton_->setAccessibleName(QStringLiteral("Parcourir..."));
    connect(browseButton_, &QToolButton::clicked, this, &SiteDefinitionDialog::browse);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browseButton_);
    auto* folderLabel = new QLabel(QStringLiteral("Dossier :"));
    folderLabel->setBuddy(folder_);
    local->addRow(folderLabel, folderRow);

    connectionGroup_ = new QGroupBox(QStringLiteral("Connection"));
    connectionGroup_->setObjectName(QStringLiteral("connectionGroup"));
    auto* connection = new QFormLayout(connectionGroup_);
    server_ = addField(connection, "hote", QStringLiteral("Serveur FTP :"));
    user_ = addField(connection, "user", QStringLiteral("Nom d'utilisateur :"));
    password_ = addField(connection, "password", QStringLiteral("Mot de passe :"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    remoteFolder_ = addField(connection, "distant", QStringLiteral("Répertoire distant :"));

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(listRow, 1);
    layout->addWidget(localGroup_);
    layout->addWidget(connectionGroup_);
    return tab;
}

void SiteDefinitionDialog::loadTable() {
    const SiteTable table = readSiteTable(sitesFilePath());
    {
        // Keeps itemSelectionChanged from running while rows are added and sites_ and passwords_
        // are only partly filled.
        const QSignalBlocker detached(list_);
        sites_ = table.sites;
        passwords_.clear();
        for (const Site& s : sites_) {
            // A password still in the file (no store took it yet) is one to store at "&OK".
            passwords_.push_back({.read = !s.password.isEmpty(), .original = QString()});
            addEntry(s);
            if (!s.secretKey.isEmpty())
                keysAtLoad_ << s.secretKey;
        }
    }
    // Done after the blocker is released, so onSelectionChanged fills the fields of the saved
    // selection.
    if (table.selected >= 0 && table.selected < list_->topLevelItemCount())
        list_->setCurrentItem(list_->topLevelItem(table.selected));
    applyEnablingRule();
}

QTreeWidgetItem* SiteDefinitionDialog::addEntry(const Site& s) {
    auto* item = new QTreeWidgetItem(list_, {s.name, s.folder});
    item->setIcon(0, siteIcon());
    return item;
}

int SiteDefinitionDialog::selectedIndex() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // Returns -1 when no row is selected.
    return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.first());
}

void SiteDefinitionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The site is added 100 ms after the dialog shows. The flag is cleared in every case, so later
    // shows add nothing.
    QTimer::singleShot(100, this, [this] {
        if (addSiteWhenShown_)
            addSite();
        addSiteWhenShown_ = false;
    });
}

void SiteDefinitionDialog::onSelectionChanged() {
    deleteButton_->setEnabled(list_->topLevelItemCount() > 0);
    const int index = selectedIndex();
    if (index < 0) {
        applyEnablingRule();
        return;
    }
    // A row with no matching site gets a warning, and the fields are left as they are.
    if (size_t(index) >= sites_.size()) {
        shell::warningBox(this, QStringLiteral("Valeur inaccessible..."));
        return;
    }
    PasswordState& password = passwords_[size_t(index)];
    Site& s = sites_[size_t(index)];
    // The store is asked once per site per dialog. The value read becomes both the edited password
    // and the original that "&OK" compares against.
    if (!password.read) {
        password.read = true;
        password.original = SitePasswords::read(s.secretKey);
        s.password = password.original;
    }
    fillFields(s);
    applyEnablingRule();
}

void SiteDefinitionDialog::fillFields(const Site& s) {
    const std::pair<QLineEdit*, QString> fields[] = {
        {name_, s.name},     {folder_, s.folder},     {server_, s.server},
        {user_, s.user},     {password_, s.password}, {remoteFolder_, s.remoteFolder},
    };
    for (const auto& [field, text] : fields) {
        // Without the blocker, setText would copy each value back through copyFieldToSite, and
        // during deleteSite it would write into whatever site is still selected.
        const QSignalBlocker detached(field);
        field->setText(text);
    }
}

void SiteDefinitionDialog::applyEnablingRule() {
    const bool selected = selectedIndex() >= 0;
    // With no selection, delete, browse and both groups are all disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{browseButton_, deleteButton_, connectionGroup_, localGroup_})
        w->setEnabled(selected);
}

void SiteDefinitionDialog::copyFieldToSite(QLineEdit* field) {
    const int index = selectedIndex();
    if (index < 0 || size_t(index) >= sites_.size())
        return;
    Site& s = sites_[size_t(index)];
    QTreeWidgetItem* entry = list_->topLevelItem(index);
    const QString text = field->text();
    // The name and the folder are also shown in list columns 0 and 1, so those columns follow each
    // keystroke.
    if (field == name_) {
        s.name = text;
        entry->setText(0, text);
    } else if (field == folder_) {
        s.folder = text;
        entry->setText(1, text);
    } else if (field == server_) {
        s.server = text;
    } else if (field == user_) {
        s.user = text;
    } else if (field == password_) {
        s.password = text;
    } else if (field == remoteFolder_) {
        s.remoteFolder = text;
    }
}

void SiteDefinitionDialog::browse() {
    if (selectedIndex() < 0)
        return;
    const QString chosen = chooseFolder(this, QStringLiteral("Sélection d'un dossier"),
                                        QStringLiteral("Emplacement du site web:"), folder_->text());
    if (!chosen.isEmpty())
        folder_->setText(chosen);
    // Copied again even when the choice was cancelled and the field kept its text.
    copyFieldToSite(folder_);
}

void SiteDefinitionDialog::addSite() {
    {
        // The site, its password state and its row are added together while the list is blocked.
        // Once it is selected below, onSelectionChanged finds read true and does not ask the
        // store.
        const QSignalBlocker detached(list_);
        Site fresh;
        fresh.name = kNewSiteName;
        sites_.push_back(fresh);
        // A new site has no password anywhere yet: nothing to read from the store.
        passwords_.push_back({true, QString()});
        addEntry(fresh);
        fillFields(fresh);
    }
    list_->setCurrentItem(list_->topLevelItem(list_->topLevelItemCount() - 1));
    list_->setFocus();
    applyEnablingRule();
}

void SiteDefinitionDialog::deleteSite() {
    const int k = selectedIndex();
    if (k < 0)
        return;
    {
        // The three parallel containers are erased at the same index. The fields are cleared while
        // signals are blocked, so no other site receives the empty texts.
        const QSignalBlocker detached(list_);
        sites_.erase(sites_.begin() + k);
        passwords_.erase(passwords_.begin() + k);
        delete list_->takeTopLevelItem(k);
        fillFields(Site());
        list_->clearSelection();
        list_->setCurrentItem(nullptr);
    }
    // The row above is selected, so deleting row 2 selects row 1, while deleting row 0 leaves
    // nothing selected. The stored password is only removed at "&OK".
    if (k > 0)
        list_->setCurrentItem(list_->topLevelItem(k - 1));
    deleteButton_->setEnabled(list_->topLevelItemCount() > 0);
    applyEnablingRule();
}

QStringList SiteDefinitionDialog::storeChangedPasswords() {
    QStringList keptForThisRun;
    for (size_t i = 0; i < sites_.size(); ++i) {
        Site& s = sites_[i];
        const PasswordState& state = passwords_[i];
        // Sites never selected, and passwords left equal to what was read, are skipped. A password
        // emptied by the user reaches write, which removes it.
        if (!state.read || s.password == state.original)
            continue;
        if (s.secretKey.isEmpty())
            s.secretKey = newSecretKey();
        if (SitePasswords::write(s.secretKey, s.password) == SecretStatus::NoStore)
            keptForThisRun << s.name;
    }
    // The passwords of the sites deleted from the list go with them.
    QStringList keysNow;
    for (const Site& s : sites_) keysNow << s.secretKey;
    // Only keys known at load can be removed here, so cancelling the dialog leaves the store as it
    // was.
    for (const QString& key : keysAtLoad_)
        if (!keysNow.contains(key))
            SitePasswords::remove(key);
    return keptForThisRun;
}

void SiteDefinitionDialog::confirm() {
    const QStringList keptForThisRun = storeChangedPasswords();
    std::optional<int> selected;
    // A non-empty list always saves a selection, falling back to row 0 when none is selected. An
    // empty list saves none.
    if (list_->topLevelItemCount() > 0)
        selected = qMax(0, selectedIndex());
    QString error;
    if (!writeSiteTable(sitesFilePath(), sites_, selected, &error)) {
        shell::errorBox(this, error);
        // On a failed write the dialog stays open. Passwords stored just before remain in the
        // store.
        return;
    }
    // Rebuilt from the table just written, so that later key removals compare against it.
    keysAtLoad_.clear();
    for (const Site& s : sites_)
        if (!s.secretKey.isEmpty())
            keysAtLoad_ << s.secretKey;
    if (!keptForThisRun.isEmpty())
        shell::informationBox(
            this, QStringLiteral("Aucun trousseau de mots de passe n'est disponible sur ce bureau : le mot de "
                                 "passe de « %1 » est gardé pour cette session seulement. Il faudra le "
                                 "retaper après le prochain démarrage de Tramelle.")
                      .arg(keptForThisRun.join(QStringLiteral(" », « "))));

    // The folder is taken from the field, which shows the selected site. The working directory and
    // siteFolderChosen follow it only when it is an existing directory.
    const QString folder = folder_->text();
    const bool folderExists = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (folderExists) {
        QDir::setCurrent(folder);
        emit siteFolderChosen(folder);
    }
    if (settings_.writable()) {
        // The site name is written even when its folder does not exist, but the folder key is
        // written only when the folder does exist.
        settings_.write(shell::keys::kSiteName, name_->text());
        if (folderExists)
            settings_.write(shell::keys::kSiteFolder, folder);
    }
    accept();
}

}  // namespace site
