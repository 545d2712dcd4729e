/*
 * Rewrites a page's text without keeping state. compact builds on squeezeSpaces and returns the
 * counts that compactionMessage turns into its report, while textToList and colourValue build HTML
 * fragments.
 */
#include "pagetransforms.h"

#include <algorithm>

namespace transforms {

// Drops each space that directly follows a space, so runs collapse and single spaces and tabs
// stay. previous starts null, so a leading space is kept.
QString squeezeSpaces(QStringView text) {
    QString squeezed;
    squeezed.reserve(text.size());
    QChar previous;
    for (const QChar c : text) {
        if (c == u' ' && previous == u' ')
            continue;
        squeezed += c;
        previous = c;
    }
    return squeezed;
}

Compaction compact(QStringView text, int lineBreakLength) {
    // Spaces are squeezed before the lines are joined, so a space ending one line and one starting
    // the next stay two spaces: the next compaction takes them.
    const QString squeezed = squeezeSpaces(text);
    const qsizetype lineBreaks = text.count(u'\n');
    Compaction result;
    result.text = squeezed;
    result.text.remove(u'\n');
    // For "a  b\nc" with lineBreakLength 2: squeezing drops one character and the break counts 2,
    // so removed is 3. lengthBefore is 6 + 1 = 7, counting the break as two characters, and
    // lengthAfter is 4 ("a bc"), which is 7 - 3.
    result.removed = (text.size() - squeezed.size()) + lineBreaks * lineBreakLength;
    result.lengthBefore = text.size() + lineBreaks * (lineBreakLength - 1);
    result.lengthAfter = result.text.size();
    return result;
}

QString compactionQuestion() {
    return QStringLiteral(
        "Le compactage du code HTML supprime tous les espaces et les retours à la ligne \"inutiles\" de "
        "votre "
        "page afin de rendre votre fichier HTML de moindre taille. Ce processus est irréversible. Voulez "
        "vous "
        "compacter le code HTML ?");
}

QString compactionMessage(const Compaction& compaction) {
    if (compaction.removed == 0)
        return QStringLiteral("On ne peut pas plus compacter...");
    return QStringLiteral(
               "Compactage du code HTML terminé :\n%1 espaces et retours à la ligne supprimés.\n\nBilan :\n"
               "%2 caractères avant compression.\n%3 caractères après compression.")
        .arg(compaction.removed)
        .arg(compaction.lengthBefore)
        .arg(compaction.lengthAfter);
}

QString textToList(QStringView selection) {
    QString items = selection.toString();
    // Each line break closes one item and starts the next.
    items.replace(u'\n', QStringLiteral("\n<li>"));
    return QStringLiteral("<ul>\n<li>") + items + QStringLiteral("\n</ul>");
}

QString colourValue(int red, int green, int blue) {
    const auto hex = [](int component) {
        // Clamped, then written as two zero-padded hexadecimal digits: 5 gives "05" and 300 gives
        // "FF".
        return QStringLiteral("%1").arg(std::clamp(component, 0, 255), 2, 16, QLatin1Char('0')).toUpper();
    };
    return u'#' + hex(red) + hex(green) + hex(blue);
}

}  // namespace transforms
