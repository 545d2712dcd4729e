#pragma once
// The options dialog ("Verimot Options"): three tabs over a copy of every option, committed only
// by OK or Save. Each control carries the registry name of its option as its object name.
#include <string>
#include <QDialog>
#include <vector>

#include "validator/core/cfgstore.h"
#include "validator/core/options.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace validator::dialogs {

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    enum Page { ProgramPage = 0, ValidatorPage = 1, LoggingPage = 2 };

    // startFolder: where a relative default configuration path is taken from (empty: the current
    // folder).
    OptionsDialog(Options& options, CfgStore& store, const QString& startFolder, QWidget* parent = nullptr);

    static QString helpKeyword(int page);

    void ok();
    void save();
    void help();

private:
    struct SwitchControl {
        bool Options::*member;
        QCheckBox* box;
        int page;
    };
    struct TextField {
        std::string Options::*member;
        QLineEdit* edit;
        int page;
    };
    struct NumberField {
        int Options::*member;
        QLineEdit* edit;
        int minimum;
        int maximum;
        int page;
    };
    struct SwitchText {
        bool Options::*member;
        const char* name;
        const char* text;
    };
    struct Browse;

    QWidget* buildProgramPage();
    QWidget* buildValidatorPage();
    QWidget* buildLoggingPage();
    QGroupBox* switchGroup(const QString& title, std::initializer_list<SwitchText> switches, int page);
    QLineEdit* textField(std::string Options::*member, const char* name, int page);
    void addFileRow(QGridLayout* grid, int row, const QString& label, std::string Options::*member,
                    const char* name, int page, const Browse& browse);
    QLineEdit* numberField(int Options::*member, const char* name, int minimum, int maximum);
    void browseFor(QLineEdit* field, const Browse& browse);

    void showCopy();
    // The controls of a page into the copy; the numbers are clamped, and shown clamped.
    void readPage(int page);
    void readAllPages();
    void commit();
    QString resolved(const QString& path) const;
    bool defaultConfigurationOpens() const;
    void offerToLoadChangedConfiguration();

    Options& target_;
    Options copy_;
    CfgStore& store_;
    QString startFolder_;
    QString configurationAtOpen_;
    QTabWidget* tabs_ = nullptr;
    int shownPage_ = ProgramPage;
    std::vector<SwitchControl> switches_;
    std::vector<TextField> texts_;
    std::vector<NumberField> numbers_;
    QButtonGroup* convertTo_ = nullptr;
    QButtonGroup* language_ = nullptr;
};

}  // namespace validator::dialogs
