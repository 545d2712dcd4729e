// Any bytes read as a page by the site tools: decoded as pages are, then every scan of the Site
// view run on it. The values found must lie in the text, a resolved link must stay inside the site
// and carry no "." or ".." step, and the analyses must end.
#include <cstddef>
#include <cstdint>

#include "platform/textcodec.h"
#include "site/linkscan.h"
#include "site/pageanalysis.h"

using namespace site;

static void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = platform::decodeText(bytes);
    const QString upper = upperAscii(text);
    require(upper.size() == text.size());

    for (const ReferencePattern& pattern : {kAnchors, kAreas, kFrames, kEmbeds, kBackgroundSounds, kImages})
        for (const QString& value : takeReferences(text, upper, pattern)) require(text.contains(value));

    // Every third link "exists", so that the index completion runs both ways.
    int asked = 0;
    const QStringList links = pageLinks(text, [&asked](const QString&) { return ++asked % 3 == 0; });
    for (const QString& link : links) {
        const QString inSite = sitePathOfLink(QStringLiteral("pages/page.htm"), link);
        if (inSite.isNull())
            continue;
        require(!inSite.startsWith(u'/'));
        for (const QString& step : inSite.split(u'/'))
            require(step != QLatin1String(".") && step != QLatin1String(".."));
    }
    const ContentTree tree = pageContentTree(QStringLiteral("pages/page.htm"), text,
                                             [](const QString& value) { return qint64(value.size() * 100); });
    downloadEstimate(QStringLiteral("pages/page.htm"), bytes.size(), tree.resourceSizes, connectionSpeed(2));
    LinkFiles files;
    files.exists = [](const QString& link) { return link.size() % 2 == 0; };
    files.otherCaseName = [](const QString& link) { return link.toUpper(); };
    require(linksReport(links, files).size() == size_t(links.size()));
    return 0;
}
