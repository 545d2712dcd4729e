#include "listmarkup.h"

namespace wizards {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString orderedOpening(OrderedStyle style, int firstIndex) {
    static const char* const types[] = {"", " type=a", " type=A", " type=i", " type=I"};
    const QString start = firstIndex == 1 ? QString() : QStringLiteral(" start=%1").arg(firstIndex);
    return QStringLiteral("<ol") + QLatin1String(types[int(style)]) + start + u'>';
}

QString itemsText(const ListValues& list) {
    QString text;
    if (list.kind == ListKind::Definition) {
        for (const auto& [term, definition] : list.definitions)
            text += kCrLf + QStringLiteral("  <dt>") + term + QStringLiteral("</dt><dd>") + definition +
                    QStringLiteral("</dd>");
        return text;
    }
    for (const QString& item : list.items)
        text += kCrLf + QStringLiteral("  <li>") + item + QStringLiteral("</li>");
    return text;
}

// The items of a list given without its line breaks: each "<LI>" starts one, which ends at its
// "</LI>", at the next "<LI>" or at the end.
QStringList readItems(const QString& text, const QString& closingTag) {
    const QString opening = QStringLiteral("<LI>");
    const QString closing = QStringLiteral("</LI>");
    qsizetype at = text.indexOf(opening, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    qsizetype end = text.indexOf(closingTag, at, Qt::CaseInsensitive);
    if (end < 0)
        end = text.size();

    QStringList items;
    // The next "</LI>" is looked for again only once passed, so a long list of items without
    // end tags is read in one pass.
    qsizetype nextClosing = 0;
    while (at >= 0 && at < end) {
        const qsizetype contentStart = at + opening.size();
        qsizetype next = text.indexOf(opening, contentStart, Qt::CaseInsensitive);
        if (next < 0 || next > end)
            next = end;
        if (nextClosing >= 0 && nextClosing < contentStart)
            nextClosing = text.indexOf(closing, contentStart, Qt::CaseInsensitive);
        const qsizetype contentEnd = nextClosing >= 0 && nextClosing < next ? nextClosing : next;
        items << text.mid(contentStart, contentEnd - contentStart);
        at = next < end ? next : -1;
    }
    return items;
}

// A final line break ends the last line; it does not start an empty one.
QStringList readLines(const QString& text) {
    QStringList lines = QString(text).replace(kCrLf, QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

QString listMarkup(const ListValues& list) {
    switch (list.kind) {
        case ListKind::Ordered:
            return orderedOpening(list.style, list.firstIndex) + itemsText(list) + kCrLf +
                   QStringLiteral("</ol>");
        case ListKind::Bullet:
            return QStringLiteral("<ul>") + itemsText(list) + kCrLf + QStringLiteral("</ul>");
        case ListKind::Definition:
            return QStringLiteral("<dl>") + itemsText(list) + kCrLf + QStringLiteral("</dl>");
    }
    return QString();
}

std::optional<ListReading> readListSelection(const QString& selected) {
    const auto contains = [&selected](const char* tag) {
        return selected.contains(QLatin1String(tag), Qt::CaseInsensitive);
    };
    if (contains("<UL>") || contains("<OL>")) {
        const bool bullet = contains("<UL>");
        QString flat = selected;
        flat.remove(u'\r').remove(u'\n');
        return ListReading{bullet ? ListKind::Bullet : ListKind::Ordered,
                           readItems(flat, bullet ? QStringLiteral("</UL>") : QStringLiteral("</OL>"))};
    }
    if (contains("<DL>") || selected.isEmpty())
        return std::nullopt;
    return ListReading{ListKind::Bullet, readLines(selected)};
}

}  // namespace wizards
