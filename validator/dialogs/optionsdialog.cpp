/*
 * Edits a copy of the program Options in a three-page tabbed dialog and writes it back to the
 * caller's Options only on OK or Save. Each control, as it is built, records its Options member
 * and its page in switches_, texts_ or numbers_. showCopy fills every control from the copy, and
 * readPage reads one page's controls back into it; changing tabs reads the page being left. OK
 * reads every page, warns when the default configuration file cannot be opened, commits and saves,
 * then may load a changed configuration into the store. Relative paths are taken against the start
 * folder.
 */
#include "validator/dialogs/optionsdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/messagebox.h"
#include "validator/core/cfgboxes.h"
#include "validator/dialogs/dialogsupport.h"

namespace validator::dialogs {

// What a "..." button hands to chooseFile: the mode, the title as a Latin-1 literal, the filters,
// and the index of the filter shown first.
struct OptionsDialog::Browse {
    FileChoice::Mode mode;
    const char* title;
    QStringList filters;
    int selectedFilter;
};

namespace {

// The registry limit of a text option: a stored text must be shorter than it.
int maxTextLength(const char* name) {
    // An option whose maxLength is 260 lets its field take 259 characters; a name absent from
    // optionTable gets 254.
    for (const OptionEntry& option : optionTable())
        if (qstrcmp(option.name, name) == 0)
            return option.maxLength - 1;
    return 254;
}

// The id given to the group is the value readPage stores: convertTo_'s checked id becomes
// ConvertToFileType and language_'s decides Language.
QRadioButton* radio(const QString& text, const QString& objectName, QButtonGroup* group, int id) {
    auto* button = new QRadioButton(text);
    button->setObjectName(objectName);
    group->addButton(button, id);
    return button;
}

QStringList programFilters() {
    // The program rows select index 1, this list's all-files filter, as the filter shown first.
    return {QStringLiteral("Application (*.exe)"), allFilesFilter()};
}

}  // namespace

// target_ is the caller's Options and is written only by commit; copy_ gathers the edits, so
// Cancel leaves target_ as it was. configurationAtOpen_ keeps the default configuration path as it
// was at opening, so that OK can tell whether it changed.
OptionsDialog::OptionsDialog(Options& options, CfgStore& store, const QString& startFolder, QWidget* parent)
    : QDialog(parent),
      target_(options),
      copy_(options),
      store_(store),
      startFolder_(startFolder),
      configurationAtOpen_(QString::fromStdString(options.DefaultConfigurationFilenameV25)) {
    setObjectName(QStringLiteral("DIALOGBOX1"));
    setWindowTitle(QStringLiteral("Verimot Options"));

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(buildProgramPage(), QStringLiteral("Program"));
    tabs_->addTab(buildValidatorPage(), QStringLiteral("Validator"));
    tabs_->addTab(buildLoggingPage(), QStringLiteral("Logging"));
    // currentChanged reports the new index after the switch, so shownPage_ is what still names the
    // page being left; its controls must be read before shownPage_ moves on.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
        readPage(shownPage_);
        shownPage_ = page;
    });

    auto* okButton = new QPushButton(QStringLiteral("&OK"));
    auto* cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    auto* saveButton = new QPushButton(QStringLiteral("&Save"));
    auto* helpButton = new QPushButton(QStringLiteral("&Help"));
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    helpButton->setObjectName(QStringLiteral("helpButton"));
    // As the default button, OK also runs when Enter is pressed in a field, default-configuration
    // check included.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &OptionsDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &OptionsDialog::save);
    connect(helpButton, &QPushButton::clicked, this, &OptionsDialog::help);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {okButton, cancelButton, saveButton, helpButton}) buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    // showCopy walks the lists the build functions fill, so it can run only after all three pages
    // exist.
    showCopy();
    tabs_->setCurrentIndex(ProgramPage);
}

QString OptionsDialog::helpKeyword(int page) {
    switch (page) {
        case ValidatorPage:
            return QStringLiteral("validator options");
        case LoggingPage:
            return QStringLiteral("logging options");
        default:
            return QStringLiteral("program options");
    }
}

// ----- building the pages -----

