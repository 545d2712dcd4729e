/*
 * Builds the three modal dialogs that work on the component files of one folder. The assistant
 * lists the components and shows the current one's name and description; on insertion it records
 * the row for chosen(). Its manage button opens the management dialog, which opens a component
 * dialog to create or edit one file. After each dialog that may change the folder, every file is
 * read again through loadComponents, so each list matches the disk, and each reload warns again
 * about unreadable files. A row of each list is the index of its component in the matching
 * components_ vector, and every lookup relies on that.
 */
#include "javascriptdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/textcodec.h"
#include "shell/boxes.h"

namespace components {

namespace {

// The page where the project offers more components.
const QString kResourcesPage = QStringLiteral("https://tramelle.fr/ressources/");

// Buttons are not auto-default, so pressing Enter in a field triggers only the button made default
// (OK or insert), never whichever button last had focus.
QPushButton* button(const QString& text, const QString& name) {
    auto* made = new QPushButton(text);
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

// Code fields leave lines unwrapped so each typed line stays one line, and Tab moves focus instead
// of typing a tab character. The TypeWriter hint lets Qt fall back to a fixed-pitch family when no
// font named Monospace exists.
QPlainTextEdit* codeField(const QString& name) {
    auto* field = new QPlainTextEdit;
    field->setObjectName(name);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setTabChangesFocus(true);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    field->setFont(fixed);
    return field;
}

QLabel* label(const QString& text, QWidget* buddy) {
    auto* made = new QLabel(text);
    made->setTextFormat(Qt::PlainText);  // the captions name tags: "<HEAD>...</HEAD>"
    made->setBuddy(buddy);
    return made;
}

// Items are appended in the order of components, so a row of the list is the index of its
// component in the vector; edit, remove, insert and showCurrent all depend on this. The list owns
// the new items, and clear() deletes the old ones.
void fillList(QListWidget* list, const std::vector<Component>& components, const QIcon& icon) {
    list->clear();
    for (const Component& c : components) new QListWidgetItem(icon, c.name, list);
}

// Takes the icon file from the resources folder, or the style's generic file icon when the icon
// built from that file is null.
QIcon componentIcon(const QWidget* widget) {
    const QIcon own(platform::resourcesFolder() + QStringLiteral("icones/javascript.png"));
    return own.isNull() ? widget->style()->standardIcon(QStyle::SP_FileIcon) : own;
}

// The warnings come with every load, so each reload reports the same faulty files again until they
// are fixed or removed.
ComponentFolder loadAndReport(QWidget* parent, const QString& folder) {
    ComponentFolder loaded = loadComponents(folder);
    reportFaultyComponents(parent, loaded.faulty);
    return loaded;
}

}  // namespace

// One warning box per entry and none for an empty list; the message does not name the file.
void reportFaultyComponents(QWidget* parent, const QStringList& faulty) {
    for (qsizetype i = 0; i < faulty.size(); ++i)
        shell::warningBox(parent, QStringLiteral("Composant Javascript incorrect..."));
}

// ---- component dialog

ComponentDialog::ComponentDialog(const QString& folder, Mode mode, const ComponentFields& fields,
                                 const QString& fileName, QWidget* parent)
    : shell::WizardDialog(parent), folder_(folder), mode_(mode) {
    setObjectName(QStringLiteral("TForm25"));
    setWindowTitle(QStringLiteral("Composant javascript"));
    setModal(true);

    name_ = new QLineEdit(fields.name);
    name_->setObjectName(QStringLiteral("nameEdit"));
    fileName_ = new QLineEdit(fileName);
    fileName_->setObjectName(QStringLiteral("fileNameEdit"));
    description_ = codeField(QStringLiteral("descriptionEdit"));
    description_->setPlainText(fields.description);
    // The description borrows a code field for multi-line editing but takes back the dialog's
    // ordinary font.
    description_->setFont(font());
    headCode_ = codeField(QStringLiteral("headCodeEdit"));
    headCode_->setPlainText(fields.headCode);
    bodyAttribute_ = new QLineEdit(fields.bodyAttribute);
    bodyAttribute_->setObjectName(QStringLiteral("bodyAttributeEdit"));
    bodyCode_ = codeField(QStringLiteral("bodyCodeEdit"));
    bodyCode_->setPlainText(fields.bodyCode);

    auto* ok = button(QStringLiteral("&OK"), QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = button(QStringLiteral("&Annuler"), QStringLiteral("cancelButton"));
    auto* help = button(QStringLiteral("&Aide"), QStringLiteral("helpButton"));
    connect(ok, &QPushButton::clicked, this, &ComponentDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("assistant_javascript.htm")); });

