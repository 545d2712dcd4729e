#pragma once
// The statistics of the tab "Contenu du site": the files of the site counted by kind, a legend
// line per kind and the pie chart of their shares, drawn as it always was (two ellipses for the
// pie and its rim, a line from the centre for each slice's end, each slice filled from a point in
// its middle).
#include <QColor>
#include <QImage>
#include <QStringList>
#include <array>

#include "sitefiles.h"

namespace site {

inline constexpr int kKinds = 5;  // pages, images, sounds, Java applets, others
// The colours of the kinds, in that order.
const std::array<QColor, kKinds>& kindColours();

// The counts of the five kinds, in order.
std::array<qint64, kKinds> kindCounts(const SiteCounts& counts);
// Each kind's count divided by the total (all 0 for an empty site).
std::array<double, kKinds> shares(const SiteCounts& counts);

// A percentage with two significant digits, in the general form of the suite's number format:
// "75", "33", "1,3", "0,012", and exponent form when it has three digits before the comma
// ("1E2" for 100).
QString percentText(double percent);

// "3 Pages (75%)", "1 Images (25%)", "0 Sons (0%)", "0 Applets Java (0%)", "0 Autres (0%)".
QStringList legendLines(const SiteCounts& counts);
// "Les jardins : 4 Fichiers au total." (the name and its " : " only when the site has a name).
QString summaryLine(const QString& siteName, qint64 total);

// The chart: 253 x 145 pixels; buttonFace is the colour around the pie.
inline constexpr QSize kChartSize{253, 145};
QImage pieChart(const std::array<double, kKinds>& shares, const QColor& buttonFace);

}  // namespace site
