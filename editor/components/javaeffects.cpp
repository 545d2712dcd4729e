/*
 * Builds the applet element and the preview page for the text banner from plain Message values,
 * and holds the fixed choice tables that the wizard's combo boxes show. appletText writes the
 * first message's values as the applet's own parameters and packs every message into one
 * "messages" parameter. In that parameter each later message carries only the fields that differ
 * from the first, as differences computes them. The animation table's positions match the combo
 * items one to one, so animationKeyword and animationPosition convert between an index and a
 * keyword.
 */
#include "javaeffects.h"

namespace components {

namespace {

// Line ending of every generated line, whatever the platform.
const QString kCrLf = QStringLiteral("\r\n");

// One <param> line: param("fps", "20") gives <param name="fps" value="20"> followed by CR LF, with
// the value written as given.
QString param(const QString& name, const QString& value) {
    return QStringLiteral("<param name=\"") + name + QStringLiteral("\" value=\"") + value +
           QStringLiteral("\">") + kCrLf;
}

// What a message changes from the first one, as the "messages" parameter carries it.
QString differences(const Message& m, const Message& first) {
    QString text;
    // Each differing field becomes " {name=value} ", so a message that differs only by a size of
    // 40 gives " {size=40} ".
    const auto entry = [&text](const QString& name, const QString& value) {
        text += QStringLiteral(" {") + name + u'=' + value + QStringLiteral("} ");
    };
    if (m.size != first.size)
        entry(QStringLiteral("size"), QString::number(m.size));
    if (m.font != first.font)
        entry(QStringLiteral("font"), m.font);
    if (m.style != first.style)
        entry(QStringLiteral("style"), m.style);
    // Colours are compared as QColor but written as their hex strings, which the swatch handlers
    // of the wizard set together.
    if (m.bgColour != first.bgColour)
        entry(QStringLiteral("bgColor"), m.bgColor);
    if (m.textColour != first.textColour)
        entry(QStringLiteral("textColor"), m.textColor);
    // Emboss is only ever written as true: it appears when this message is embossed and the first
    // is not.
    if (m.aspect != first.aspect && m.aspect == kEmbossed)
        entry(QStringLiteral("emboss"), QStringLiteral("true"));
    if (m.enter != first.enter)
        entry(QStringLiteral("enter"), m.enter);
    if (m.exit != first.exit)
        entry(QStringLiteral("exit"), m.exit);
    if (m.pause != first.pause)
        entry(QStringLiteral("pause"), QString::number(m.pause));
    return text;
}

// A parameter value sits between double quotes: a quote typed in a message would end it early.
QString quoted(const QString& text) {
    QString safe = text;
    // The ampersand is replaced first, so the & of an inserted &quot; is not escaped a second
    // time; a"b becomes a&quot;b.
    return safe.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
}

}  // namespace

const std::vector<Choice>& animationChoices() {
    // Built once, on the first call. The order is the order of both combo boxes, separators
    // included, so an index taken from a combo addresses this vector directly.
    static const std::vector<Choice> choices = {
        {QStringLiteral("Aucune"), QStringLiteral("none")},
        {QStringLiteral("-"), QStringLiteral("none")},
        {QStringLiteral("Déplacement vers la gauche"), QStringLiteral("scrollLeft")},
        {QStringLiteral("Déplacement vers la droite"), QStringLiteral("scrollRight")},
        {QStringLiteral("Déplacement vers le haut"), QStringLiteral("scrollUp")},
        {QStringLiteral("Déplacement vers le bas"), QStringLiteral("scrollDown")},
        {QStringLiteral("-"), QStringLiteral("none")},
        {QStringLiteral("Déroulement vers la gauche"), QStringLiteral("wipeLeft")},
        {QStringLiteral("Déroulement vers la droite"), QStringLiteral("wipeRight")},
        {QStringLiteral("Déroulement vers le haut"), QStringLiteral("wipeUp")},
        {QStringLiteral("Déroulement vers le bas"), QStringLiteral("wipeDown")},
        {QStringLiteral("-"), QStringLiteral("none")},
        {QStringLiteral("Zoom avant"), QStringLiteral("zoomIn")},
        {QStringLiteral("Zoom arrière"), QStringLiteral("zoomOut")},
        {QStringLiteral("-"), QStringLiteral("none")},
        {QStringLiteral("Fondu"), QStringLiteral("fade")},
    };
    return choices;
}

QString animationKeyword(int position) {
    const auto& choices = animationChoices();
    // A combo with no current item reports -1, which gives "none".
    return position >= 0 && position < int(choices.size()) ? choices[size_t(position)].keyword
                                                           : QStringLiteral("none");
}

int animationPosition(const QString& keyword) {
    const auto& choices = animationChoices();
    // The first match wins, so "none" maps to position 0 ("Aucune") and never to a separator.
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].keyword == keyword)
            return int(i);
    return -1;
}