    auto* layout = new QVBoxLayout(this);
    auto* names = new QHBoxLayout;
    auto* nameColumn = new QVBoxLayout;
    nameColumn->addWidget(label(QStringLiteral("Nom du composant :"), name_));
    nameColumn->addWidget(name_);
    auto* fileColumn = new QVBoxLayout;
    fileColumn->addWidget(label(QStringLiteral("Nom du fichier (.jck) :"), fileName_));
    fileColumn->addWidget(fileName_);
    // The component name column gets twice the width of the file name column.
    names->addLayout(nameColumn, 2);
    names->addLayout(fileColumn, 1);
    layout->addLayout(names);
    layout->addWidget(label(QStringLiteral("Description  :"), description_));
    layout->addWidget(description_, 1);
    layout->addWidget(
        label(QStringLiteral("Code éventuel à ajouter dans la partie <HEAD>...</HEAD> :"), headCode_));
    layout->addWidget(headCode_, 2);
    layout->addWidget(
        label(QStringLiteral("Code éventuel à ajouter dans la balise <BODY...> :"), bodyAttribute_));
    layout->addWidget(bodyAttribute_);
    layout->addWidget(label(
        QStringLiteral("Code éventuel à ajouter dans le corps de la page (<BODY>...</BODY>) :"), bodyCode_));
    layout->addWidget(bodyCode_, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    resize(620, 560);
    name_->setFocus();
}

ComponentFields ComponentDialog::fields() const {
    return {name_->text(), description_->toPlainText(), headCode_->toPlainText(), bodyAttribute_->text(),
            bodyCode_->toPlainText()};
}

QString ComponentDialog::fileName() const {
    return fileName_->text();
}

void ComponentDialog::confirm() {
    // The path is plain concatenation, so folder_ is expected to end with a separator: folder
    // "comps/" and name "menu.jck" give "comps/menu.jck".
    const QString file = folder_ + fileName_->text();
    const auto selectFileName = [this] {
        fileName_->selectAll();
        fileName_->setFocus();
    };
    const bool plain = isPlainFileName(fileName_->text());
    // Only Create mode asks before replacing an existing file. Any answer but Yes, Cancel
    // included, keeps the dialog open with the file name selected for retyping. In Edit mode the
    // file is rewritten without asking, and a changed file name writes a new file while the old
    // one stays.
    if (plain && mode_ == Mode::Create && QFileInfo::exists(file)) {
        const auto answer =
            shell::askBox(this, platform::BoxKind::Warning,
                          QStringLiteral("Le fichier existe déjà, voulez-vous le remplacer ?"),
                          platform::BoxButtons::YesNoCancel);
        if (answer != platform::BoxAnswer::Yes) {
            selectFileName();
            return;
        }
    }
    // A name that is not a plain file name of the folder would make the file somewhere else.
    bool written = false;
    if (plain) {
        QByteArray existing;
        QString existingText;
        // Reading the current text first lets componentFileText keep the keys the fields do not
        // rewrite; a new or unreadable file starts from empty text.
        if (QFileInfo(file).isFile() && platform::readWholeFile(file, &existing))
            existingText = platform::decodeText(existing);
        // Creates the folder when it is missing, so the first component can be written.
        QDir().mkpath(folder_);
        // Written as UTF-8 through an atomic replace; a failed write leads to the same warning as
        // a name that is not plain.
        written = platform::writeFileAtomically(file, componentFileText(existingText, fields()).toUtf8());
    }
    // Reached for a name such as "../menu.jck" or "sub/menu.jck", or for a failed write. The
    // message shows the folder with the platform's own separators.
    if (!written) {
        QString shownFolder = QDir::toNativeSeparators(folder_);
        shell::warningBox(
            this, QStringLiteral("Nom de fichier incorrect : veuillez entrer seulement un nom de fichier "
                                 "valide et son extension (.jck), sans préciser le chemin qui est "
                                 "automatiquement \"") +
                      shownFolder + QStringLiteral("\"..."));
        selectFileName();
    }
    accept();
}

// ---- management dialog

ComponentManager::ComponentManager(const QString& folder, QWidget* parent)
    : shell::WizardDialog(parent), folder_(folder) {
    setObjectName(QStringLiteral("TForm43"));
    setWindowTitle(QStringLiteral("Gestion des composants"));
    setModal(true);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("componentList"));
    list_->setAccessibleName(QStringLiteral("Composants javascript"));
    auto* create = button(QStringLiteral("&Nouveau..."), QStringLiteral("newButton"));
    edit_ = button(QStringLiteral("&Editer..."), QStringLiteral("editButton"));
    remove_ = button(QStringLiteral("&Supprimer"), QStringLiteral("deleteButton"));
    auto* close = button(QStringLiteral("&Fermer"), QStringLiteral("closeButton"));
    connect(create, &QPushButton::clicked, this, &ComponentManager::create);
    connect(edit_, &QPushButton::clicked, this, &ComponentManager::edit);
    connect(remove_, &QPushButton::clicked, this, &ComponentManager::remove);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Edit and delete are enabled only while an item is selected.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const bool any = !list_->selectedItems().isEmpty();
        edit_->setEnabled(any);
        remove_->setEnabled(any);
    });
    // A double-click edits the item, just as the edit button does.
    connect(list_, &QListWidget::itemDoubleClicked, this, &ComponentManager::edit);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(create);
    buttons->addWidget(edit_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(460, 320);
    reload();
}

