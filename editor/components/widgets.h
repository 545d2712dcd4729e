#pragma once
// Pieces the components' dialogs share: the black band that heads each page of a step wizard,
// the button row of a step wizard, a colour swatch that opens the colour chooser, and the
// embedded browser of the previews.
#include <QColor>
#include <QPushButton>
#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace shell {
class Settings;
}

namespace components {

// A page of a step wizard: the black band with white bold italic text over content.
QWidget* bandedPage(const QString& band, QWidget* content, const QString& objectName);

// The buttons at the foot of a step wizard. Cancel rejects the dialog; the wizard connects the rest.
struct StepButtons {
    QHBoxLayout* row;
    QPushButton* cancel;
    QPushButton* previous;
    QPushButton* next;
    QPushButton* finish;
    QPushButton* help;
};
StepButtons makeStepButtons(QDialog* dialog, const QString& previousText, const QString& nextText);

// A button that shows a colour; a click opens the colour chooser preset with it, and a colour
// confirmed there becomes the swatch's and is announced.
class ColourSwatch : public QPushButton {
    Q_OBJECT
public:
    explicit ColourSwatch(const QColor& colour, const QString& accessibleName, QWidget* parent = nullptr);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

signals:
    void colourChosen(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();
    QColor colour_;
};

// Whether the previews may show pages in an embedded browser: the editor's internal viewer is
// the web engine.
bool embeddedBrowserChosen(const shell::Settings& settings);
// An embedded browser for a preview panel, or nullptr when this build has none.
QWidget* createPreviewBrowser(const QString& objectName, const QString& accessibleName);
// Makes the preview browser show a local file (and load it again when it already shows it).
void showInPreviewBrowser(QWidget* browser, const QString& file);

}  // namespace components
