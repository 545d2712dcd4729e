/*
 * Converts between the custom tag files and plain values: tree file bytes to and from level and
 * name lines, and tag file bytes to and from texts. Names are also checked before they become file
 * names. Every read goes through textLines, which decodes, drops a byte order mark and turns every
 * line break into "\n". Every write gives UTF-8 with CR LF line ends. A tag's two texts are read
 * and written as a pair, their paths built from the folder and the tag name.
 */
#include "tagfiles.h"

#include <QFile>

#include "platform/atomicfile.h"
#include "platform/textcodec.h"

namespace customtags {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// Windows forbids these in file names; a tag's files must be usable by the Windows suite too.
const QString kForbiddenCharacters = QStringLiteral("/\\:*?\"<>|");
// The longest file name most file systems take, in bytes, for the longer of the two names.
constexpr int kMaxFileNameBytes = 255;

QStringList textLines(const QByteArray& bytes) {
    QString text = platform::decodeText(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF is replaced before a lone CR, so "a\r\nb" gives two lines, not three with an empty one
    // between.
    text.replace(kLineEnd, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

int leadingTabs(const QString& line) {
    int count = 0;
    while (count < line.size() && line[count] == u'\t') ++count;
    return count;
}

}  // namespace

TreeLines defaultTree() {
    return {{0, QStringLiteral("Balises personnalisées")}, {1, QStringLiteral("Exemple")},
            {2, QStringLiteral("paragraphe")}};
}

std::optional<TreeLines> readTreeText(const QByteArray& bytes) {
    TreeLines lines;
    for (const QString& line : textLines(bytes)) {
        const int level = leadingTabs(line);
        // The level is the count of leading tabs, and the rest is cleaned. A line that is blank or
        // only spaces gets an empty name and is skipped, so it never affects the shape.
        const QString name = nodeNameForFile(line.mid(level));
        if (name.isEmpty())
            continue;
        // A node may be at most one level below the node before it, and the first node must be at
        // level 0. Levels 0,1,2,1 pass, while 0,2 gives nullopt. Going back up by any number of
        // levels is allowed.
        const int deepest = lines.empty() ? 0 : lines.back().level + 1;
        if (level > deepest)
            return std::nullopt;
        lines.push_back({level, name});
    }
    return lines;
}

QByteArray treeText(const TreeLines& lines) {
    QString text;
    for (const TreeLine& line : lines)
        text += QString(line.level, u'\t') + nodeNameForFile(line.name) + kLineEnd;
    return text.toUtf8();
}

QString nodeNameForFile(const QString& name) {
    QString clean = name;
    for (QChar& c : clean)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return clean.trimmed();
}

QString tagNameProblem(const QString& name) {
    if (name.trimmed().isEmpty())
        return QStringLiteral("Donnez un nom à la balise personnalisée.");
    const QString rule = QStringLiteral(
        "Le nom « %1 » ne peut pas servir de nom de fichier : il ne doit contenir ni « .. », ni "
        "caractère de contrôle, ni aucun des caractères / \\ : * ? \" < > |.");
    if (name.contains(QLatin1String("..")))
        return rule.arg(name);
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || kForbiddenCharacters.contains(c))
            return rule.arg(name);
    // Only the start file's name is measured; the end file's name has the same length. encodeName
    // gives the bytes in the local file name encoding, which is what the 255-byte limit counts.
    if (QFile::encodeName(name + QStringLiteral("_d.wkb")).size() > kMaxFileNameBytes)
        return QStringLiteral("Le nom « %1… » est trop long pour servir de nom de fichier.").arg(name.left(40));
    return {};
}

QByteArray tagFileBytes(const QString& text) {
    QString withLineEnds = text;
    // CR LF is first collapsed to LF and then every LF is expanded. Text that already holds CR LF
    // therefore does not get "\r\r\n": "a\r\nb\nc" becomes "a\r\nb\r\nc\r\n".
    withLineEnds.replace(kLineEnd, QStringLiteral("\n"));
    withLineEnds.replace(QStringLiteral("\n"), kLineEnd);
    return (withLineEnds + kLineEnd).toUtf8();
}

// The Windows suite took the last two characters off, its files always ending with CR LF; a file
// edited by hand may end with a bare line feed, or with none, and then loses nothing here.
QString tagTextFromBytes(const QByteArray& bytes) {
    QString text = textLines(bytes).join(u'\n');
    // Only one final break is removed. "x\r\n\r\n" splits into "x", "", "", joins to "x\n\n" and
    // ends as "x\n".
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QString treeFilePath(const QString& folder) {
    return folder + QStringLiteral("index.dat");
}
QString startTextPath(const QString& folder, const QString& tagName) {
    return folder + tagName + QStringLiteral("_d.wkb");
}
QString endTextPath(const QString& folder, const QString& tagName) {
    return folder + tagName + QStringLiteral("_f.wkb");
}

TagTexts readTagTexts(const QString& folder, const QString& tagName) {
    const auto read = [](const QString& path) {
        QByteArray bytes;
        // A file that cannot be read gives the same empty text as an empty file.
        return platform::readWholeFile(path, &bytes) ? tagTextFromBytes(bytes) : QString();
    };
    return {read(startTextPath(folder, tagName)), read(endTextPath(folder, tagName))};
}

bool writeTagTexts(const QString& folder, const QString& tagName, const TagTexts& texts, QString* error) {
    // The start file is written first, so a failure on the end file leaves the new start file in
    // place.
    for (const auto& [path, text] : {std::pair{startTextPath(folder, tagName), texts.start},
                                     std::pair{endTextPath(folder, tagName), texts.end}}) {
        QString why;
        if (!platform::writeFileAtomically(path, tagFileBytes(text), &why)) {
            if (error)
                *error = QStringLiteral("Impossible d'enregistrer le fichier « %1 ».\n%2").arg(path, why);
            return false;
        }
    }
    return true;
}

void removeTagTexts(const QString& folder, const QString& tagName) {
    // Removing a missing file just fails; both results are ignored.
    QFile::remove(startTextPath(folder, tagName));
    QFile::remove(endTextPath(folder, tagName));
}

}  // namespace customtags
