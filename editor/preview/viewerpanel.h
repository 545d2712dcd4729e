#pragma once
// The viewer panel that covers the editor in the " Aperçu " view: a black bar with the history
// buttons and the caption " Navigateur interne  ", the address box, and the internal viewer.
#include <QWidget>
#include <memory>

#include "viewer.h"
#include "viewerhistory.h"

class QComboBox;
class QToolButton;

namespace preview {

class ViewerPanel : public QWidget {
    Q_OBJECT
public:
    explicit ViewerPanel(std::unique_ptr<InternalViewer> viewer, QWidget* parent = nullptr);
    ~ViewerPanel() override;

    InternalViewer* viewer() const { return viewer_.get(); }
    const ViewerHistory& history() const { return history_; }
    QComboBox* addressBox() const { return addressBox_; }
    QToolButton* previousButton() const { return previous_; }
    QToolButton* nextButton() const { return next_; }
    QToolButton* refreshButton() const { return refresh_; }

    // Shows a local file in the viewer.
    void showFile(const QString& address);
    void setAddressText(const QString& text);

    // The three buttons and the address box, as the user works them.
    void previousPage();
    void nextPage();
    void refresh();
    void addressEntered();
    void addressChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBar();
    void pageShown(const QString& address);
    void prefixClicked(const QString& address);
    void moveThroughHistory(bool forward);
    static void letPendingEventsRun(int times);

    std::unique_ptr<InternalViewer> viewer_;
    ViewerHistory history_;
    QComboBox* addressBox_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* refresh_ = nullptr;
};

}  // namespace preview
