#pragma once
// The Java text effects as plain values: the messages of a banner with their look and their two
// animations, and the applet element that runs the banner (the applet "Tramellemsgs" with its
// parameters; the first message gives the defaults, the others only what differs from it).
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

namespace components {

struct Message {
    QString text = QStringLiteral("(Votre texte ici...)");
    int size = 32;  // points, 8 to 72
    QString font = QStringLiteral("TimesRoman");
    QString style = QStringLiteral("Default");  // "Default", "Bold", "Italic", "BoldItalic"
    QString bgColor = QStringLiteral("FFFFFF");
    QColor bgColour = Qt::white;
    QString textColor = QStringLiteral("808080");
    QColor textColour = QColor(0x80, 0x80, 0x80);
    QString aspect = QStringLiteral("Normal");  // or "En relief"
    QString enter = QStringLiteral("zoomIn");
    QString exit = QStringLiteral("fade");
    int pause = 1;  // seconds between the two animations, 0 to 60
};

inline const QString kEmbossed = QStringLiteral("En relief");

struct Choice {
    QString shown;
    QString keyword;
};
// The animations of both lists, by position; separators read "-" and give "none".
const std::vector<Choice>& animationChoices();
// The keyword of the animation at a position of the lists ("none" out of range).
QString animationKeyword(int position);
// The position that shows keyword (the first one: "none" is "Aucune"), -1 when none does.
int animationPosition(const QString& keyword);
// "Normal" → "Default", "Gras" → "Bold", "Italique" → "Italic", "Gras et italique" → "BoldItalic".
const std::vector<Choice>& styleChoices();
// Six upper-case hexadecimal digits, red, green, blue.
QString colourDigits(const QColor& colour);

// The applet element, every line ended by CR LF. messages holds at least one message.
QString appletText(const std::vector<Message>& messages);
// The preview page written beside the page: the applet, centred, and the script that plays the
// same banner where no applet runs (scriptFile: its name beside the page; empty for none).
QString effectPreviewPage(const QString& applet, const QString& scriptFile);

// The files of the effects: the applet's two classes and the script that renders them.
const QStringList& effectFiles();

}  // namespace components