QWidget* OptionsDialog::buildProgramPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DIALOGBOX1GENERAL"));

    auto* files = new QGroupBox(QStringLiteral("File Options"));
    auto* grid = new QGridLayout(files);
    grid->setColumnStretch(1, 1);
    // Each file row ties a text field to an Options string member and adds a "..." button that
    // opens chooseFile with the mode, title and filters given here.
    addFileRow(grid, 0, QStringLiteral("Defau&lt HTML Configuration file:"),
               &Options::DefaultConfigurationFilenameV25, "DefaultConfigurationFilenameV25", ProgramPage,
               {FileChoice::Mode::Open,
                "Specify Configuration File and Click Open",
                {QString::fromLatin1(kConfigFileFilter)},
                0});
    addFileRow(grid, 1, QStringLiteral("Output f&ile:"), &Options::OutputFilename, "OutputFilename",
               ProgramPage,
               {FileChoice::Mode::Save,
                "Specify Output File and Click Save",
                {QStringLiteral("Verimot Output Files (*.txt)")},
                0});
    // Programs have no extension here, so the chooser opens on every file.
    addFileRow(grid, 2, QStringLiteral("Output &viewer:"), &Options::ViewerFilename, "ViewerFilename",
               ProgramPage,
               {FileChoice::Mode::Open, "Specify Output Viewer Program and Click Open", programFilters(), 1});
    addFileRow(
        grid, 3, QStringLiteral("Docu&ment editor:"), &Options::EditorFilename, "EditorFilename", ProgramPage,
        {FileChoice::Mode::Open, "Specify Document Editor Program and Click Open", programFilters(), 1});

    QGroupBox* checks = switchGroup(
        QStringLiteral("Checkbox Options"),
        {{&Options::UseVALFilesInstead, "UseVALFilesInstead", "Do&n't use output file; use .val files"},
         {&Options::DontViewIfUseVAL, "DontViewIfUseVAL", "N&ever open viewer with .val files"},
         {&Options::AlwaysOpenViewer, "AlwaysOpenViewer", "&Always open viewer after check"},
         {&Options::MaximizeViewer, "MaximizeViewer", "O&pen viewer maximized"},
         {&Options::AutoSaveHTMLConfiguration, "AutoSaveHTMLConfiguration", "Autosave con&figuration"},
         {&Options::AutoSave, "AutoSave", "A&utosave program options"},
         {&Options::CreateBAKFiles, "CreateBAKFiles", "&Tools create .bak files"}},
        ProgramPage);

    auto* convert = new QGroupBox(QStringLiteral("Convert Text File Format Tool Converts To"));
    // The button groups are children of the dialog, not of a page, since a QButtonGroup is not a
    // widget; only their buttons sit in the layouts.
    convertTo_ = new QButtonGroup(this);
    auto* convertLayout = new QVBoxLayout(convert);
    convertLayout->addWidget(radio(QStringLiteral("MS-&DOS (CR/LF)"), "ConvertToFileType0", convertTo_, 0));
    convertLayout->addWidget(radio(QStringLiteral("Macintosh (CR)"), "ConvertToFileType1", convertTo_, 1));
    convertLayout->addWidget(radio(QStringLiteral("UNi&X (LF)"), "ConvertToFileType2", convertTo_, 2));

    auto* languages = new QGroupBox(QStringLiteral("Language Enhancements"));
    language_ = new QButtonGroup(this);
    auto* languageLayout = new QVBoxLayout(languages);
    languageLayout->addWidget(radio(QStringLiteral("English"), "Language0", language_, 0));
    languageLayout->addWidget(radio(QStringLiteral("French"), "Language1", language_, 1));

    auto* right = new QVBoxLayout;
    right->addWidget(convert);
    right->addWidget(languages);
    right->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(checks, 1);
    lower->addLayout(right, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(files);
    layout->addLayout(lower);
    layout->addStretch();
    return page;
}

