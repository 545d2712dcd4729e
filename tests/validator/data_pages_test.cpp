// The shipped HTML Configuration at work: the pages under data_pages/ are checked by the real
// tramellehtml, started as the editor starts it, and its results file is read back. Each page says
// what it expects: a line holding "<!-- expect 67 107 -->" must get those errors and warnings
// (catalogue numbers), and no other line may get any. Clean pages (HTML 4.01 strict, transitional
// and frameset, the editor's wizards, HTML5) carry no marks; faults.htm marks the real faults.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/registry.h"
#include "validator/core/catalogue.h"
#include "validator/core/options.h"

using namespace validator;

// Page names in test output.
void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace {

const QString kPagesDir = QStringLiteral(TRAMELLE_DATA_PAGES);

struct ResultsFinding {  // a finding as read back from a results file
    QString type;  // ERROR, WARNING, COMMENT, MESSAGE
    int line = -1;
    QByteArray text;
};

struct Results {
    bool complete = false;  // ends with ENDOFFILE=YES
    std::vector<ResultsFinding> findings;
};

// (line, catalogue number) of every error and warning, or of every mark.
using Marks = std::vector<std::pair<int, int>>;

Results readResults(const QString& path) {
    Results results;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return results;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq), value = line.mid(eq + 1);
        if (key == "MESSAGETYPE")
            results.findings.push_back({QString::fromLatin1(value), -1, {}});
        else if (key == "LINENUMBER" && !results.findings.empty())
            results.findings.back().line = value.toInt();
        else if (key == "MESSAGE" && !results.findings.empty())
            results.findings.back().text = value;
        else if (key == "ENDOFFILE")
            results.complete = value == "YES";
    }
    return results;
}

// The catalogue number of a finding's text: the English catalogue text it begins with, its "%s"
// and "%d" filled with anything. The most specific text wins.
int catalogueNumber(const QByteArray& text, FindingKind kind) {
    int best = -1;
    qsizetype bestLength = -1;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        if (entry.kind != kind)
            continue;
        QString pattern = QStringLiteral("^");
        const QString catalogue = QString::fromLatin1(entry.english());
        static const QRegularExpression placeholder(QStringLiteral("%[sd]"));
        qsizetype last = 0;
        for (auto it = placeholder.globalMatch(catalogue); it.hasNext();) {
            const auto m = it.next();
            pattern += QRegularExpression::escape(catalogue.mid(last, m.capturedStart() - last));
            pattern += m.captured() == "%s" ? QStringLiteral(".*") : QStringLiteral("-?\\d+");
            last = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(catalogue.mid(last));
        const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
        if (re.match(QString::fromLatin1(text)).hasMatch() &&
            qsizetype(entry.english().size()) > bestLength) {
            best = entry.number();
            bestLength = qsizetype(entry.english().size());
        }
    }
    return best;
}

Marks foundMarks(const Results& results) {
    Marks found;
    for (const ResultsFinding& f : results.findings) {
        if (f.type == "ERROR")
            found.emplace_back(f.line, catalogueNumber(f.text, FindingKind::Error));
        if (f.type == "WARNING")
            found.emplace_back(f.line, catalogueNumber(f.text, FindingKind::Warning));
    }
    std::sort(found.begin(), found.end());
    return found;
}

Marks expectedMarks(const QString& page) {
    QFile file(page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    Marks expected;
    static const QRegularExpression mark(R"(<!-- expect ([0-9 ]+) -->)");
    int lineNumber = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        ++lineNumber;
        const auto m = mark.match(QString::fromLatin1(line));
        if (!m.hasMatch())
            continue;
        for (const QString& n : m.captured(1).split(' ', Qt::SkipEmptyParts))
            expected.emplace_back(lineNumber, n.toInt());
    }
    std::sort(expected.begin(), expected.end());
    return expected;
}

std::string describe(const Results& results) {
    std::string out;
    for (const ResultsFinding& f : results.findings)
        out += f.type.toStdString() + " line " + std::to_string(f.line) + ": " +
               f.text.left(200).toStdString() + "\n";
    return out;
}

class PageCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath("registry") && QDir(dir_.path()).mkpath("home") &&
                    QDir(dir_.path()).mkpath("run"));
        QFile::setPermissions(dir_.filePath("run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("TRAMELLE_REGISTRY", dir_.filePath("registry"));
        env_.insert("TRAMELLE_HOME", dir_.filePath("home"));
        env_.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
        env_.insert("QT_QPA_PLATFORM", "offscreen");
        // What the editor writes at its start: the configuration every check loads.
        qputenv("TRAMELLE_REGISTRY", dir_.filePath("registry").toLocal8Bit());
        ASSERT_TRUE(platform::Registry::write(platform::Hive::CurrentUser, Options::kUserKey,
                                              "DefaultConfigurationFilenameV25",
                                              QStringLiteral(TRAMELLE_SHIPPED_CFG)));
    }

    void setLanguage(int language) {
        ASSERT_TRUE(platform::Registry::write(platform::Hive::CurrentUser, Options::kUserKey, "Language",
                                              QString::number(language)));
    }

    // Checks a copy of the page as the editor does, and reads the results file written beside it.
    Results check(const QString& pageName) {
        const QString page = dir_.filePath(pageName);
        QFile::remove(page);
        EXPECT_TRUE(QFile::copy(kPagesDir + "/" + pageName, page));
        QProcess validator;
        validator.setProcessEnvironment(env_);
        validator.start(QStringLiteral(TRAMELLEHTML_EXE), {"-h", page});
        EXPECT_TRUE(validator.waitForFinished(60000));
        EXPECT_EQ(validator.exitCode(), 0) << validator.readAllStandardError().toStdString();
        return readResults(page.chopped(QFileInfo(page).suffix().size()) + "val");
    }

    QTemporaryDir dir_;
    QProcessEnvironment env_;
};

class ShippedPages : public PageCheck, public ::testing::WithParamInterface<QString> {};

std::vector<QString> pageNames() {
    std::vector<QString> names;
    for (const QString& name : QDir(kPagesDir).entryList({"*.htm"}, QDir::Files, QDir::Name))
        names.push_back(name);
    return names;
}

}  // namespace

TEST_P(ShippedPages, FindExactlyTheFaultsThePageMarks) {
    const Results results = check(GetParam());
    ASSERT_TRUE(results.complete) << GetParam().toStdString();
    EXPECT_EQ(foundMarks(results), expectedMarks(kPagesDir + "/" + GetParam())) << describe(results);
}

INSTANTIATE_TEST_SUITE_P(DataPages, ShippedPages, ::testing::ValuesIn(pageNames()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             QString name = info.param;
                             name.chop(4);
                             return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
                         });

// The deprecated tags' messages come out in the language of the validator, French in the suite.
TEST_F(PageCheck, MessagesWhenUsedFollowTheLanguage) {
    for (const int language : {0, 1}) {
        setLanguage(language);
        const Results results = check("html401-transitional.htm");
        int messages = 0;
        for (const ResultsFinding& f : results.findings) {
            if (f.type != "MESSAGE")
                continue;
            ++messages;
            EXPECT_FALSE(f.text.contains("ENGLISH")) << f.text.toStdString();
            EXPECT_EQ(f.text.contains("deprecated"), language == 0) << f.text.toStdString();
            EXPECT_EQ(f.text.contains("d\xE9"
                                      "conseill\xE9"
                                      "e"),
                      language == 1)
                << f.text.toStdString();
        }
        EXPECT_GE(messages, 5) << describe(results);
    }
}
