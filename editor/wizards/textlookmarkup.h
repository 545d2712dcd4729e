#pragma once
// The markup of the horizontal rule, of the text look (styles, heading, font, alignment) wrapped
// around the selected text, and of the simple insertions: comment, centre, line break.
#include <QColor>
#include <QString>
#include <optional>

namespace wizards {

// ---- the rule ("Barre de séparation")

enum class RuleAlignment { Left, Centre, Right };

struct RuleValues {
    int widthPercent = 100;  // 1 to 100
    int height = 1;          // pixels, 1 to 9999
    QColor colour = QColor(0x80, 0x80, 0x80);
    bool shaded = true;  // "Effet 3D"
    RuleAlignment alignment = RuleAlignment::Centre;
};

// `<hr color=#RRGGBB` and the attributes that differ from a browser's own rule.
QString ruleMarkup(const RuleValues& rule);

// ---- the text look ("Apparence du Texte")

enum class TextAlignment { Left, Centre, Right, Justify };
enum class TextAspect { Normal, Superscript, Subscript };

struct TextLook {
    bool italic = false;
    bool bold = false;
    bool underline = false;
    bool strike = false;
    TextAspect aspect = TextAspect::Normal;
    bool heading = false;       // "Titre" rather than "Texte courant"
    bool specificSize = false;  // "Spécifique" rather than "Normale"
    int size = 3;               // the size field: font size 1 to 7, or heading level
    bool positioned = false;    // "Position :" ticked
    TextAlignment alignment = TextAlignment::Left;
    QString face;                  // empty: "Par défaut" or no font chosen
    std::optional<QColor> colour;  // chosen in the colour chooser
};

// The selection wrapped in the chosen look, or nothing when the look adds nothing. With the
// font settings untouched during the run, only the styles, the aspect and the heading count.
std::optional<QString> textLookMarkup(const TextLook& look, bool fontSettingsTouched,
                                      const QString& selected);

// ---- simple insertions

// `<!-- ` + selection + ` -->`; the selection stays selected this far after the comment's start.
QString commentMarkup(const QString& selected);
inline constexpr int kCommentSelectionShift = 5;
// With a selection, `<center>` + selection + `</center>`; without one the caret goes back this far.
QString centreMarkup(const QString& selected);
inline constexpr int kCentreCaretBack = 9;
// The break goes before the selected text.
QString lineBreakMarkup(const QString& selected);

}  // namespace wizards
