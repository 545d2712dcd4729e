#pragma once
// The " Site " view: the map ("toile") of the current site, drawn downwards from the home page one
// row per level in a graphics scene, so that maps of thousands of pages scroll and zoom smoothly;
// the tool windows "Propriétés" (the selected page's title, content tree and download time, and
// the site's statistics) and "Vérification de la page" (its links report); the site buttons of
// the top bar. Reading the pages of a row happens away from the window's thread.
#include <QGraphicsRectItem>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "mapmodel.h"
#include "sitefiles.h"

class QAction;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace shell {
class EditorHost;
}

namespace site {

class SiteMap;
class BoxLabelItem;
class MarkerItem;

// One page of the map: a white box with its picture, its label and, but for the home box, its
// expand marker.
class PageBox : public QGraphicsRectItem {
public:
    enum { Type = UserType + 17 };
    int type() const override { return Type; }

    PageBox(SiteMap& map, const QRect& rect, const QString& link, const QString& sitePath, bool home);

    const QString& link() const { return link_; }
    // The file it leads to in the site, null for a link to elsewhere.
    const QString& sitePath() const { return sitePath_; }
    bool isHome() const { return home_; }
    QString label() const;
    bool expandable() const { return marker_ != nullptr; }
    bool expanded() const { return expanded_; }
    bool isSelected() const { return selected_; }
    BoxPicture picture() const { return picture_; }
    QRect boxRect() const { return rect_; }
    int rowBottom = 0;

    // For the map: the parts of the box.
    void setPicture(BoxPicture picture);
    void setLabel(const QString& text, int labelTop);
    void setMarker(bool expandable);
    void setExpanded(bool expanded);
    void setSelected(bool selected);
    void setHeight(int height);

    // What a click does: on the label it selects the page, on the marker it expands or collapses.
    void clickLabel();
    void clickMarker();
    // The mouse came over the label: the status line shows the selected page.
    void hovered();

private:
    SiteMap& map_;
    QString link_, sitePath_;
    bool home_;
    QRect rect_;
    BoxPicture picture_ = BoxPicture::Missing;
    QGraphicsPixmapItem* icon_ = nullptr;
    BoxLabelItem* label_ = nullptr;
    MarkerItem* marker_ = nullptr;
    bool expanded_ = false;
    bool selected_ = false;
};

class SiteMap : public QObject {
    Q_OBJECT
public:
    // ftpMenu: the publishing menu, given when the FTP client is installed.
    SiteMap(shell::EditorHost& host, QMenu* ftpMenu);

    // The map's boxes, in the order they were placed.
    std::vector<PageBox*> boxes() const;
    PageBox* selectedBox() const { return selected_; }
    QGraphicsScene* scene() const { return scene_; }
    QString siteFolder() const { return files_ ? files_->root() : QString(); }

    void buildMap();       // new site scan, then draw from the home page
    void drawFromHome();   // draw again from the home page (the start page is asked)
    void select(PageBox* box);
    void expand(PageBox* box);
    void collapse(PageBox* box);
    void showSelectedInStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterSiteView();
    void buildToolWindows();
    void addSiteButtons(QMenu* ftpMenu);
    void drawRow(PageBox* parent);
    void removeAtOrBelow(int y);
    void placeLine(const QRect& rect);
    std::optional<QString> askHomePage();
    QStringList sitePagesRelative() const;
    void fillContentTree(PageBox* box, const QString& text);
    void updateEstimate();
    void fillLinksReport();
    void writeTitle();
    void editSelectedPage();
    void updateStatistics();
    void growCanvas(const QRect& firstSizeBox);

    shell::EditorHost& host_;
    QGraphicsView* view_;
    QGraphicsScene* scene_;
    QLabel* status_;
    QSize canvas_;
    std::optional<SiteFiles> files_;
    QStringList pages_;  // the site page list of the last scan, full paths
    QString homePage_;   // site-relative
    bool built_ = false;
    std::vector<QGraphicsItem*> placed_;  // boxes and lines, top-level
    PageBox* selected_ = nullptr;
    PageBox* rememberedExpanded_ = nullptr;

    // "Propriétés"
    QTabWidget* properties_ = nullptr;
    QLabel* pageName_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPushButton* editPage_ = nullptr;
    QTreeWidget* contentTree_ = nullptr;
    QLabel* loading_ = nullptr;
    QComboBox* speeds_ = nullptr;
    QLabel* chart_ = nullptr;
    QList<QLabel*> legend_;
    QLabel* summary_ = nullptr;
    // "Vérification de la page"
    QTreeWidget* linksReport_ = nullptr;

    QTimer titleTimer_;
    QString selectedText_;  // the selected page's text as last read or written
    std::vector<qint64> resourceSizes_;
};

}  // namespace site