QWidget* OptionsDialog::buildValidatorPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DIALOGBOX1VALIDATOR"));

    auto* numbers = new QGroupBox(QStringLiteral("Text Edit Options"));
    auto* form = new QGridLayout(numbers);
    // Each row's minimum and maximum bound the number readPage stores: MaximumErrors ends up
    // between 1 and 9999, LineLength between 20 and 999.
    const struct {
        const char* label;
        int Options::*member;
        const char* name;
        int minimum, maximum;
    } numberRows[] = {
        {"Ma&ximum errors:", &Options::MaximumErrors, "MaximumErrors", 1, 9999},
        {"Maxim&um warnings:", &Options::MaximumWarnings, "MaximumWarnings", 1, 9999},
        {"Message line length:", &Options::LineLength, "LineLength", 20, 999},
    };
    int row = 0;
    for (const auto& number : numberRows) {
        QLineEdit* edit = numberField(number.member, number.name, number.minimum, number.maximum);
        auto* label = new QLabel(QString::fromLatin1(number.label));
        label->setBuddy(edit);
        form->addWidget(label, row, 0);
        form->addWidget(edit, row, 1);
        ++row;
    }
    // The stretch goes to an empty third column, so the narrow number fields keep their set width.
    form->setColumnStretch(2, 1);

    QGroupBox* general = switchGroup(
        QStringLiteral("General Checkbox Options"),
        {{&Options::CheckNesting, "CheckNesting", "Check HTML tag &nesting"},
         {&Options::CheckForHighASCII, "CheckForHighASCII", "Chec&k for high ASCII characters"},
         {&Options::StrictComments, "StrictComments", "<!-- ... --> Strict co&mments"},
         {&Options::CollapseASPInTags, "CollapseASPInTags", "Collapse <% ... %> in &tags to 'ASP'"},
         {&Options::AllowSpaces2, "AllowSpaces2", "Allow spaces such as in < b >"},
         {&Options::AllowSpacesAroundEqual, "AllowSpacesAroundEqual", "A&llow spaces around '='"},
         {&Options::AllowMultiLineQuotes, "AllowMultiLineQuotes", "Allow multi-line &quotes"},
         {&Options::ShowComments, "ShowComments", "Sho&w validator comments"},
         {&Options::MessagesAtBottom, "MessagesAtBottom", "Messages at &bottom"},
         {&Options::IncludeHTMLInOutput, "IncludeHTMLInOutput", "&Include HTML document in output"},
         {&Options::RequireOptionalClosingTags, "RequireOptionalClosingTags",
          "Require o&ptional closing tags"},
         {&Options::FirstTagAnywhere, "FirstTagAnywhere", "(first tag) can be anywhere"},
         {&Options::TagRangeAlwaysValid, "TagRangeAlwaysValid", "Tag range alwa&ys valid"},
         {&Options::AllowDoubleQuoteInText, "AllowDoubleQuoteInText", "&Allow double quote in text"},
         {&Options::IgnoreActiveServer, "IgnoreActiveServer", "Ignore text in <&% ... %>"},
         {&Options::QuotesEquivalent, "QuotesEquivalent", "Treat all quotes as equivalent"},
         {&Options::IgnoreQuoteRequirements, "IgnoreQuoteRequirements", "Ignore all quotation requirements"}},
        ValidatorPage);
    QGroupBox* entities = switchGroup(
        QStringLiteral("Character Entity Checkbox Options"),
        {{&Options::ValidateEntities, "ValidateEntities", "&Validate entities"},
         {&Options::UnicodeNumericEntities, "UnicodeNumericEntities", "Numeric entities include Unicode"},
         {&Options::HexadecimalEntities, "HexadecimalEntities", "Allow hexa&decimal numeric entities"}},
        ValidatorPage);
    QGroupBox* warnings =
        switchGroup(QStringLiteral("Warning Checkbox Options"),
                    {{&Options::EnableWarnings, "EnableWarnings", "Enable wa&rnings"},
                     {&Options::EnableCommentWarnings, "EnableCommentWarnings", "Enable comment warnin&gs"},
                     {&Options::EnableMissingAttributeWarnings, "EnableMissingAttributeWarnings",
                      "&Enable missing attribute warnings"}},
                    ValidatorPage);

    auto* left = new QVBoxLayout;
    left->addWidget(numbers);
    left->addWidget(entities);
    left->addWidget(warnings);
    left->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    // Qt::AlignTop keeps the long general group at its natural height beside the left column
    // instead of stretching it.
    layout->addWidget(general, 1, Qt::AlignTop);
    return page;
}

