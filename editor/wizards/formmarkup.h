#pragma once
// The markup of the form wizards: the form element, either a plain form or one whose data a
// form-to-mail script on a web server e-mails to a recipient, and the controls the tool bar
// "Création de formulaires" inserts into it, named with counters that restart with every form.
#include <QColor>
#include <QString>
#include <array>

namespace wizards {

enum class FormMethod { Get, Post };

// "Créer un simple formulaire".
struct PlainForm {
    QString action = QStringLiteral("http://");
    FormMethod method = FormMethod::Post;
};

// "Formulaire avec envoi des données par email": the script receives the recipient and either
// the look of its own confirmation page or the address of the user's.
struct MailForm {
    QString scriptAddress;
    QString recipient;
    bool customConfirmation = true;  // "Personnaliser la page de confirmation par défaut"
    QString confirmationTitle = QStringLiteral("Merci d'avoir rempli ce formulaire !");
    QColor background = Qt::white;
    QColor text = Qt::black;
    QString confirmationAddress = QStringLiteral("http://");  // "Utiliser l'URL suivante ..."
};

// Where the form-to-mail script lives on a server.
inline const QString kFormMailScriptPath = QStringLiteral("/utilisateurs_tramelle/formmail.pl");

// The whole plain form, its three empty lines inside, with CR LF line breaks.
QString plainFormMarkup(const PlainForm& form);
// The opening tag and hidden fields of the e-mail form, each line ending with CR LF.
QString mailFormStart(const MailForm& form);
// The e-mail form's start, three empty lines and the closing tag.
QString mailFormMarkup(const MailForm& form);
// Whether "&Etape suivante" may take the address: it holds an "@" and a ".".
bool recipientLooksValid(const QString& address);

// The controls of the tool bar, in the order of its buttons.
enum class FormControl { Edit, Password, TextArea, CheckBox, Radio, Submit, Reset, List, DropDownList };
inline constexpr int kFormControlCount = 9;

// One control's text, numbered (the radio button ignores the number: all share one name).
QString formControlText(FormControl control, int number);

// The name counters of the controls and the count of controls inserted since the last reset.
// Each control after the first goes on a line of its own.
class FormControlCounters {
public:
    void reset();
    // The text that inserts the next control of this kind, counting it.
    QString next(FormControl control);

private:
    std::array<int, kFormControlCount> names_{};
    int inserted_ = 0;
};

}  // namespace wizards
