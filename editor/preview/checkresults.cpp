/*
 * Turns the validator's results file into the findings list the editor shows. The bytes are
 * decoded line by line. sectionResults rewrites every finding marker into a numbered section
 * header, so the whole text reads as a profile that ProfileSections indexes in one pass.
 * readCheckOutcome then asks each section for its kind, message and line, and reads the totals
 * from the info section. CheckOutcome carries the entries and counts on to the caption and summary
 * texts; the success entry is added only when nothing at all was found.
 */
#include "checkresults.h"

#include <QHash>

#include "platform/textcodec.h"

namespace preview {

namespace {

const QString kTypeMarker = QStringLiteral("MESSAGETYPE");
const QString kInfoSection = QStringLiteral("info");
// Used as the message of a finding whose section has no MESSAGE key.
const QString kUnknownMessage = QStringLiteral("Erreur inconnue...");

// The sections of a profile text, read with the profile rules: section and key names without
// regard to case, the first section of a name and the first key of a name win, values trimmed
// with one pair of enclosing quotes removed. One pass, so a file of many findings reads in
// linear time.
class ProfileSections {
public:
    // Lines before the first header belong to no section and are dropped. A header without "]"
    // takes the rest of its line as its name. A line without "=" is skipped.
    explicit ProfileSections(const QString& text) {
        QHash<QString, QString>* current = nullptr;
        for (QStringView line : QStringView(text).split(u'\n')) {
            line = line.trimmed();
            if (line.startsWith(u'[')) {
                const qsizetype close = line.indexOf(u']');
                const QString name =
                    (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed().toString().toLower();
                // A later section of a name already seen is never looked at.
                current = sections_.contains(name) ? nullptr : &sections_[name];
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            if (!current || equals < 0)
                continue;
            const QString key = line.left(equals).trimmed().toString().toLower();
            // The first key wins: a key repeated in the same section keeps its first value.
            if (!current->contains(key))
                current->insert(key, cleanValue(line.mid(equals + 1)));
        }
    }

    // Both names are lowered to match the lowered names stored. A missing section or key gives the
    // fallback.
    QString value(const QString& section, const QString& key, const QString& fallback) const {
        const auto s = sections_.constFind(section.toLower());
        if (s == sections_.cend())
            return fallback;
        const auto v = s->constFind(key.toLower());
        return v == s->cend() ? fallback : *v;
    }

private:
    // Quotes are stripped only when they stand at both ends, and only once: "\"a\"" gives a, while
    // "\"a" stays as it is.
    static QString cleanValue(QStringView value) {
        value = value.trimmed();
        if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
            value = value.mid(1, value.size() - 2);
        return value.toString();
    }

    QHash<QString, QHash<QString, QString>> sections_;
};

// Matches the two known kinds in any case. Any other kind, including the "?" fallback, comes back
// unchanged, so readCheckOutcome skips it.
QString kindName(const QString& kind) {
    const QString upper = kind.toUpper();
    if (upper == QLatin1String("ERROR"))
        return QStringLiteral("Erreur");
    if (upper == QLatin1String("WARNING"))
        return QStringLiteral("Avertissement");
    return kind;
}

// The validator says so when a quoted value or an entity runs to the end of its line; a check
// over the lines as the editor wraps them would report that on every cut line.
bool speaksOfLineEnd(const QString& message) {
    return message.toLower().contains(QStringLiteral("la fin de la ligne a été atteinte"));
}

}  // namespace

// Cuts at the last dot: "C:/site/page.htm" gives "C:/site/page.val", and "page" gives "page.val".
QString resultsPathFor(const QString& checkedPage) {
    const qsizetype dot = checkedPage.lastIndexOf(u'.');
    return (dot < 0 ? checkedPage + u'.' : checkedPage.left(dot + 1)) + QStringLiteral("val");
}

// Each line is decoded on its own, so a Windows-1252 line does not spoil the UTF-8 lines around
// it. "\n" is put back only where the input had one: "a\nb\n" gives "a\nb\n", and the empty piece
// after the last break adds nothing.
QString decodeResults(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArray line = bytes.mid(start, end - start);
        text += platform::decodeText(line);
        if (end < bytes.size())
            text += u'\n';
        start = end + 1;
    }
    return text;
}

// Example: "LINESCHECKED=3\r\nMESSAGETYPE=ERROR" becomes
// "[info]\r\nLINESCHECKED=3\r\n[0]\r\nESSAGETYPE=ERROR\r\n", with sectionCount 1.
SectionedResults sectionResults(const QString& resultsText) {
    SectionedResults out;
    out.text.reserve(resultsText.size() + 64);
    out.text += QStringLiteral("[info]\r\n");
    qsizetype from = 0;
    for (qsizetype at = resultsText.indexOf(kTypeMarker); at >= 0;
         at = resultsText.indexOf(kTypeMarker, from)) {
        out.text += QStringView(resultsText).mid(from, at - from);
        // The post-increment numbers sections 0, 1, 2 in file order and leaves sectionCount equal
        // to the number of markers.
        out.text += QStringLiteral("[%1]\r\nESSAGETYPE").arg(out.sectionCount++);
        from = at + kTypeMarker.size();
    }
    out.text += QStringView(resultsText).mid(from);
    out.text += QStringLiteral("\r\n");
    return out;
}

CheckOutcome readCheckOutcome(const QString& resultsText) {
    const SectionedResults sectioned = sectionResults(resultsText);
    const ProfileSections profile(sectioned.text);
    CheckOutcome outcome;
    // One section more than there are findings is asked for; it does not exist and gives nothing.
    for (int n = 0; n <= sectioned.sectionCount; ++n) {
        const QString section = QString::number(n);
        const QString kind =
            kindName(profile.value(section, QStringLiteral("ESSAGETYPE"), QStringLiteral("?")));
        const QString message = profile.value(section, QStringLiteral("MESSAGE"), kUnknownMessage);
        // A section with any other kind, or with no kind at all, is neither listed nor counted.
        const bool error = kind == QLatin1String("Erreur");
        if (!error && kind != QLatin1String("Avertissement"))
            continue;
        // Left-out findings are still counted, which keeps conforms() false.
        if (speaksOfLineEnd(message)) {
            ++outcome.leftOut;
            continue;
        }
        FindingEntry entry;
        entry.kind = kind;
        entry.message = message;
        entry.caption = kind + QStringLiteral(" à la ligne ") +
                        profile.value(section, QStringLiteral("LINENUMBER"), QStringLiteral("(?)")) + u'.';
        // Kept as text. Without LINENUMBER, the caption shows "(?)" while "-1" is stored.
        entry.line = profile.value(section, QStringLiteral("LINENUMBER"), QStringLiteral("-1"));
        entry.picture = error ? FindingPicture::Error : FindingPicture::Warning;
        ++(error ? outcome.errors : outcome.warnings);
        outcome.entries.append(entry);
    }
    // The totals stand before the first finding, so they fall under the added info section.
    outcome.linesChecked = profile.value(kInfoSection, QStringLiteral("LINESCHECKED"), QStringLiteral("0"));
    outcome.percentChecked =
        profile.value(kInfoSection, QStringLiteral("PERCENTLINESCHECKED"), QStringLiteral("0"));
    if (outcome.conforms()) {
        FindingEntry success;
        success.caption = QStringLiteral("Page vérifiée avec succès.");
        success.picture = FindingPicture::Success;
        outcome.entries.append(success);
    }
    return outcome;
}

QString CheckOutcome::windowCaption() const {
    // "120" and "100" give "120 lignes vérifiées (100%)".
    return linesChecked + QStringLiteral(" lignes vérifiées (") + percentChecked + QStringLiteral("%)");
}

QString CheckOutcome::summary() const {
    return summaryLine(errors, warnings);
}

// Counts under 2 take the singular: (0, 1) gives "0 erreur et 1 avertissement.", and (2, 3) gives
// "2 erreurs et 3 avertissements.".
QString summaryLine(int errors, int warnings) {
    return QString::number(errors) +
           (errors < 2 ? QStringLiteral(" erreur et ") : QStringLiteral(" erreurs et ")) +
           QString::number(warnings) +
           (warnings < 2 ? QStringLiteral(" avertissement.") : QStringLiteral(" avertissements."));
}

QString conformityText(const QString& tabCaption) {
    return QStringLiteral("La page \"") + tabCaption +
           QStringLiteral(
               "\" est conforme aux normes HTML du Consortium W3. Ceci garantie un bon rendu ainsi "
               "qu'une vitesse d'interprétation optimale avec les navigateurs WEB.");
}

}  // namespace preview