// The vector and the list are replaced together, so rows keep matching indexes. Refilling drops
// the selection, so both buttons start disabled.
void ComponentManager::reload() {
    components_ = loadAndReport(this, folder_).components;
    fillList(list_, components_, componentIcon(this));
    edit_->setEnabled(false);
    remove_->setEnabled(false);
}

// The component dialog's help requests go out through the manager's own signal. The folder is read
// again whatever the outcome, since OK may have written a file.
void ComponentManager::runComponentDialog(ComponentDialog& dialog) {
    connect(&dialog, &ComponentDialog::helpRequested, this, &ComponentManager::helpRequested);
    dialog.exec();
    reload();
    list_->setFocus();
}

// A new component starts with a default name and the file name nouvcomp.jck; Create mode makes OK
// ask before replacing a file of that name.
void ComponentManager::create() {
    ComponentFields fields;
    fields.name = QStringLiteral("Nouveau composant javascript");
    ComponentDialog dialog(folder_, ComponentDialog::Mode::Create, fields, QStringLiteral("nouvcomp.jck"),
                           this);
    runComponentDialog(dialog);
}

void ComponentManager::edit() {
    const int row = list_->currentRow();
    // Needs both a selection and a current row inside the vector; with an empty list or no
    // selection nothing happens.
    if (list_->selectedItems().isEmpty() || row < 0 || row >= int(components_.size()))
        return;
    const Component& c = components_[size_t(row)];
    // Only the file's own name is shown; confirm adds the folder back.
    ComponentDialog dialog(folder_, ComponentDialog::Mode::Edit, fieldsOf(c), QFileInfo(c.file).fileName(),
                           this);
    runComponentDialog(dialog);
}

void ComponentManager::remove() {
    const int row = list_->currentRow();
    if (list_->selectedItems().isEmpty() || row < 0 || row >= int(components_.size()))
        return;
    const Component& c = components_[size_t(row)];
    const auto answer =
        shell::askBox(this, platform::BoxKind::Confirmation,
                      QStringLiteral("Etes-vous sûr(e) de vouloir supprimer le composant javascript \"") +
                          c.name + QStringLiteral("\" ?"),
                      platform::BoxButtons::YesNoCancel);
    if (answer != platform::BoxAnswer::Yes)
        return;
    // The file is deleted only after Yes; a file already gone is skipped. The reload then shows
    // the folder as it is now.
    if (QFileInfo::exists(c.file))
        QFile::remove(c.file);
    reload();
}

// ---- assistant

