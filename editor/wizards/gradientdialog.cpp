/*
 * Builds the TForm30 dialog: a line edit for the text, two SwatchButtons for the start and end
 * colours, each with a "..." button beside it, and a GradientBar previewing the gradient. The
 * swatch and its button both open pickColour for that swatch, which updates the swatch and then
 * redraws the bar. The accessors read the widgets' current values.
 */
#include "gradientdialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gradientmarkup.h"
#include "swatchbutton.h"
#include "wizardbuttons.h"

namespace wizards {

namespace {

constexpr int kBarWidth = 388;
constexpr int kBarHeight = 39;

}  // namespace

GradientBar::GradientBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("gradientPreview"));
    setAccessibleName(QStringLiteral("Aperçu du dégradé"));
    setFixedSize(kBarWidth, kBarHeight);
}

// Stores both colours and schedules a repaint, so the bar shows the last pair passed in.
void GradientBar::setColours(const QColor& start, const QColor& end) {
    start_ = start;
    end_ = end;
    update();
}

void GradientBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One-pixel columns across the fixed 388-pixel width, each in gradientPreviewColour for its x.
    for (int x = 0; x < width(); ++x)
        painter.fillRect(x, 0, 1, height(), gradientPreviewColour(x, width(), start_, end_));
}

GradientDialog::GradientDialog(const QString& text, const QColor& start, const QColor& end, QWidget* parent)
    : shell::WizardDialog(parent) {
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(QStringLiteral("Texte en dégradé de couleurs"));
    setModal(true);

    text_ = new QLineEdit(text);
    text_->setObjectName(QStringLiteral("textEdit"));
    text_->setAccessibleName(QStringLiteral("Texte à colorer"));
    start_ = new SwatchButton(QStringLiteral("startSwatch"), QStringLiteral("Couleur de début"), start);
    end_ = new SwatchButton(QStringLiteral("endSwatch"), QStringLiteral("Couleur de fin"), end);
    bar_ = new GradientBar;
    bar_->setColours(start, end);

    auto* colours = new QFormLayout;
    for (const auto& [swatch, name, text] : {std::tuple{start_, "startButton", "Couleur de début :"},
                                             std::tuple{end_, "endButton", "Couleur de fin :"}}) {
        auto* button = new QPushButton(QStringLiteral("..."));
        button->setObjectName(QString::fromLatin1(name));
        // chopped(2) drops " :" and toLower lowercases, so "Couleur de début :" gives "Choisir la
        // couleur de début".
        button->setAccessibleName(QStringLiteral("Choisir la ") +
                                  QString::fromUtf8(text).chopped(2).toLower());
        button->setFixedWidth(32);
        // The lambda captures the swatch, so both openers of a row edit that row's colour.
        for (QPushButton* opener : {static_cast<QPushButton*>(swatch), button})
            connect(opener, &QPushButton::clicked, this, [this, s = swatch] { pickColour(s); });
        auto* row = new QHBoxLayout;
        row->addWidget(swatch);
        row->addWidget(button);
        row->addStretch();
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setBuddy(swatch);
        colours->addRow(label, row);
    }

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("texte_en_degrade.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(colours);
    layout->addWidget(bar_);
    layout->addWidget(buttons.box);
}

void GradientDialog::showEvent(QShowEvent* event) {
    // Focus is set after the base show so the text field has it when the dialog appears.
    QDialog::showEvent(event);
    text_->setFocus();
}

void GradientDialog::pickColour(SwatchButton* swatch) {
    // When chooseColour returns no value the swatch keeps its colour; the bar is refreshed either
    // way.
    if (const auto colour = chooseColour(this, swatch->colour()))
        swatch->setColour(*colour);
    bar_->setColours(start_->colour(), end_->colour());
}

QString GradientDialog::text() const {
    return text_->text();
}

QColor GradientDialog::startColour() const {
    return start_->colour();
}

QColor GradientDialog::endColour() const {
    return end_->colour();
}

}  // namespace wizards
