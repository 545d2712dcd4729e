#pragma once
// The markup of the media wizards: a file handed to a browser plug-in (`embed`), a background
// sound (`bgsound`) and a video shown in place of a picture (`img` with `dynsrc`).
#include <QString>

namespace wizards {

// "Insertion d'un Module externe".
struct EmbedValues {
    QString path;
    int width = 150;
    int height = 60;
    int border = 0;
    bool autoStart = true;  // "Démarrage automatique"
};
QString embedMarkup(const EmbedValues& embed);

// "Fond sonore": "Indéfiniment", or a number of times.
struct SoundValues {
    QString path;
    bool endless = true;
    int times = 0;  // 0 to 999
};
QString backgroundSoundMarkup(const SoundValues& sound);

// "Ajouter une Animation". The entries of "Démarrer la vidéo :", in its order.
enum class VideoStart { FileOpen, MouseOver, Both };
struct AnimationValues {
    QString path;
    bool controls = false;  // "Afficher les contrôles"
    VideoStart start = VideoStart::FileOpen;
    bool endless = true;  // "infiniment"
    int times = 1;        // 1 to 9999
    int delaySeconds = 0;
};
QString animationMarkup(const AnimationValues& animation);

// "Taille : " + whole kilobytes + " Ko".
QString videoSizeLabel(qint64 bytes);

}  // namespace wizards
