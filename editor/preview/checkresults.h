#pragma once
// What the editor makes of the validator's results file: the file is "key=value" lines with no
// section headers, every finding starting at its "MESSAGETYPE" line. The editor cuts it into
// numbered sections, lists the errors and warnings, counts them and writes the summary.
#include <QByteArray>
#include <QList>
#include <QString>

namespace preview {

// The results file of a checked page: everything after the page path's last "." becomes "val".
QString resultsPathFor(const QString& checkedPage);

// Results files hold the validator's French texts in Windows-1252 and the page's own bytes in
// whatever the page used: each line is read as UTF-8 when it is valid UTF-8, else as Windows-1252.
QString decodeResults(const QByteArray& bytes);

// Each "MESSAGETYPE" becomes "[n]", a line break and "ESSAGETYPE" (n counting from 0), and the
// whole text is put under "[info]": the counts at the top land in section "info" and each
// finding in its own numbered section, with its kind under the key "ESSAGETYPE".
struct SectionedResults {
    QString text;
    int sectionCount = 0;
};
SectionedResults sectionResults(const QString& resultsText);

enum class FindingPicture { Error = 0, Warning = 1, Success = 2 };

// One entry of the findings list. Only its caption is shown.
struct FindingEntry {
    QString caption;
    QString kind;  // "Erreur" or "Avertissement"; empty for the success entry
    QString message;
    QString line;  // the reported line number as the file gave it
    FindingPicture picture = FindingPicture::Error;
    bool isSuccess() const { return picture == FindingPicture::Success; }
};

struct CheckOutcome {
    QList<FindingEntry> entries;
    int errors = 0;
    int warnings = 0;
    int leftOut = 0;  // errors and warnings not listed because they speak of the end of the line
    QString linesChecked = QStringLiteral("0");
    QString percentChecked = QStringLiteral("0");

    // "<n> lignes vérifiées (<p>%)".
    QString windowCaption() const;
    QString summary() const;
    // Nothing wrong was found, not even a finding left out of the list: a page whose quoted value
    // runs to the end of its line is not declared conforming.
    bool conforms() const { return errors == 0 && warnings == 0 && leftOut == 0; }
};

// Reads the findings out of a results text: errors and warnings in file order, except those
// whose message speaks of reaching the end of the line; other kinds are skipped. A page the
// validator found nothing wrong with gets the one success entry.
CheckOutcome readCheckOutcome(const QString& resultsText);

// "1 erreur et 3 avertissements." and its singular and plural forms.
QString summaryLine(int errors, int warnings);

// The text shown when the page has no error and no warning, naming the page by its tab.
QString conformityText(const QString& tabCaption);

}  // namespace preview
