#include "mediamarkup.h"

#include "attributetext.h"

namespace wizards {

QString embedMarkup(const EmbedValues& embed) {
    // One arg() call, so that a "%2" in the path stays as typed.
    return QStringLiteral("<embed src=\"%1\" height=%2 width=%3 border=%4%5>")
        .arg(attributeText(embed.path), QString::number(embed.height), QString::number(embed.width),
             QString::number(embed.border),
             embed.autoStart ? QStringLiteral(" autostart=\"true\"") : QString());
}

QString backgroundSoundMarkup(const SoundValues& sound) {
    // An endless loop is said so; a browser that plays the sound once by default would otherwise
    // stop after one play.
    const QString loop =
        sound.endless ? QStringLiteral(" loop=\"infinite\"") : QStringLiteral(" loop=%1").arg(sound.times);
    return QStringLiteral("<bgsound src=\"%1\"%2>").arg(attributeText(sound.path), loop);
}

QString animationMarkup(const AnimationValues& animation) {
    // Both start events are one value; unquoted, its space would cut it in two attributes.
    static const char* const starts[] = {"fileopen", "mouseover", "\"fileopen, mouseover\""};
    const QString loop = animation.endless ? QStringLiteral("infinite ") : QString::number(animation.times);
    const QString delay = animation.delaySeconds != 0
                              ? QStringLiteral(" loopdelay=\"%1\"").arg(animation.delaySeconds)
                              : QString();
    return QStringLiteral("<img border=\"0\" alt=\"\" dynsrc=\"%1\" loop=%2%3 start=%4%5>")
        .arg(attributeText(animation.path), loop, delay, QLatin1String(starts[int(animation.start)]),
             animation.controls ? QStringLiteral(" controls") : QString());
}

QString videoSizeLabel(qint64 bytes) {
    return QStringLiteral("Taille : %1 Ko").arg(bytes / 1024);
}

}  // namespace wizards
