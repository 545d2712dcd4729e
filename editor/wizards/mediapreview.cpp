/*
 * Wraps one QMediaPlayer, made on the first open(), so that a wizard can open a file by path, play
 * it and move through it, turning every failure into a French warning box over boxParent. open()
 * hands the source to the player at once. play() then checks, in order, that the file is still
 * there, that opening raised no error, that a sound has an audio output and that playing is
 * allowed. Errors the player reports later are shown only while playRequested_ is set: play() sets
 * it, and release(), stop() and failed() clear it.
 */
#include "mediapreview.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "shell/boxes.h"

namespace wizards {

namespace {

// Shared by every MediaPreview in the process rather than held per object.
bool g_playingAllowed = true;

QString quotedName(const QString& file) {
    return QStringLiteral("« %1 »").arg(QFileInfo(file).fileName());
}

}  // namespace

MediaPreview::MediaPreview(Kind kind, QWidget* boxParent) : kind_(kind), boxParent_(boxParent) {}

// Playback is stopped before the player, a child of this object, is destroyed along with it.
MediaPreview::~MediaPreview() {
    if (player_)
        player_->stop();
}

void MediaPreview::setPlayingAllowed(bool allowed) {
    g_playingAllowed = allowed;
}

bool MediaPreview::playingAllowed() {
    return g_playingAllowed;
}

QMediaPlayer* MediaPreview::ensurePlayer() {
    if (player_)
        return player_;
    // Parented to this object, so it goes with the preview; the audio output below is parented to
    // the player.
    player_ = new QMediaPlayer(this);
    // The player reads a file only once it has somewhere to send the sound: without an output,
    // even one with no device behind it, every sound would be taken for an unknown format.
    player_->setAudioOutput(new QAudioOutput(player_));
    // A video output given before the first open is applied here.
    if (videoOutput_)
        player_->setVideoOutput(videoOutput_);
    // Errors while playing are told at once; those met while opening wait until play is asked.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
        if (playRequested_)
            failed(errorText());
    });
    return player_;
}

void MediaPreview::setVideoOutput(QObject* output) {
    videoOutput_ = output;
    if (player_)
        player_->setVideoOutput(output);
}

void MediaPreview::open(const QString& file) {
    // Releasing first stops the previous file and clears playRequested_, so errors raised while
    // the new source opens stay silent until play() is asked.
    release();
    file_ = file;
    ensurePlayer()->setSource(QUrl::fromLocalFile(file));
}

void MediaPreview::release() {
    playRequested_ = false;
    file_.clear();
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
}

QString MediaPreview::errorText() const {
    // With no player yet, the switch falls to NoError and gives an empty text; error codes not
    // listed also give an empty text.
    switch (player_ ? player_->error() : QMediaPlayer::NoError) {
        case QMediaPlayer::FormatError:
            return QStringLiteral("son format n'est pas reconnu");
        case QMediaPlayer::AccessDeniedError:
            return QStringLiteral("l'accès au fichier est refusé");
        case QMediaPlayer::ResourceError:
            return QStringLiteral("le fichier est introuvable ou illisible");
        case QMediaPlayer::NetworkError:
            return QStringLiteral("le fichier n'a pas pu être chargé");
        case QMediaPlayer::NoError:
            break;
    }
    return QString();
}

void MediaPreview::failed(const QString& reason) {
    playRequested_ = false;
    if (player_)
        player_->stop();
    shell::warningBox(
        boxParent_, QStringLiteral("Le fichier %1 ne peut pas être lu : %2.").arg(quotedName(file_), reason));
}

void MediaPreview::play() {
    if (!isOpen())
        return;
    // Checked on every play, because the file can disappear after it was opened.
    if (!QFileInfo(file_).isFile()) {
        failed(QStringLiteral("le fichier est introuvable"));
        return;
    }
    // An error met while opening was held back by the errorOccurred handler and is told here;
    // InvalidMedia with no error code has an empty text and falls back to the format message.
    if (player_->error() != QMediaPlayer::NoError || player_->mediaStatus() == QMediaPlayer::InvalidMedia) {
        failed(errorText().isEmpty() ? QStringLiteral("son format n'est pas reconnu") : errorText());
        return;
    }
    const bool hasSoundOutput = !QMediaDevices::audioOutputs().isEmpty();
    if (kind_ == Kind::Sound && !hasSoundOutput) {
        shell::warningBox(
            boxParent_,
            QStringLiteral("Aucune sortie son n'est disponible sur cet ordinateur : le fichier %1 ne "
                           "peut pas être écouté.")
                .arg(quotedName(file_)));
        return;
    }
    // With playing off, every check above still runs and can show its box, but playRequested_
    // stays false and nothing starts.
    if (!g_playingAllowed)
        return;
    // A video plays silently on a machine without sound output rather than not at all.
    playRequested_ = true;
    player_->play();
}

void MediaPreview::pause() {
    if (player_ && isOpen())
        player_->pause();
}

void MediaPreview::stop() {
    playRequested_ = false;
    if (player_ && isOpen())
        player_->stop();
}

void MediaPreview::toStart() {
    if (player_ && isOpen())
        player_->setPosition(0);
}

void MediaPreview::toEnd() {
    if (player_ && isOpen())
        player_->setPosition(player_->duration());
}

}  // namespace wizards
