#include "sitestats.h"

#include <QPainter>
#include <cmath>
#include <numbers>
#include <vector>

namespace site {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);

// Fills, from seed, every pixel reached without crossing a black one, as the suite's drawing did
// ("fill up to black"). Nothing happens when the seed itself is black or off the picture.
void fillUpToBlack(QImage* image, QPoint seed, const QColor& colour) {
    const QRgb black = kBlack.rgb();
    const QRgb fill = colour.rgb();
    if (!image->rect().contains(seed) || image->pixel(seed) == black || image->pixel(seed) == fill)
        return;
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!image->rect().contains(p))
            continue;
        const QRgb here = image->pixel(p);
        if (here == black || here == fill)
            continue;
        image->setPixel(p, fill);
        pending.insert(pending.end(), {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
    }
}

QPoint rounded(double x, double y) {
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

// The shortest share whose slice is wide enough, half-way to the rim, to be filled without the
// fill running over its lines into a neighbour (about two pixels of its arc).
constexpr double kNarrowestFilledShare = 2.0 / (2 * std::numbers::pi * 25);

}  // namespace

const std::array<QColor, kKinds>& kindColours() {
    static const std::array<QColor, kKinds> colours = {QColor(85, 210, 198), QColor(190, 200, 254),
                                                       QColor(252, 255, 181), QColor(255, 255, 255),
                                                       QColor(255, 198, 255)};
    return colours;
}

std::array<qint64, kKinds> kindCounts(const SiteCounts& counts) {
    return {counts.pages, counts.images, counts.sounds, counts.applets, counts.others()};
}

std::array<double, kKinds> shares(const SiteCounts& counts) {
    std::array<double, kKinds> result{};
    if (counts.total <= 0)
        return result;
    const auto each = kindCounts(counts);
    for (int i = 0; i < kKinds; ++i) result[size_t(i)] = double(each[size_t(i)]) / double(counts.total);
    return result;
}

QString percentText(double percent) {
    if (!std::isfinite(percent) || percent <= 0)
        return QStringLiteral("0");
    int exponent = int(std::floor(std::log10(percent)));
    long long digits = std::llround(percent / std::pow(10.0, exponent - 1));  // two significant digits
    if (digits >= 100) {
        digits /= 10;
        ++exponent;
    }
    QString text;
    if (exponent + 1 > 2 || percent < 0.00001) {
        text = QString::number(double(digits) / 10, 'f', 1) + u'E' + QString::number(exponent);
    } else {
        text = QString::number(double(digits) * std::pow(10.0, exponent - 1), 'f', std::max(0, 1 - exponent));
    }
    // The general form writes no useless zero.
    const qsizetype e = text.indexOf(u'E');
    QString mantissa = e < 0 ? text : text.left(e);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0')) mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    QString general = mantissa + (e < 0 ? QString() : text.mid(e));
    return general.replace(u'.', u',');
}

QStringList legendLines(const SiteCounts& counts) {
    static const char* const kLegends[kKinds] = {" Pages (", " Images (", " Sons (", " Applets Java (", " Autres ("};
    const auto each = kindCounts(counts);
    const auto share = shares(counts);
    QStringList lines;
    for (int i = 0; i < kKinds; ++i)
        lines << QString::number(each[size_t(i)]) + QString::fromLatin1(kLegends[i]) +
                     percentText(share[size_t(i)] * 100) + QStringLiteral("%)");
    return lines;
}

QString summaryLine(const QString& siteName, qint64 total) {
    const QString name = siteName.isEmpty() ? QString() : siteName + QStringLiteral(" : ");
    return name + QString::number(total) + QStringLiteral(" Fichiers au total.");
}

QImage pieChart(const std::array<double, kKinds>& shares, const QColor& buttonFace) {
    QImage image(kChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kBlack, 0));
        painter.setBrush(buttonFace);
        painter.drawEllipse(QRect(10, 10, 200, 110));
        painter.setBrush(kGrey);
        painter.drawEllipse(QRect(10, 10, 200, 100));
    }
    // The background up to the pie, then the rim between the two ellipses.
    fillUpToBlack(&image, QPoint(10, 10), buttonFace);
    fillUpToBlack(&image, QPoint(110, 118), kGrey);

    const QPointF centre(110, 60);
    const auto edge = [&](double angle) { return rounded(110 + 100 * std::cos(angle), 60 - 50 * std::sin(angle)); };
    QPainter lines(&image);
    lines.setRenderHint(QPainter::Antialiasing, false);
    lines.setPen(QPen(kBlack, 0));
    lines.drawLine(centre.toPoint(), QPoint(210, 60));
    std::vector<std::pair<QPoint, QColor>> fills;
    double before = 0;
    for (int i = 0; i < kKinds; ++i) {
        const double share = shares[size_t(i)];
        // A slice too thin to fill would colour its neighbour instead: it gets neither line nor fill.
        if (share >= kNarrowestFilledShare) {
            lines.drawLine(centre.toPoint(), edge(2 * std::numbers::pi * (before + share)));
            const double middle = 2 * std::numbers::pi * (before + share / 2);
            fills.push_back({rounded(110 + 50 * std::cos(middle), 60 - 25 * std::sin(middle)),
                             kindColours()[size_t(i)]});
        }
        before += share;
    }
    lines.end();
    for (const auto& [point, colour] : fills) fillUpToBlack(&image, point, colour);
    return image;
}

}  // namespace site
