/*
 * Runs the validator program on one page as the editor does and reads its results back. The
 * constructor writes the validator's values and opens the listener window before any check, so
 * every check finds them in place. check encodes the page in the editor's new-page format, writes
 * it under site/, runs the validator and waits for it. It then decodes the results file that
 * resultsPathFor names for the page.
 */
#include "validatorcheck.h"

#include "platform/paths.h"
#include "preview/checkresults.h"
#include "sandbox.h"
#include "shell/channellistener.h"
#include "shell/pagetext.h"
#include "shell/startup.h"

namespace test_support {

ValidatorCheck::ValidatorCheck(Sandbox& sandbox) : sandbox_(sandbox) {
    shell::writeValidatorValues();
    editorWindow_ = std::make_unique<shell::ChannelListener>("TForm1");
}

ValidatorCheck::~ValidatorCheck() = default;

QString ValidatorCheck::check(const QString& name, const QString& text) const {
    shell::PageFormat format = shell::newPageFormat();
    const QString page = sandbox_.write("site/" + name, shell::encodePage(text, &format));
    shell::runAndWait(platform::executableFolder() + "tramellehtml", {"-e,TForm1,80,", page});
    return preview::decodeResults(Sandbox::read(preview::resultsPathFor(page)));
}

QStringList ValidatorCheck::errorsIn(const QString& results) {
    QStringList errors;
    QString line;
    bool error = false;
    // Results lines are separated by CR LF. A MESSAGE= line counts as an error only when the
    // latest MESSAGETYPE= was ERROR, and it takes the latest LINENUMBER=, so LINENUMBER=7 followed
    // by MESSAGE=x gives "ligne 7 : x".
    for (const QString& entry : results.split("\r\n")) {
        if (entry.startsWith("MESSAGETYPE="))
            error = entry == "MESSAGETYPE=ERROR";
        if (entry.startsWith("LINENUMBER="))
            line = entry.mid(11);
        if (error && entry.startsWith("MESSAGE="))
            errors << "ligne " + line + " : " + entry.mid(8);
    }
    return errors;
}

}  // namespace test_support
