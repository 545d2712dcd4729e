// The style blocks the wizard writes are CSS a browser takes whole: each block is loaded into the
// embedded web engine (offscreen) in a page with a doctype, and every rule and every declaration
// is read back from the engine's parsed stylesheets.
#include <unistd.h>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEnginePage>
#include <QtTest>

#include "components/stylesheet.h"

using namespace components;

namespace {

// A property and its value as the wizard writes them in a rule.
struct Declaration {
    QString property;
    QString value;
};

// The declarations of a rule as the wizard writes them, one a line: "      name: value;".
QList<Declaration> declarationsOf(const QString& rule) {
    // Keeps lines with a colon after at least one character and a final ";", e.g. "      color:
    // red;" gives {"color", "red"}; selector and brace lines have no such colon and are skipped.
    QList<Declaration> found;
    for (const QString& line : rule.split("\r\n")) {
        const QString trimmed = line.trimmed();
        const qsizetype colon = trimmed.indexOf(':');
        if (colon > 0 && trimmed.endsWith(';'))
            found << Declaration{trimmed.left(colon), trimmed.mid(colon + 1).chopped(1).trimmed()};
    }
    return found;
}

// Every value the wizard can give at least once.
QList<QPair<QString, StyleValues>> everyChoice() {
    QList<QPair<QString, StyleValues>> cases;
    cases << qMakePair(QString("BODY"), StyleValues());
    // Font names with spaces, quotes and a leading digit.
    const QStringList fonts = {"Arial", "DejaVu Sans Mono", "Bitstream \"Vera\" 9", "8514oem"};
    for (int i = 0; i < fonts.size(); ++i) {
        StyleValues v;
        v.font = fonts[i];
        // i runs 0 to 3, and the enum casts and unit lookups here need at least four values each;
        // margins index lengthUnits modulo 8, so eight units are needed; styleTags needs at least
        // 61 entries.
        v.size = {QString::number(10 + i), lengthUnits().at(i)};
        v.style = FontStyle(i % 3);
        v.align = TextAlign(i);
        v.decoration = Decoration(i % 3);
        v.transform = TextTransform(i);
        // A decimal comma as typed, "1,5" then "2,5em"…: the engine must still keep the written
        // line height.
        v.lineHeight = {QString::number(i + 1) + ",5", i % 2 ? "em" : ""};
        v.textColour = QColor::fromHsv(i * 60, 200, 100);
        v.backgroundColour = QColor::fromHsv(i * 60 + 30, 50, 250);
        for (int side = 0; side < 4; ++side) {
            v.margins[size_t(side)] = {QString::number(side - 1), lengthUnits().at((i + side) % 8)};
            // Over i = 0 and 1, (i*4+side)%8 runs through 0 to 7, so every border width from 1 to
            // 8 appears.
            v.borders[size_t(side)] = 1 + (i * 4 + side) % 8;
        }
        v.left = {"5", "px"};
        v.top = {"-2", "em"};
        v.width = {"50", "%"};
        v.height = {"3", ""};
        v.positioning = Positioning(i);
        v.zIndex = QString::number(i);
        cases << qMakePair(styleTags().at(i * 20), v);
    }
    for (const QString& keyword : fontSizeKeywords()) {
        StyleValues v;
        v.size = {keyword, "pt"};
        cases << qMakePair(QString("P"), v);
    }
    return cases;
}

}  // namespace

class StylesheetEngineTest : public QObject {
    Q_OBJECT
private slots:
    // The engine's sandbox will not start for the root user, so it is turned off only then, before
    // any page exists.
    void initTestCase() {
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    void everyRuleAndDeclarationIsReadBack();
};

void StylesheetEngineTest::everyRuleAndDeclarationIsReadBack() {
    const auto cases = everyChoice();
    QString page = "<!DOCTYPE html>\n<html><head>";
    // The script below pairs parsed rules with this array by index, so each style block must give
    // exactly one rule, in the order written.
    QJsonArray expected;  // per rule: [selector, property...]
    for (const auto& [tag, values] : cases) {
        page += styleBlock(values, tag);
        // The selector is lower-cased here and again at the comparison, since the engine may
        // report it in another case than the tag.
        QJsonArray rule{tag.toLower()};
        for (const Declaration& d : declarationsOf(styleRule(values, tag))) rule.append(d.property);
        expected.append(rule);
    }
    page += "</head><body>x</body></html>";

    QWebEnginePage engine;
    QEventLoop loading;
    bool loaded = false;
    connect(&engine, &QWebEnginePage::loadFinished, &loading, [&](bool ok) {
        loaded = ok;
        loading.quit();
    });
    engine.setHtml(page);
    // On timeout loaded stays false and the check fails instead of the test hanging.
    QTimer::singleShot(20000, &loading, &QEventLoop::quit);
    loading.exec();
    QVERIFY(loaded);

    // For each rule: its selector and, for each declared property, the value the engine kept.
    const QString script = QStringLiteral(R"((function(expected) {
        const rules = [];
        for (const sheet of document.styleSheets) for (const r of sheet.cssRules) rules.push(r);
        return JSON.stringify(rules.map((r, i) => [r.selectorText].concat(
            (expected[i] || []).slice(1).map(p => r.style.getPropertyValue(p)))));
    }))") + "(" + QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)) +
                           ")";
    QString answer;
    QEventLoop running;
    // The answer comes back asynchronously; if none arrives within 20 seconds it stays empty,
    // parses to no rules and fails the count.
    engine.runJavaScript(script, [&](const QVariant& result) {
        answer = result.toString();
        running.quit();
    });
    QTimer::singleShot(20000, &running, &QEventLoop::quit);
    running.exec();

    const QJsonArray rules = QJsonDocument::fromJson(answer.toUtf8()).array();
    QCOMPARE(rules.size(), expected.size());
    for (int i = 0; i < rules.size(); ++i) {
        const QJsonArray got = rules[i].toArray();
        const QJsonArray want = expected[i].toArray();
        QCOMPARE(got.at(0).toString().toLower(), want.at(0).toString());
        QCOMPARE(got.size(), want.size());
        // Index 0 is the selector, and an empty value means the engine dropped that declaration.
        for (int j = 1; j < got.size(); ++j)
            QVERIFY2(!got.at(j).toString().isEmpty(),
                     qPrintable(QString("rule %1 (%2): %3 dropped")
                                    .arg(i)
                                    .arg(want.at(0).toString(), want.at(j).toString())));
    }
}

QTEST_MAIN(StylesheetEngineTest)
#include "stylesheet_engine_test.moc"
