/*
 * Builds the HTML text that the form wizards insert, with every line break written as CR LF.
 * plainFormMarkup writes an opening form tag with its action and method. mailFormStart writes a
 * post form aimed at the form-to-mail script, with hidden fields for the recipient and then either
 * the confirmation page's look or a redirect address, and mailFormMarkup closes it.
 * formControlText gives one tool-bar control's text, and FormControlCounters numbers each kind of
 * control from 1 after every reset, putting each control after the first on a new line.
 */
#include "formmarkup.h"

#include "attributetext.h"
#include "pagemarkup.h"

namespace wizards {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// After plainFormMarkup's opening tag, the first CR LF ends the tag's line, which leaves two empty
// lines before </form>. mailFormStart already ends with CR LF, so after it this leaves three empty
// lines.
const QString kFormEnd = QStringLiteral("\r\n\r\n\r\n</form>\r\n");

// The value comes before the name in the tag, and callers pass it already escaped or built. The
// trailing CR LF makes consecutive hidden fields stack one per line.
QString hiddenField(const QString& value, const char* name) {
    return QStringLiteral("<input type=\"hidden\" value=\"%1\" name=\"%2\">")
               .arg(value, QLatin1String(name)) +
           kCrLf;
}

// The accented letter goes in as its entity, as the editor's conversion would write it: a raw
// 8-bit character is a fault for the page check, and the page may be saved in either encoding.
QString optionLines() {
    return QStringLiteral("    <OPTION> Premi&egrave;re option") + kCrLf +
           QStringLiteral("    <OPTION> Seconde option") + kCrLf + QStringLiteral("    <OPTION> etc... ") +
           kCrLf;
}

}  // namespace

QString plainFormMarkup(const PlainForm& form) {
    // Any method other than Post is written as "get".
    const QString method = form.method == FormMethod::Post ? QStringLiteral("post") : QStringLiteral("get");
    // A form posted to a mail address reaches the mail program as readable text.
    const QString enctype = form.action.toLower().contains(QLatin1String("mailto:"))
                                ? QStringLiteral(" enctype=\"text/plain\"")
                                : QString();
    // %3 is either empty or begins with a space, so the tag stays well formed in both cases.
    return QStringLiteral("<form action=\"%1\" method=\"%2\"%3>")
               .arg(attributeText(form.action), method, enctype) +
           kFormEnd;
}

QString mailFormStart(const MailForm& form) {
    // The method is always post here, whatever the form holds.
    QString text =
        QStringLiteral("<form action=\"%1\" method=\"post\">").arg(attributeText(form.scriptAddress)) + kCrLf;
    text += hiddenField(attributeText(form.recipient), "recipient");
    // Only one set of fields is written. A custom confirmation sends title, bgcolor and
    // text_color. Otherwise only redirect is sent.
    if (form.customConfirmation) {
        text += hiddenField(attributeText(form.confirmationTitle), "title");
        text += hiddenField(u'#' + hexColour(form.background), "bgcolor");
        text += hiddenField(u'#' + hexColour(form.text), "text_color");
    } else {
        text += hiddenField(attributeText(form.confirmationAddress), "redirect");
    }
    return text;
}

QString mailFormMarkup(const MailForm& form) {
    return mailFormStart(form) + kFormEnd;
}

bool recipientLooksValid(const QString& address) {
    // The check is loose, because neither order nor position is tested. "a.b@c" and "@." both
    // pass.
    return address.contains(u'@') && address.contains(u'.');
}

// Each name is a kind-specific prefix followed by the number, so Edit with 2 gives
// name="edition2".
QString formControlText(FormControl control, int number) {
    const QString n = QString::number(number);
    switch (control) {
        case FormControl::Edit:
            return QStringLiteral("  <input type=\"text\" value=\"\" name=\"edition%1\">").arg(n);
        case FormControl::Password:
            return QStringLiteral("  <input type=\"password\" value=\"\" name=\"mot_de_passe%1\">").arg(n);
        case FormControl::TextArea:
            return QStringLiteral("  <textarea name=\"texte%1\" rows=\"4\" cols=\"40\">").arg(n) + kCrLf +
                   kCrLf + QStringLiteral("  </textarea>");
        case FormControl::CheckBox:
            return QStringLiteral("  <input type=\"checkbox\" name=\"case_a_cocher%1\">").arg(n);
        case FormControl::Radio:
            return QStringLiteral("  <input type=\"radio\" name=\"radio\">");
        case FormControl::Submit:
            return QStringLiteral("  <input type=\"submit\" value=\"Envoyer\" name=\"envoi%1\">").arg(n);
        case FormControl::Reset:
            return QStringLiteral("  <input type=\"reset\" value=\"Effacer\" name=\"efface%1\">").arg(n);
        case FormControl::List:
            return QStringLiteral("  <select name=\"liste%1\" multiple size=\"7\">").arg(n) + kCrLf +
                   optionLines() + QStringLiteral("  </select>");
        case FormControl::DropDownList:
            return QStringLiteral("  <select name=\"menu%1\">").arg(n) + kCrLf + optionLines() +
                   QStringLiteral("  </select>");
    }
    // Reached only for a value outside the enum; it yields an empty string.
    return QString();
}

void FormControlCounters::reset() {
    names_.fill(0);
    inserted_ = 0;
}

QString FormControlCounters::next(FormControl control) {
    // The enum value indexes the counter array, and the pre-increment makes the first control of
    // each kind number 1.
    const int number = ++names_[size_t(control)];
    // Only the first insertion since reset has no leading CR LF. For example, Edit, Edit, Password
    // after a reset give edition1, then CR LF plus edition2, then CR LF plus mot_de_passe1.
    const QString text = (inserted_ > 0 ? kCrLf : QString()) + formControlText(control, number);
    ++inserted_;
    return text;
}

}  // namespace wizards
