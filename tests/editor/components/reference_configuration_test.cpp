// Every syntax of the HTML 4.0 reference is markup the shipped configuration accepts: each entry
// is written out as tags (every listed value of every attribute at least once, sample values in
// place of "chaine", n, URL...), put where HTML lets the tag stand, and checked by the real
// validator with the configuration and registry values the editor gives it.
#include <QRegularExpression>
#include <QtTest>

#include "validatorcheck.h"
#include "components/htmlreference.h"
#include "platform/paths.h"
#include "preview/checkresults.h"
#include "sandbox.h"
#include "shell/channellistener.h"
#include "shell/pagetext.h"
#include "shell/startup.h"

using namespace components;

namespace {

// Values that stand for "chaine" where an attribute takes a value of a given form.
QString sampleString(const QString& attribute) {
    static const QHash<QString, QString> samples = {
        {"ACCESSKEY", "a"},
        {"CHAR", "."},
        {"CHARSET", "utf-8"},
        {"ACCEPT-CHARSET", "utf-8"},
        {"LANG", "fr"},
        {"HREFLANG", "fr"},
        {"TYPE", "text/html"},
        {"CODETYPE", "application/java"},
        {"ACCEPT", "image/gif"},
        {"ENCTYPE", "multipart/form-data"},
        {"MEDIA", "screen"},
        {"COORDS", "0,0,10,10"},
        {"ROWS", "50%,*"},
        {"COLS", "50%,*"},
        {"HTTP-EQUIV", "Content-Type"},
        {"ID", "exemple"},
        {"FOR", "exemple"},
        {"HEADERS", "exemple"},
        {"LANGUAGE", "JavaScript"},
        {"EVENT", "onclick"},
        {"CODE", "Exemple.class"},
    };
    return samples.value(attribute, QStringLiteral("texte"));
}

// The syntax of an entry written out as tags, choosing the variant-th value of every list (the
// last one for shorter lists).
QString instantiate(const QString& syntax, int variant) {
    QString text = syntax;
    static const QRegularExpression events(R"(\{((?:on\w+= )+)\})");
    static const QRegularExpression handler(R"((on\w+)=)");
    for (auto m = events.match(text); m.hasMatch(); m = events.match(text)) {
        QString handlers = m.captured(1).trimmed();
        handlers.replace(handler, QStringLiteral("\\1=\"faire()\""));
        text.replace(m.capturedStart(), m.capturedLength(), handlers);
    }
    static const QRegularExpression choice(R"(([\w-]+)=\{([^}]*)\})");
    for (auto m = choice.match(text); m.hasMatch(); m = choice.match(text)) {
        const QStringList values = m.captured(2).split('|');
        QString value = values.at(qMin(variant, int(values.size()) - 1));
        if (value == "n")
            value = "2";
        else if (value == "n%")
            value = "50%";
        text.replace(m.capturedStart(), m.capturedLength(), m.captured(1) + "=\"" + value + '"');
    }
    static const QRegularExpression string(R"(([\w-]+)="chaine")");
    for (auto m = string.match(text); m.hasMatch(); m = string.match(text))
        text.replace(m.capturedStart(), m.capturedLength(),
                     m.captured(1) + "=\"" + sampleString(m.captured(1).toUpper()) + '"');
    text.replace(QRegularExpression(R"(=n%)"), "=\"50%\"");
    text.replace(QRegularExpression(R"(=n\b)"), "=\"2\"");
    text.replace("=URL", "=\"page.htm\"");
    text.replace("=#rrggbb", "=\"#336699\"");
    return text;
}

// How many variants cover every value of every list of a syntax.
int variantCount(const QString& syntax) {
    static const QRegularExpression choice(R"(=\{([^}]*)\})");
    int count = 1;
    for (auto it = choice.globalMatch(syntax); it.hasNext();)
        count = qMax(count, int(it.next().captured(1).count('|')) + 1);
    return count;
}

const QString kHeadStart = "<html>\r\n<head>\r\n<title>Exemple</title>\r\n";
const QString kBodyStart = "</head>\r\n<body>\r\n";
const QString kEnd = "</body>\r\n</html>\r\n";

// Pages that show a tag where HTML lets it stand.
QStringList pagesFor(const QString& key, const QStringList& tags) {
    const QString all = tags.join("\r\n");
    const auto inBody = [](const QString& markup) {
        return kHeadStart + kBodyStart + markup + "\r\n" + kEnd;
    };
    static const QStringList headOnly = {"BASE", "LINK", "META", "STYLE", "TITLE"};
    if (headOnly.contains(key))
        return {kHeadStart + all + "\r\n" + kBodyStart + kEnd};
    QStringList pages;
    if (key == "HTML") {
        for (const QString& tag : tags)
            pages << tag.chopped(7) + "\r\n<head>\r\n<title>Exemple</title>\r\n" + kBodyStart +
                         "</body>\r\n</html>\r\n";
        return pages;
    }
    if (key == "HEAD") {
        for (const QString& tag : tags)
            pages << "<html>\r\n" + tag.chopped(7) + "\r\n<title>Exemple</title>\r\n" + kBodyStart + kEnd;
        return pages;
    }
    if (key == "BODY") {
        for (const QString& tag : tags) pages << kHeadStart + "</head>\r\n" + tag.chopped(7) + "\r\n" + kEnd;
        return pages;
    }
    const QString frameset =
        kHeadStart + "</head>\r\n<frameset cols=\"50%,*\">\r\n%1\r\n</frameset>\r\n</html>\r\n";
    if (key == "FRAMESET")
        return {
            frameset.arg(QString(all).replace("></FRAMESET>", ">\r\n<frame src=\"a.htm\">\r\n</FRAMESET>"))};
    if (key == "FRAME")
        return {frameset.arg(all)};
    if (key == "NOFRAMES")
        return {frameset.arg("<frame src=\"a.htm\">\r\n" + all)};
    if (key == "TR")
        return {inBody("<table>\r\n" + all + "\r\n</table>")};
    if (key == "TD" || key == "TH")
        return {inBody("<table>\r\n<tr>\r\n" + all + "\r\n</tr>\r\n</table>")};
    static const QStringList tableParts = {"CAPTION", "COL", "COLGROUP", "TBODY", "THEAD", "TFOOT"};
    if (tableParts.contains(key)) {
        for (const QString& tag : tags)
            pages << inBody("<table>\r\n" + tag + "\r\n<tr><td>x</td></tr>\r\n</table>");
        return pages;
    }
    if (key == "LI")
        return {inBody("<ul>\r\n" + all + "\r\n</ul>")};
    if (key == "DD" || key == "DT")
        return {inBody("<dl>\r\n" + all + "\r\n</dl>")};
    if (key == "OPTION")
        return {inBody("<form action=\"envoi.cgi\">\r\n<select name=\"choix\">\r\n" + all +
                       "\r\n</select>\r\n</form>")};
    static const QStringList formControls = {"INPUT", "SELECT", "TEXTAREA", "BUTTON", "LABEL"};
    if (formControls.contains(key))
        return {inBody("<form action=\"envoi.cgi\">\r\n" + all + "\r\n</form>")};
    if (key == "AREA")
        return {inBody("<map name=\"carte\">\r\n" + all + "\r\n</map>")};
    if (key == "PLAINTEXT")
        return {kHeadStart + kBodyStart + all + "\r\n"};
    return {inBody(all)};
}

// The rows the reference has always shown with Internet Explorer 4's own attributes, and the old
// tags of the first browsers, which the shipped HTML 4.01 configuration does not describe. Only
// these findings are let through, each for its row: any other finding fails.
QStringList withoutKnownGaps(const QString& key, const QStringList& errors) {
    static const QHash<QString, QStringList> attributes = {
        {"U", {"onHelp"}},
        {"HR", {"onHelp", "SRC"}},
        {"COL", {"onHelp"}},
        {"TABLE",
         {"onHelp", "onAfterUpdate", "onBeforeUpdate", "VALIGN", "BORDERCOLORLIGHT", "BORDERCOLORDARK"}},
        {"TH", {"onHelp", "onAfterUpdate", "onBeforeUpdate", "BORDERCOLORLIGHT", "BORDERCOLORDARK"}},
    };
    static const QStringList unknownTags = {"COMMENT", "LISTING", "PLAINTEXT", "XMP"};
    QStringList left;
    for (const QString& error : errors) {
        bool known = false;
        for (const QString& attribute : attributes.value(key))
            known = known ||
                    error.contains("L'attribut \"" + attribute + "\" n'est pas valide pour la balise \"" +
                                   key + "\"") ||
                    error.contains("L'attribut \"" + attribute + "\" nécessite une valeur");
        if (unknownTags.contains(key))
            known = known || error.contains("La balise \"" + key + "\" n'est pas dans la configuration HTML");
        if (!known)
            left << error;
    }
    return left;
}

}  // namespace

class ReferenceConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everySyntaxChecksWithoutError_data();
    void everySyntaxChecksWithoutError();
    void aFaultIsFound();

private:
    // Checks a page; the errors the results file lists, as "line N: text".
    QStringList errorsOf(const QString& page);

    std::unique_ptr<test_support::Sandbox> sandbox;
    std::unique_ptr<test_support::ValidatorCheck> validator;
};

void ReferenceConfigurationTest::init() {
    sandbox = std::make_unique<test_support::Sandbox>(test_support::Sandbox::Seed::ProgramFolder);
    validator = std::make_unique<test_support::ValidatorCheck>(*sandbox);
}

void ReferenceConfigurationTest::cleanup() {
    validator.reset();
    sandbox.reset();
}

QStringList ReferenceConfigurationTest::errorsOf(const QString& text) {
    const QString results = validator->check("reference.htm", text);
    if (!results.contains("ENDOFFILE=YES"))
        return {"no results: " + results};
    return test_support::ValidatorCheck::errorsIn(results);
}

void ReferenceConfigurationTest::everySyntaxChecksWithoutError_data() {
    QTest::addColumn<QString>("key");
    for (const ReferenceEntry& entry : referenceTable()) QTest::newRow(qPrintable(entry.key)) << entry.key;
}