const std::vector<Choice>& styleChoices() {
    static const std::vector<Choice> choices = {
        {QStringLiteral("Normal"), QStringLiteral("Default")},
        {QStringLiteral("Gras"), QStringLiteral("Bold")},
        {QStringLiteral("Italique"), QStringLiteral("Italic")},
        {QStringLiteral("Gras et italique"), QStringLiteral("BoldItalic")},
    };
    return choices;
}

QString colourDigits(const QColor& colour) {
    // Each channel is written in base 16, padded with 0 to two digits, then upper-cased:
    // QColor(255, 0, 171) gives "FF00AB".
    return QStringLiteral("%1%2%3")
        .arg(colour.red(), 2, 16, QChar(u'0'))
        .arg(colour.green(), 2, 16, QChar(u'0'))
        .arg(colour.blue(), 2, 16, QChar(u'0'))
        .toUpper();
}

QString appletText(const std::vector<Message>& messages) {
    // An empty vector falls back to a default-constructed Message for every parameter.
    const Message first = messages.empty() ? Message() : messages.front();
    QString text =
        QStringLiteral("<applet code=\"Tramellemsgs.class\" width=\"300\" height=\"150\">") + kCrLf;
    text += param(QStringLiteral("fps"), QStringLiteral("20"));
    text += param(QStringLiteral("align"), QStringLiteral("Center"));
    text += param(QStringLiteral("cpf"), QStringLiteral("2"));
    text += param(QStringLiteral("size"), QString::number(first.size));
    text += param(QStringLiteral("enter"), first.enter);
    text += param(QStringLiteral("exit"), first.exit);
    text += param(QStringLiteral("textColor"), first.textColor);
    text += param(QStringLiteral("bgColor"), first.bgColor);
    text += param(QStringLiteral("font"), first.font);
    text += param(QStringLiteral("style"), first.style);
    text += param(QStringLiteral("pause"), QString::number(first.pause));
    if (first.aspect == kEmbossed)
        text += param(QStringLiteral("emboss"), QStringLiteral("true"));
    // The first text opens the list and each later message follows as " |text{changes} |": first
    // "A", then "B" of size 40, gives "A |B {size=40}  |".
    QString value = quoted(first.text);
    for (size_t i = 1; i < messages.size(); ++i)
        value += QStringLiteral(" |") + quoted(messages[i].text) + differences(messages[i], first) +
                 QStringLiteral(" |");
    text += param(QStringLiteral("messages"), value);
    text += QStringLiteral("</applet>") + kCrLf;
    return text;
}

QString effectPreviewPage(const QString& applet, const QString& scriptFile) {
    // The applet goes inside <center>; the script tag is added only when a script file name is
    // given.
    QString page = QStringLiteral("<html><center>") + applet + QStringLiteral("</center>");
    if (!scriptFile.isEmpty())
        page += QStringLiteral("<script type=\"text/javascript\" charset=\"utf-8\" src=\"") + scriptFile +
                QStringLiteral("\"></script>");
    return page + QStringLiteral("</html>") + kCrLf;
}

const QStringList& effectFiles() {
    // The two classes come before the script, and preparePreview copies them in this order.
    static const QStringList files = {QStringLiteral("Tramellemsgs.class"),
                                      QStringLiteral("Tramellemessage.class"),
                                      QStringLiteral("tramellemsgs.js")};
    return files;
}

}  // namespace components
