#pragma once
// What the Site view's tool windows show of one page: its content tree with the sizes of its
// pictures and sounds, the time it takes to download, and the state of each of its links. Plain
// values in and texts out; the files are looked at through the functions the caller gives.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace site {

// A number of kilobytes or seconds as the properties window shows it: rounded to three significant
// digits and written with two decimals and a decimal comma ("8,00", "2,38", "0,00"); from 1000
// upwards in exponent form ("1,23E+03").
QString measureText(double value);

// The connection speeds of the " Chargement :" list, in kilobytes per second.
struct Connection {
    const char* name;
    double speed;
};
inline constexpr Connection kConnections[] = {
    {"Modem 14.4", 1.44}, {"Modem 28.8", 2.88},     {"Modem 33.6", 3.36},    {"Modem 56.6", 5.66},
    {"Ligne Numéris", 64}, {"Ligne T1", 9999}, {"Ligne T3", 44999},
};
inline constexpr int kDefaultConnection = 2;  // "Modem 33.6"
// The speed of the connection at index, 1 when none is chosen (or the index is out of the list).
double connectionSpeed(int index);

// The page content tree: the root, then the groups "cadres" (left out when empty), images, links
// and sounds, each with its reference strings in page order.
struct ContentTree {
    QString rootText;
    bool hasFrames = false;
    QString framesGroup, imagesGroup, linksGroup, soundsGroup;
    QStringList frames, images, links, sounds;
    // The sizes in bytes of the pictures and sounds found on disk.
    std::vector<qint64> resourceSizes;
};

// pageLink names the page in the map; sizeOf gives the size of the file a picture or sound
// reference leads to, or -1 when there is no such file.
ContentTree pageContentTree(const QString& pageLink, const QString& text,
                            const std::function<qint64(const QString&)>& sizeOf);

struct DownloadEstimate {
    QString rootText;     // "index.htm (8,00 Ko)"
    QString loadingText;  // " Chargement : 2,38s."
};
// pagePath: the page's path (its name is taken after its last "/", "\" or ":").
DownloadEstimate downloadEstimate(const QString& pagePath, qint64 pageBytes, const std::vector<qint64>& resourceSizes,
                                  double speed);

// The links report.
enum class LinkKind { Internal, Email, Ftp, Forum, External };
LinkKind linkKind(const QString& link);
QString linkKindText(LinkKind kind);

struct LinkRow {
    QString link;   // shown in lower case
    QString type;   // "Interne", "Email", "Externe (Ftp)", "Externe (Forum)", "Externe"
    QString state;  // "OK", "Erroné", "?"
    QString note;   // why an internal link is broken when the reason is not plain; else empty
};

// What the report asks of the files: whether an internal link leads to an existing file, and, for
// one that does not, the name of a file that differs from it only in letter case (else empty).
struct LinkFiles {
    std::function<bool(const QString& link)> exists;
    std::function<QString(const QString& link)> otherCaseName;
};
std::vector<LinkRow> linksReport(const QStringList& links, const LinkFiles& files);

}  // namespace site
