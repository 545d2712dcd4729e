// Golden cases: each folder of golden/ holds a page, the options it is checked with and the results
// file expected in English and in French. The real tramellehtml process checks the page in editor
// mode, with a registry and program folder of its own, and its results file must match byte for
// byte. TRAMELLE_GOLDEN_UPDATE=1 writes the results as the new expectations (review them!).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kGoldenDir = QStringLiteral(GOLDEN_DIR);

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct GoldenCase {
    QString name;
    bool french;
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name.toStdString() << (c.french ? "/fr" : "/en");
}

std::vector<GoldenCase> allCases() {
    std::vector<GoldenCase> cases;
    const QStringList folders = QDir(kGoldenDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        cases.push_back({folder, false});
        cases.push_back({folder, true});
    }
    return cases;
}

// The case's options: "Name=value" lines for the registry, and "Configuration=" naming the
// configuration: "shipped" or a text form in golden/.
struct CaseOptions {
    QString configuration = QStringLiteral("focus.cfg.txt");
    QList<QPair<QString, QString>> values;
};

CaseOptions readOptions(const QString& path) {
    CaseOptions options;
    for (const QByteArray& raw : readAll(path).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype eq = line.indexOf(u'=');
        if (line.isEmpty() || line.startsWith(u'#') || eq < 0)
            continue;
        const QString name = line.left(eq), value = line.mid(eq + 1);
        if (name == QLatin1String("Configuration"))
            options.configuration = value;
        else
            options.values.append({name, value});
    }
    return options;
}

// The cases the checking program hands to the full one even once the options are all written:
// those that write a log entry and those whose configuration brings the newer-version notice.
bool handsOver(const CaseOptions& options, const QByteArray& firstRunErrors) {
    if (firstRunErrors.contains("update the executable tramellehtml.exe") ||
        firstRunErrors.contains("jour le fichier ex\xc3\xa9" "cutable tramellehtml.exe"))
        return true;
    for (const auto& [name, value] : options.values)
        if (name == QLatin1String("EnableLogging") && value.trimmed() != QLatin1String("0"))
            return true;
    return false;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ResultsFileMatches) {
    const GoldenCase& c = GetParam();
    const QString caseDir = kGoldenDir + u'/' + c.name;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString work = tmp.filePath(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(work) && QDir().mkpath(tmp.filePath(QStringLiteral("reg"))) &&
                QDir().mkpath(tmp.filePath(QStringLiteral("home"))) &&
                QDir().mkpath(tmp.filePath(QStringLiteral("run"))));
    ASSERT_TRUE(QFile::copy(caseDir + QStringLiteral("/page.htm"), work + QStringLiteral("/page.htm")));

    const CaseOptions options = readOptions(caseDir + QStringLiteral("/options.txt"));
    QString configuration = QStringLiteral(SHIPPED_CONFIGURATION);
    if (options.configuration != QLatin1String("shipped")) {
        configuration = tmp.filePath(QStringLiteral("case.cfg"));
        QProcess compile;
        compile.start(QStringLiteral(CFG_TOOL),
                      {QStringLiteral("compile"), kGoldenDir + u'/' + options.configuration, configuration});
        ASSERT_TRUE(compile.waitForFinished(30000));
        ASSERT_EQ(compile.exitCode(), 0) << compile.readAllStandardError().toStdString();
    }

    QByteArray registry = "[SOFTWARE\\Vaudrel\\Tramelle\\VerificationHTML]\n";
    registry += "Language=" + QByteArray(c.french ? "1" : "0") + "\n";
    registry += "DefaultConfigurationFilenameV25=" + configuration.toUtf8() + "\n";
    for (const auto& [name, value] : options.values) registry += name.toUtf8() + "=" + value.toUtf8() + "\n";
    ASSERT_TRUE(writeAll(tmp.filePath(QStringLiteral("reg/HKEY_CURRENT_USER.ini")), registry));

    QProcess validator;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TRAMELLE_REGISTRY"), tmp.filePath(QStringLiteral("reg")));
    env.insert(QStringLiteral("TRAMELLE_HOME"), tmp.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    validator.setProcessEnvironment(env);
    validator.setWorkingDirectory(work);
    validator.start(QStringLiteral(VALIDATOR), {QStringLiteral("-e,TForm1,80,"), QStringLiteral("page.htm")});
    ASSERT_TRUE(validator.waitForFinished(60000));
    EXPECT_EQ(validator.exitCode(), 0);

    const QByteArray results = readAll(work + QStringLiteral("/page.val"));
    const QByteArray errors = validator.readAllStandardError();
    ASSERT_FALSE(results.isEmpty()) << errors.toStdString();
    const QString expectedPath =
        caseDir + (c.french ? QStringLiteral("/expected.fr.val") : QStringLiteral("/expected.en.val"));
    if (qEnvironmentVariableIsSet("TRAMELLE_GOLDEN_UPDATE")) {
        ASSERT_TRUE(writeAll(expectedPath, results));
        return;
    }
    const QByteArray expected = readAll(expectedPath);
    ASSERT_FALSE(expected.isEmpty()) << "no " << expectedPath.toStdString();
    EXPECT_EQ(results.toStdString(), expected.toStdString());

    // The first start wrote every option to the registry; from now on tramellehtml checks the page
    // itself. A copy of it with no full program beside it proves that it did: a hand-over fails.
    const QString frontOnly = tmp.filePath(QStringLiteral("front/bin/tramellehtml"));
    ASSERT_TRUE(QDir().mkpath(tmp.filePath(QStringLiteral("front/bin"))) &&
                QFile::copy(QStringLiteral(VALIDATOR), frontOnly));
    ASSERT_TRUE(QFile::remove(work + QStringLiteral("/page.val")));
    QProcess front;
    front.setProcessEnvironment(env);
    front.setWorkingDirectory(work);
    front.start(frontOnly, {QStringLiteral("-e,TForm1,80,"), QStringLiteral("page.htm")});
    ASSERT_TRUE(front.waitForFinished(60000));
    const QByteArray frontErrors = front.readAllStandardError();
    if (handsOver(options, errors)) {
        EXPECT_TRUE(frontErrors.contains("cannot start")) << frontErrors.toStdString();
        return;
    }
    EXPECT_EQ(front.exitCode(), 0) << frontErrors.toStdString();
    EXPECT_EQ(readAll(work + QStringLiteral("/page.val")).toStdString(), expected.toStdString());
    // The same boxes, in their no-screen form: here, that nobody listens on the editor's channel.
    EXPECT_EQ(frontErrors.toStdString(), errors.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             QString name = info.param.name + (info.param.french ? QStringLiteral("_fr")
                                                                                 : QStringLiteral("_en"));
                             name.replace(u'-', u'_');
                             return name.toStdString();
                         });

}  // namespace
