#pragma once
// The player behind the "Test :" buttons of the sound and animation wizards: it opens a file by
// its full path and plays, pauses and stops it. A file that cannot be played, or a machine with
// no sound output, is told in a French box when the user asks to play, never a crash.
#include <QObject>
#include <QString>

class QMediaPlayer;
class QWidget;

namespace wizards {

class MediaPreview : public QObject {
    Q_OBJECT
public:
    enum class Kind { Sound, Video };
    // boxParent: the dialog the boxes belong to.
    MediaPreview(Kind kind, QWidget* boxParent);
    ~MediaPreview() override;

    // Opens file (a full path) in the player, releasing the one before.
    void open(const QString& file);
    // Releases the open file.
    void release();
    QString file() const { return file_; }
    bool isOpen() const { return !file_.isEmpty(); }

    void play();
    void pause();
    void stop();
    void toStart();
    void toEnd();

    // Where a video is shown (a QVideoWidget); sounds need none.
    void setVideoOutput(QObject* output);
    // The player, created with the first file opened (nullptr before).
    QMediaPlayer* player() const { return player_; }

    // Off in tests: play() opens and checks the file but does not start the sound.
    static void setPlayingAllowed(bool allowed);
    static bool playingAllowed();

private:
    QMediaPlayer* ensurePlayer();
    void failed(const QString& reason);
    QString errorText() const;

    Kind kind_;
    QWidget* boxParent_;
    QMediaPlayer* player_ = nullptr;
    QObject* videoOutput_ = nullptr;
    QString file_;
    bool playRequested_ = false;
};

}  // namespace wizards
