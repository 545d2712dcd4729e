/*
 * Turns one page's text into the texts of the Site view's tool windows. pageContentTree scans the
 * references by kind and sizes pictures and sounds through sizeOf. downloadEstimate adds those
 * sizes to the page's own and divides by a speed from connectionSpeed. linksReport classifies each
 * link with linkKind and checks internal ones through the caller's LinkFiles, and measureText
 * formats every kilobyte and second figure.
 */
#include "pageanalysis.h"

#include <cmath>

#include "linkscan.h"

namespace site {

namespace {

QString withComma(QString number) {
    return number.replace(u'.', u',');
}

// The group name by its number of children: "pas d'image", "1 image", "3 images".
QString countedGroup(qsizetype count, const QString& none, const QString& one, const QString& many) {
    if (count == 0)
        return none;
    if (count == 1)
        return one;
    return QString::number(count) + u' ' + many;
}

}  // namespace

QString measureText(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("0,00");
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return QStringLiteral("0,00");
    // Worked: 2.375 has exponent 0 and scale 100, and rounds to 2.38. 1234.5 has exponent 3 and
    // scale 0.1, rounds to 1230 and takes the exponent form "1,23E+03". 999.5 rounds up to 1000,
    // so it too shows "1,00E+03". 0.0012 keeps its value but prints as "0,00".
    const int exponent = int(std::floor(std::log10(magnitude)));
    // Three significant digits first, then two decimals, as the number was always shown.
    const double scale = std::pow(10.0, 2 - exponent);
    const double rounded = std::round(value * scale) / scale;
    if (std::fabs(rounded) >= 1000) {
        QString text = QString::number(rounded, 'E', 2);  // "1.23E+03"
        return withComma(text);
    }
    return withComma(QString::number(rounded, 'f', 2));
}

double connectionSpeed(int index) {
    if (index < 0 || index >= int(std::size(kConnections)))
        return 1;
    return kConnections[index].speed;
}

ContentTree pageContentTree(const QString& pageLink, const QString& text,
                            const std::function<qint64(const QString&)>& sizeOf) {
    ContentTree tree;
    tree.rootText = QString(pageLink).replace(u'\\', u'/');
    const QString upper = upperAscii(text);
    // sizeOf gets the reference as written, since file names differ by case on the server; only
    // the shown text is lower-cased. A reference with no file is listed without a size and adds
    // nothing to resourceSizes.
    const auto sized = [&](const QString& value, QStringList* group) {
        const qint64 bytes = sizeOf(value);
        if (bytes < 0) {
            *group << value.toLower();
            return;
        }
        *group << value.toLower() + QStringLiteral(" (") + measureText(double(bytes) / 1024) + QStringLiteral(" Ko)");
        tree.resourceSizes.push_back(bytes);
    };
    const struct {
        ReferencePattern pattern;
        QStringList* group;
        bool withSize;
    } scans[] = {
        {kFrames, &tree.frames, false},          {kAnchors, &tree.links, false}, {kAreas, &tree.links, false},
        {kEmbeds, &tree.sounds, true},           {kBackgroundSounds, &tree.sounds, true},
        {kImages, &tree.images, true},
    };
    // Each kind is a separate pass over the whole text, so a group keeps page order only within
    // one tag kind: links list every anchor before any area, and sounds every embed before any
    // background sound.
    for (const auto& scan : scans) {
        for (const QString& value : takeReferences(text, upper, scan.pattern)) {
            if (value.isEmpty())
                continue;
            if (scan.withSize)
                sized(value, scan.group);
            else
                *scan.group << value.toLower();
        }
    }
    tree.hasFrames = !tree.frames.isEmpty();
    tree.framesGroup = QStringLiteral("cadres");
    tree.imagesGroup = countedGroup(tree.images.size(), QStringLiteral("pas d'image"), QStringLiteral("1 image"),
                                    QStringLiteral("images"));
    tree.linksGroup = countedGroup(tree.links.size(), QStringLiteral("pas de lien"), QStringLiteral("1 lien"),
                                   QStringLiteral("liens"));
    tree.soundsGroup = countedGroup(tree.sounds.size(), QStringLiteral("pas de son"), QStringLiteral("1 son"),
                                    QStringLiteral("sons"));
    return tree;
}

DownloadEstimate downloadEstimate(const QString& pagePath, qint64 pageBytes, const std::vector<qint64>& resourceSizes,
                                  double speed) {
    double total = double(pageBytes);
    for (qint64 bytes : resourceSizes) total += double(bytes);
    // The page name starts after whichever of '/', '\' or ':' comes last; with none of them, cut
    // is -1 and the whole path is kept.
    const qsizetype cut = qMax(pagePath.lastIndexOf(u'/'), qMax(pagePath.lastIndexOf(u'\\'), pagePath.lastIndexOf(u':')));
    DownloadEstimate estimate;
    estimate.rootText =
        pagePath.mid(cut + 1).toLower() + QStringLiteral(" (") + measureText(total / 1024) + QStringLiteral(" Ko)");
    // Worked: an 8192-byte page without resources at 3.36 gives "8,00 Ko" and 8192 / (3.36 * 1024)
    // = 2.38 s. A speed of 0 gives an infinite or undefined quotient, which measureText shows as
    // "0,00".
    estimate.loadingText = QStringLiteral(" Chargement : ") + measureText(total / (speed * 1024)) + QStringLiteral("s.");
    return estimate;
}

LinkKind linkKind(const QString& link) {
    const QString lower = link.toLower();
    const auto has = [&lower](const char* part) { return lower.contains(QLatin1String(part)); };
    if (!has("://") && !has("www.") && !has("mailto:") && !has("//") && !has("news:") && !has("ftp."))
        return LinkKind::Internal;
    if (has("mailto:"))
        return LinkKind::Email;
    if (has("ftp."))
        return LinkKind::Ftp;
    if (has("news:"))
        return LinkKind::Forum;
    return LinkKind::External;
}

QString linkKindText(LinkKind kind) {
    switch (kind) {
        case LinkKind::Internal:
            return QStringLiteral("Interne");
        case LinkKind::Email:
            return QStringLiteral("Email");
        case LinkKind::Ftp:
            return QStringLiteral("Externe (Ftp)");
        case LinkKind::Forum:
            return QStringLiteral("Externe (Forum)");
        case LinkKind::External:
            return QStringLiteral("Externe");
    }
    return QString();
}

std::vector<LinkRow> linksReport(const QStringList& links, const LinkFiles& files) {
    std::vector<LinkRow> rows;
    rows.reserve(size_t(links.size()));
    for (const QString& link : links) {
        LinkRow row;
        row.link = link.toLower();
        const LinkKind kind = linkKind(link);
        row.type = linkKindText(kind);
        // Only internal links are checked; the rest get "?". exists receives the link as written,
        // not the lower-cased form that is shown.
        if (kind != LinkKind::Internal) {
            row.state = QStringLiteral("?");
        } else if (files.exists(link)) {
            row.state = QStringLiteral("OK");
        } else {
            row.state = QStringLiteral("Erroné");
            // otherCaseName may be unset; the note is added only when it gives a name.
            if (const QString other = files.otherCaseName ? files.otherCaseName(link) : QString(); !other.isEmpty())
                row.note = QStringLiteral("Le lien s'écrit « %1 » mais le fichier s'appelle « %2 » : un serveur Web "
                                          "distingue les majuscules des minuscules.")
                               .arg(link, other);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace site