void ReferenceConfigurationTest::everySyntaxChecksWithoutError() {
    QFETCH(QString, key);
    const QString syntax = lookUpTag("<" + key).syntax;
    QStringList tags;
    for (int variant = 0; variant < variantCount(syntax); ++variant) tags << instantiate(syntax, variant);
    // Rows whose Internet Explorer attributes draw findings are checked one tag a page, so that
    // the validator's limit on findings never hides one that counts.
    QList<QStringList> groups;
    if (key == "TABLE" || key == "TH")
        for (const QString& tag : tags) groups << QStringList(tag);
    else
        groups << tags;
    for (const QStringList& group : groups)
        for (const QString& page : pagesFor(key, group)) {
            const QStringList errors = withoutKnownGaps(key, errorsOf(page));
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n') + "\n\n" + page));
        }
}

// Without this, a configuration that failed to load would pass every page above.
void ReferenceConfigurationTest::aFaultIsFound() {
    const QStringList errors =
        withoutKnownGaps("HR", errorsOf(pagesFor("HR", {instantiate(lookUpTag("<HR").syntax, 0)
                                                            .replace("ALIGN=\"center\"", "ALIGN=\"milieu\"")})
                                            .first()));
    QCOMPARE(errors.size(), 1);
}

QTEST_MAIN(ReferenceConfigurationTest)
#include "reference_configuration_test.moc"