JavascriptAssistant::JavascriptAssistant(const QString& folder, QWidget* parent)
    : shell::WizardDialog(parent), folder_(folder) {
    setObjectName(QStringLiteral("TForm48"));
    setWindowTitle(QStringLiteral("Assistant Javascript"));
    setModal(true);

    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("componentList"));
    list_->setAccessibleName(QStringLiteral("Composants javascript"));
    list_->setMinimumWidth(200);
    // The intro is rich text with a link that opens in the system browser.
    auto* intro = new QLabel(
        QStringLiteral(
            "Cet assistant vous permet d'incorporer des composants Javascript prédéfinis dans votre "
            "page WEB.<br><br>D'autres composants sont proposés sur la page des ressources de "
            "Tramelle : <a href=\"%1\">%1</a>")
            .arg(kResourcesPage));
    intro->setObjectName(QStringLiteral("introText"));
    intro->setWordWrap(true);
    intro->setOpenExternalLinks(true);

    auto* group = new QGroupBox(QStringLiteral("Composant Javascript"));
    name_ = new QLabel;
    name_->setObjectName(QStringLiteral("nameLabel"));
    description_ = new QLabel;
    description_->setObjectName(QStringLiteral("descriptionLabel"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Names and descriptions come from the files, so they are shown as plain text in purple and
    // any tags in them appear literally.
    for (QLabel* shown : {name_, description_}) {
        QPalette colours = shown->palette();
        colours.setColor(QPalette::WindowText, QColor(128, 0, 128));  // purple
        shown->setPalette(colours);
        shown->setTextFormat(Qt::PlainText);
    }
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Nom :"), name_);
    form->addRow(QStringLiteral("Description :"), description_);

    auto* manage = button(QStringLiteral("&Gérer les scripts..."), QStringLiteral("manageButton"));
    auto* insert = button(QStringLiteral("&Insérer dans la page"), QStringLiteral("insertButton"));
    insert->setDefault(true);
    auto* cancel = button(QStringLiteral("A&nnuler"), QStringLiteral("cancelButton"));
    auto* help = button(QStringLiteral("&Aide"), QStringLiteral("helpButton"));
    // The manager runs modally on the stack, and its help requests are forwarded. Afterwards the
    // folder is read again and the first row becomes current, since files may have changed.
    connect(manage, &QPushButton::clicked, this, [this] {
        ComponentManager manager(folder_, this);
        connect(&manager, &ComponentManager::helpRequested, this, &JavascriptAssistant::helpRequested);
        manager.exec();
        reload();
    });
    connect(insert, &QPushButton::clicked, this, [this] {
        // Only a row inside the vector is recorded, so an empty list or no current row leaves the
        // dialog open. chosen_ is what chosen() returns later.
        const int row = list_->currentRow();
        if (row < 0 || row >= int(components_.size()))
            return;
        chosen_ = row;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("assistant_javascript.htm")); });
    // Moving through the list updates the name and description shown.
    connect(list_, &QListWidget::currentRowChanged, this, &JavascriptAssistant::showCurrent);

    auto* right = new QVBoxLayout;
    right->addWidget(intro);
    right->addWidget(group, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(list_);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(manage);
    buttons->addStretch();
    buttons->addWidget(insert);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(640, 360);
}

const Component* JavascriptAssistant::chosen() const {
    // Points into components_, so it is valid only while the dialog exists and until its next
    // reload. It is nullptr after Cancel or when no row was inserted.
    return chosen_ >= 0 && chosen_ < int(components_.size()) ? &components_[size_t(chosen_)] : nullptr;
}

// The folder is first read when the dialog is shown, not when it is built, so warnings about
// faulty files appear over the visible assistant. loaded_ keeps later shows from reading it again.
void JavascriptAssistant::showEvent(QShowEvent* event) {
    shell::WizardDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        reload();
    }
}

void JavascriptAssistant::reload() {
    components_ = loadAndReport(this, folder_).components;
    fillList(list_, components_, componentIcon(this));
    // An empty folder leaves no current row; otherwise the first component becomes current and the
    // list takes focus.
    if (!components_.empty()) {
        list_->setCurrentRow(0);
        list_->setFocus();
    }
    // Also called directly, so the labels are cleared when no row change is signalled, as with an
    // empty folder.
    showCurrent();
}

void JavascriptAssistant::showCurrent() {
    const int row = list_->currentRow();
    // Row -1, or any row beyond the vector, clears both labels.
    const bool any = row >= 0 && row < int(components_.size());
    name_->setText(any ? components_[size_t(row)].name : QString());
    description_->setText(any ? components_[size_t(row)].description : QString());
}

}  // namespace components