QWidget* OptionsDialog::buildLoggingPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DIALOGBOXLOGGING"));

    auto* files = new QGroupBox(QStringLiteral("File Options"));
    auto* grid = new QGridLayout(files);
    grid->setColumnStretch(1, 1);
    addFileRow(grid, 0, QStringLiteral("&Log reports to filename:"), &Options::LogFilename, "LogFilename",
               LoggingPage,
               {FileChoice::Mode::Save,
                "Specify Log File and Click Save",
                {QStringLiteral("Text Document (*.txt)"), allFilesFilter()},
                0});

    QGroupBox* checks = switchGroup(
        QStringLiteral("Checkbox Options"),
        {{&Options::EnableLogging, "EnableLogging", "&Enable logging"},
         {&Options::LogErrors, "LogErrors", "Log e&rror messages"},
         {&Options::LogWarnings, "LogWarnings", "Log &warning messages"},
         {&Options::LogIncludeHTML, "LogIncludeHTML",
          "I&nclude HTML lines containing errors and/or warnings (must also log error or warning messages to "
          "activate)"}},
        LoggingPage);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(files);
    layout->addWidget(checks);
    layout->addStretch();
    return page;
}

// Only the checkbox, its Options member and its page are recorded here; the value is set later by
// showCopy. The order of the list is the order on screen.
QGroupBox* OptionsDialog::switchGroup(const QString& title, std::initializer_list<SwitchText> switches,
                                      int page) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (const SwitchText& s : switches) {
        auto* box = new QCheckBox(QString::fromLatin1(s.text));
        box->setObjectName(QString::fromLatin1(s.name));
        layout->addWidget(box);
        switches_.push_back({s.member, box, page});
    }
    return group;
}

// The limit is looked up by the same name that becomes the object name, so a field gets its
// option's limit only when that name matches an entry of optionTable.
QLineEdit* OptionsDialog::textField(std::string Options::*member, const char* name, int page) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxTextLength(name));
    texts_.push_back({member, edit, page});
    return edit;
}

void OptionsDialog::addFileRow(QGridLayout* grid, int row, const QString& label, std::string Options::*member,
                               const char* name, int page, const Browse& browse) {
    QLineEdit* edit = textField(member, name, page);
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Browse"));
    // The accessible name drops the & of the mnemonic, so a screen reader says "Browse: Output
    // file:" rather than reading the ampersand.
    button->setAccessibleName(QStringLiteral("Browse: ") + QString(label).remove(u'&'));
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    // browse is captured by value, so the Browse built in the call to addFileRow is still there
    // for every later click.
    connect(button, &QPushButton::clicked, this, [this, edit, browse] { browseFor(edit, browse); });
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(button, row, 2);
}

// Number fields are always recorded on ValidatorPage, which is where buildValidatorPage puts all
// of them. Typing is limited to six characters, but the range is enforced only when readPage
// clamps the value.
QLineEdit* OptionsDialog::numberField(int Options::*member, const char* name, int minimum, int maximum) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(6);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    numbers_.push_back({member, edit, minimum, maximum, ValidatorPage});
    return edit;
}

void OptionsDialog::browseFor(QLineEdit* field, const Browse& browse) {
    FileChoice choice;
    choice.mode = browse.mode;
    choice.title = QString::fromLatin1(browse.title);
    choice.filters = browse.filters;
    choice.selectedFilter = browse.selectedFilter;
    // The dialog starts at the field's current path, taken against the start folder when relative;
    // a cancelled dialog leaves the field untouched.
    choice.startPath = resolved(field->text());
    // Naming an output or log file is not writing it: no overwrite question.
    choice.confirmOverwrite = false;
    const QString chosen = chooseFile(this, choice);
    if (!chosen.isEmpty())
        field->setText(QDir::toNativeSeparators(chosen));
}

// ----- the copy and the controls -----

void OptionsDialog::showCopy() {
    for (const SwitchControl& s : switches_) s.box->setChecked(copy_.*s.member);
    for (const TextField& t : texts_) t.edit->setText(QString::fromStdString(copy_.*t.member));
    for (const NumberField& n : numbers_) n.edit->setText(QString::number(copy_.*n.member));
    // A ConvertToFileType with no button of that id leaves every conversion button unchecked.
    if (QAbstractButton* button = convertTo_->button(copy_.ConvertToFileType))
        button->setChecked(true);
    // The language button follows copy_.french() rather than the raw Language value.
    language_->button(copy_.french() ? 1 : 0)->setChecked(true);
}

