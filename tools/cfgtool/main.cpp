// tramellehtml-cfg: the HTML Configuration file as text and back.
//
//   tramellehtml-cfg dump FILE               the configuration in text form, on standard output
//   tramellehtml-cfg compile TEXT OUT        the binary file from the text form
//   tramellehtml-cfg resave IN OUT [--upgrade]  load and save through the store
//
// It never shows a box: every fault goes to standard error and the exit code is not zero.
#include <QFile>
#include <QString>
#include <cstdio>

#include "platform/atomicfile.h"
#include "validator/core/cfgfile.h"
#include "validator/core/cfgstore.h"
#include "validator/core/cfgtext.h"

using namespace validator;

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// A text escapes each byte in at most four characters.
constexpr qint64 kMaxTextSize = 4 * kMaxConfigurationFileSize;

int report(const QString& message) {
    std::fprintf(stderr, "tramellehtml-cfg: %s\n", message.toLocal8Bit().constData());
    return kExitFailed;
}

int usage() {
    std::fputs(
        "usage: tramellehtml-cfg dump FILE\n"
        "       tramellehtml-cfg compile TEXT OUT\n"
        "       tramellehtml-cfg resave IN OUT [--upgrade]\n",
        stderr);
    return kExitUsage;
}

// Loads a configuration file through the store; reports and returns false when it does not load.
bool load(CfgStore& store, const QString& path) {
    QString reason;
    switch (store.loadFile(path, &reason)) {
        case CfgLoadStatus::Loaded:
            return true;
        case CfgLoadStatus::CannotOpen:
            report(QStringLiteral("%1: cannot open: %2").arg(path, reason));
            return false;
        case CfgLoadStatus::Corrupt:
            report(QStringLiteral("%1: not a valid HTML Configuration file: %2").arg(path, reason));
            return false;
    }
    return false;
}

int dump(const QString& path) {
    CfgStore store;
    if (!load(store, path))
        return kExitFailed;
    const QByteArray text = dumpConfiguration(store.contents());
    if (std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) != std::size_t(text.size()) ||
        std::fflush(stdout) != 0)
        return report(QStringLiteral("cannot write the text to standard output"));
    return 0;
}

int compile(const QString& textPath, const QString& outPath) {
    QFile file(textPath);
    QByteArray text;
    QString readError;
    if (!file.open(QIODevice::ReadOnly))
        return report(QStringLiteral("%1: cannot read: %2").arg(textPath, file.errorString()));
    if (!readLimited(file, kMaxTextSize, &text, &readError))
        return report(QStringLiteral("%1: cannot read: %2").arg(textPath, readError));
    CfgContents contents;
    CompileError error;
    if (!compileConfiguration(text, &contents, &error)) {
        const QString where =
            error.line > 0 ? QStringLiteral("%1:%2").arg(textPath).arg(error.line) : textPath;
        return report(QStringLiteral("%1: %2").arg(where, error.reason));
    }
    QString reason;
    const QByteArray bytes = toQBytes(encodeConfiguration(contents, contents.headerWords, false));
    if (!platform::writeFileAtomically(outPath, bytes, &reason))
        return report(QStringLiteral("%1: cannot write: %2").arg(outPath, reason));
    return 0;
}

int resave(const QString& in, const QString& out, bool upgrade) {
    CfgStore store;
    if (!load(store, in))
        return kExitFailed;
    CfgSaveOptions options;
    options.upgrade = upgrade;
    // A plain copy keeps the file's own header words, so that it comes out byte for byte.
    if (!upgrade)
        options.headerWords = store.loadedHeaderWords();
    QString reason;
    if (!store.saveFile(out, options, &reason))
        return report(QStringLiteral("%1: cannot write: %2").arg(out, reason));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 2 && args[0] == QLatin1String("dump"))
        return dump(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("compile"))
        return compile(args[1], args[2]);
    if ((args.size() == 3 || (args.size() == 4 && args[3] == QLatin1String("--upgrade"))) &&
        args[0] == QLatin1String("resave"))
        return resave(args[1], args[2], args.size() == 4);
    return usage();
}