// Only controls recorded on the given page are read, so one page's controls never overwrite
// another's values in copy_.
void OptionsDialog::readPage(int page) {
    for (const SwitchControl& s : switches_)
        if (s.page == page)
            copy_.*s.member = s.box->isChecked();
    for (const TextField& t : texts_)
        if (t.page == page)
            copy_.*t.member = t.edit->text().toStdString();
    for (const NumberField& n : numbers_) {
        if (n.page != page)
            continue;
        // What is not a number counts as 0, and is clamped like any other number.
        const int value = std::clamp(n.edit->text().trimmed().toInt(), n.minimum, n.maximum);
        copy_.*n.member = value;
        n.edit->setText(QString::number(value));
    }
    if (page == ProgramPage) {
        // With no conversion button checked, the previous ConvertToFileType is kept; any language
        // id other than 1 stores 0.
        if (convertTo_->checkedId() >= 0)
            copy_.ConvertToFileType = convertTo_->checkedId();
        copy_.Language = language_->checkedId() == 1 ? 1 : 0;
    }
}

void OptionsDialog::readAllPages() {
    // Reading a page that was not edited is harmless, since its controls still hold what showCopy
    // put there.
    for (int page : {ProgramPage, ValidatorPage, LoggingPage}) readPage(page);
}

void OptionsDialog::commit() {
    readAllPages();
    // The whole copy is assigned at once, so every change made on any page reaches target_
    // together.
    target_ = copy_;
}

// Empty paths, absolute paths and an empty start folder pass through unchanged; "cfg/a.cfg" with
// start folder "/app" becomes "/app/cfg/a.cfg".
QString OptionsDialog::resolved(const QString& path) const {
    if (path.isEmpty() || startFolder_.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir(startFolder_).filePath(path);
}

bool OptionsDialog::defaultConfigurationOpens() const {
    const QString path = resolved(QString::fromStdString(copy_.DefaultConfigurationFilenameV25));
    QFile file(path);
    // True only for an existing regular file that opens for reading, so a folder or an empty path
    // fails; the file closes when it goes out of scope.
    return !path.isEmpty() && QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

// ----- buttons -----

void OptionsDialog::ok() {
    // Every page is read first so that the check sees the path as typed, even when the Program
    // page is not the one shown.
    readAllPages();
    if (!defaultConfigurationOpens()) {
        const platform::BoxAnswer answer = platform::showBox(
            platform::BoxKind::Warning, QStringLiteral("Verimot: Notice"),
            QStringLiteral("The default configuration file cannot be found. Make sure that a valid filename "
                           "with path information is entered for the default configuration file if the "
                           "program options are saved. This is to ensure that the configuration will be "
                           "available the next time Verimot is restarted."),
            platform::BoxButtons::OkCancel, this);
        // OK in the warning returns to the field for correction and leaves the dialog open; Cancel
        // goes on to commit and save the path as it is.
        if (answer == platform::BoxAnswer::Ok) {
            tabs_->setCurrentIndex(ProgramPage);
            auto* field = findChild<QLineEdit*>(QStringLiteral("DefaultConfigurationFilenameV25"));
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    commit();
    // The dialog always saves on OK, whatever the autosave option says.
    target_.save(Options::Confirmation::Silent);
    // This runs after the save, and it compares target_, which by now holds the committed path.
    offerToLoadChangedConfiguration();
    accept();
}

void OptionsDialog::offerToLoadChangedConfiguration() {
    const QString path = QString::fromStdString(target_.DefaultConfigurationFilenameV25);
    // The check compares the path text, not the resolved file, and offers nothing when the new
    // path names no existing file.
    if (path == configurationAtOpen_ || !QFileInfo(resolved(path)).isFile())
        return;
    if (!askYesNo(
            QStringLiteral("Verimot: Load HTML Configuration File Now?"),
            QStringLiteral("The default HTML Configuration file has changed. Do you want to load it now?"),
            this))
        return;
    // The request carries the path as typed together with startFolder_.
    ConfigLoadRequest request;
    request.path = path;
    request.explicitRequest = true;
    request.allowRepair = false;
    request.startFolder = startFolder_;
    loadConfigurationWithBoxes(store_, request);
}

// Save commits and saves but keeps the dialog open, with no default-configuration check and no
// offer to load; a later Cancel does not undo what Save committed to target_.
void OptionsDialog::save() {
    commit();
    target_.save(Options::Confirmation::ConfirmSuccess);
}

void OptionsDialog::help() {
    // The help page follows the shown tab, and its language follows target_, so a language picked
    // but not yet committed does not apply.
    showHelp(helpKeyword(tabs_->currentIndex()), target_.french(), this);
}

}  // namespace validator::dialogs
