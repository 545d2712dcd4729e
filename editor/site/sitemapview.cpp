/*
 * Builds the site map window: a QGraphicsScene of page boxes with one row for each expanded page,
 * plus the Properties and link-check tool windows beside it. buildMap finds the site's pages away
 * from the window thread and sets files_. drawFromHome then places the home box and its row, and
 * each box's marker and label call back into the map to expand, collapse or select. Every box and
 * connecting line goes into placed_, and removeAtOrBelow deletes items by vertical position; that
 * is how lower rows are cleared before a row is redrawn. Selecting a box fills the title, content
 * tree, download estimate and links report from the page on disk, and a title typed there is
 * written back when the 100 ms titleTimer_ fires. The statistics tab counts the site's files and
 * draws their shares.
 */
#include "sitemapview.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <limits>
#include <QtConcurrent/QtConcurrentRun>

#include "dialogparts.h"
#include "linkscan.h"
#include "maplayout.h"
#include "pageanalysis.h"
#include "pagetitle.h"
#include "platform/atomicfile.h"
#include "publishing.h"
#include "shell/boxes.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/settings.h"
#include "shell/sitepaths.h"
#include "site.h"
#include "sitestats.h"

namespace site {

namespace {

// The pictures of the map, drawn once: a sheet with a folded corner in the colour of its kind.
QPixmap boxPicture(BoxPicture picture) {
    // The cache lasts for the life of the process and holds one pixmap per kind, so the many boxes
    // of a map share a handful of pictures.
    static QHash<int, QPixmap> made;
    const auto found = made.constFind(int(picture));
    if (found != made.constEnd())
        return *found;
    QPixmap pixmap(65, 70);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor sheet;
    switch (picture) {
        case BoxPicture::Home: sheet = QColor(255, 236, 160); break;
        case BoxPicture::Page: sheet = QColor(235, 245, 255); break;
        case BoxPicture::Missing: sheet = QColor(255, 210, 210); break;
        case BoxPicture::Remote: sheet = QColor(210, 255, 210); break;
        case BoxPicture::Mail: sheet = QColor(240, 230, 255); break;
    }
    // The sheet covers x 18 to 48 and y 2 to 24 of the 65 x 70 pixmap. The two lines after it draw
    // the fold at its top right corner.
    const QPolygon outline({QPoint(18, 2), QPoint(40, 2), QPoint(48, 10), QPoint(48, 24), QPoint(18, 24)});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(sheet);
    p.drawPolygon(outline);
    p.drawLine(40, 2, 40, 10);
    p.drawLine(40, 10, 48, 10);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    if (picture == BoxPicture::Mail) {
        p.drawLine(21, 9, 33, 17);
        p.drawLine(45, 11, 33, 17);
    } else if (picture == BoxPicture::Remote) {
        p.drawEllipse(QPoint(33, 14), 6, 6);
        p.drawLine(27, 14, 39, 14);
    } else if (picture == BoxPicture::Missing) {
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(23, 7, 43, 21);
        p.drawLine(43, 7, 23, 21);
    } else {
        // Home and Page sheets get four ruled lines, at y 8, 12, 16 and 20.
        for (int y = 8; y <= 20; y += 4) p.drawLine(22, y, 44, y);
    }
    made.insert(int(picture), pixmap);
    return pixmap;
}

// "developpe" (a plus) and "deja_developpe" (a minus), 9 x 9.
QPixmap markerPicture(bool expanded) {
    QPixmap pixmap(9, 9);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 8, 8);
    p.drawLine(2, 4, 6, 4);
    // The vertical stroke turns the minus into a plus, which is shown while the box is not
    // expanded.
    if (!expanded)
        p.drawLine(4, 2, 4, 6);
    return pixmap;
}

QFont mapFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    return font;
}

// The files a slow step reads are read away from the window's thread; the window goes on drawing
// meanwhile, user input waits.
template <typename T, typename F>
T offThread(F work) {
    shell::WaitCursor wait;
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
    // The work runs on Qt's global thread pool and must not touch widgets. For that reason,
    // callers post their progress to the status label through queued calls.
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    // If the work has already finished, the local loop is skipped. Otherwise the loop handles
    // paint, timer and queued events until finished quits it.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watcher.result();
}

}  // namespace

// The label of a box: word-wrapped at the box's width and centred, painted directly so that
// thousands of them stay cheap.
class BoxLabelItem : public QGraphicsItem {
public:
    BoxLabelItem(PageBox* box, const QString& text, int width, bool wrap)
        : QGraphicsItem(box), box_(box), text_(text), width_(width), wrap_(wrap) {
        const QFontMetrics metrics(mapFont());
        // A rectangle 100000 px tall leaves the height free, so bounds_ gets the real height of
        // the wrapped text at the fixed width.
        bounds_ = QRectF(metrics.boundingRect(QRect(0, 0, width_, 100000), flags(), text_));
        // Left and width are then reset to the whole box width, so the item covers its full strip,
        // which is the same rectangle paint draws into.
        bounds_.setLeft(0);
        bounds_.setWidth(width_);
        setAcceptHoverEvents(true);
        setCursor(Qt::PointingHandCursor);
        setToolTip(box->link());
    }
    QRectF boundingRect() const override { return bounds_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        QFont font = mapFont();
        font.setUnderline(selected_);
        painter->setFont(font);
        painter->setPen(selected_ ? Qt::blue : Qt::black);
        // The text is drawn with the same flags it was measured with, so it stays inside bounds_.
        painter->drawText(bounds_, flags(), text_);
    }
    // The height is rounded up so a fractional text height is not cut off by the box's bottom
    // edge.
    int height() const { return int(std::ceil(bounds_.height())); }
    const QString& text() const { return text_; }
    void setSelected(bool selected) {
        selected_ = selected;
        update();
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            box_->clickLabel();
    }
    void hoverEnterEvent(QGraphicsSceneHoverEvent*) override;

private:
    // Home labels do not wrap, because PageBox passes !home_ as wrap.
    int flags() const { return Qt::AlignHCenter | Qt::AlignTop | (wrap_ ? Qt::TextWordWrap : 0); }
    PageBox* box_;
    QString text_;
    int width_;
    bool wrap_;
    bool selected_ = false;
    QRectF bounds_;
};

class MarkerItem : public QGraphicsPixmapItem {
public:
    // The marker starts as a plus; PageBox::setExpanded swaps its picture.
    explicit MarkerItem(PageBox* box) : QGraphicsPixmapItem(markerPicture(false), box), box_(box) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            box_->clickMarker();
    }

private:
    PageBox* box_;
};

// ---------------------------------------------------------------------------------------------
// PageBox

PageBox::PageBox(SiteMap& map, const QRect& rect, const QString& link, const QString& sitePath, bool home)
    : QGraphicsRectItem(QRectF(0, 0, rect.width(), rect.height())),
      map_(map),
      link_(link),
      sitePath_(sitePath),
      home_(home),
      rect_(rect) {
    // The item's rectangle is local, starting at 0,0, and the position carries the top-left
    // corner. So pos().y() is the box's top, which removeAtOrBelow tests, while rect_ keeps the
    // rectangle in scene terms.
    setPos(rect.topLeft());
    setPen(Qt::NoPen);
    setBrush(Qt::white);
    // The picture is cut off by the box's bottom edge.
    setFlag(ItemClipsChildrenToShape);
    setToolTip(link);
}

QString PageBox::label() const {
    return label_ ? label_->text() : QString();
}

void PageBox::setPicture(BoxPicture picture) {
    picture_ = picture;
    const QPixmap pixmap = boxPicture(picture);
    icon_ = new QGraphicsPixmapItem(pixmap, this);
    // The picture is centred across the box, and the home picture is moved 16 px down.
    icon_->setPos(std::abs(rect_.width() - pixmap.width()) / 2, home_ ? 16 : 0);
}

void PageBox::setLabel(const QString& text, int labelTop) {
    label_ = new BoxLabelItem(this, text, rect_.width(), !home_);
    // The home label sits at the bottom of its box; a linked page's starts at labelTop.
    label_->setPos(0, home_ ? rect_.height() - label_->height() : labelTop);
}

void PageBox::setMarker(bool expandable) {
    if (!expandable)
        return;
    marker_ = new MarkerItem(this);
    // The marker is centred on the bottom edge. Since 9 / 2 is 4, a box 120 px wide and 90 px tall
    // puts it at 56, 81.
    marker_->setPos(rect_.width() / 2 - 9 / 2, rect_.height() - 9);
}

void PageBox::setExpanded(bool expanded) {
    expanded_ = expanded;
    if (marker_)
        marker_->setPixmap(markerPicture(expanded));
}

void PageBox::setSelected(bool selected) {
    selected_ = selected;
    if (label_)
        label_->setSelected(selected);
}

void PageBox::setHeight(int height) {
    rect_.setHeight(height);
    // setRect keeps the drawn rectangle local, while rect_ stays in scene terms with its top
    // unchanged.
    setRect(0, 0, rect_.width(), height);
    if (marker_)
        marker_->setPos(rect_.width() / 2 - 9 / 2, height - 9);
}

void PageBox::clickLabel() {
    map_.select(this);
}

void PageBox::hovered() {
    map_.showSelectedInStatus();
}

void PageBox::clickMarker() {
    // An expanded box collapses and any other box expands, so the marker toggles.
    if (expanded_)
        map_.collapse(this);
    else
        map_.expand(this);
}

void BoxLabelItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    box_->hovered();
}

// ---------------------------------------------------------------------------------------------
// SiteMap

SiteMap::SiteMap(shell::EditorHost& host, QMenu* ftpMenu) : QObject(&host), host_(host), canvas_(kFirstCanvasSize) {
    scene_ = new QGraphicsScene(this);
    scene_->setBackgroundBrush(Qt::white);
    scene_->setSceneRect(QRectF(QPointF(0, 0), canvas_));
    view_ = new QGraphicsView(scene_);
    view_->setObjectName(QStringLiteral("toile"));
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setFrameShape(QFrame::Panel);
    view_->setFrameShadow(QFrame::Sunken);
    // Only changed regions are repainted, which keeps large maps cheap to update.
    view_->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    view_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Ctrl + the mouse wheel zooms the map, so that a wide site can be seen whole.
    view_->viewport()->installEventFilter(this);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("mapStatus"));
    QWidget* area = host.area(shell::Area::SiteMap);
    area->layout()->addWidget(view_);
    area->layout()->addWidget(status_);

    // The timer fires once and is restarted on every keystroke, so the title is written only after
    // typing pauses for 100 ms.
    titleTimer_.setSingleShot(true);
    titleTimer_.setInterval(100);
    connect(&titleTimer_, &QTimer::timeout, this, &SiteMap::writeTitle);

    buildToolWindows();
    addSiteButtons(ftpMenu);
    host.setViewAvailable(shell::View::Site, true);
    // The map is built only when the site view is shown, not when it is constructed.
    connect(&host, &shell::EditorHost::siteViewShown, this, &SiteMap::enterSiteView);
}

bool SiteMap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // A positive vertical delta zooms in by 1.25; any other delta, zero included, zooms
            // out by 0.8. m11 is the horizontal scale, which equals the vertical one because both
            // are always scaled together.
            const double factor = wheel->angleDelta().y() > 0 ? 1.25 : 0.8;
            const double scale = view_->transform().m11() * factor;
            // A step that would leave the range 0.02 to 4 is refused; for example, at scale 4 a
            // zoom-in would give 5. The event is consumed either way, so Ctrl with the wheel never
            // scrolls.
            if (scale >= 0.02 && scale <= 4)
                view_->scale(factor, factor);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

std::vector<PageBox*> SiteMap::boxes() const {
    std::vector<PageBox*> all;
    // Only boxes are returned; the connecting lines are also in placed_ but have a different item
    // type.
    for (QGraphicsItem* item : placed_)
        if (item->type() == PageBox::Type)
            all.push_back(static_cast<PageBox*>(item));
    return all;
}

void SiteMap::buildToolWindows() {
    // "Propriétés": the tab "Page" and the tab "Contenu du site".
    properties_ = new QTabWidget;
    properties_->setObjectName(QStringLiteral("page_proprietes"));
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    pageName_ = new QLabel;
    pageName_->setObjectName(QStringLiteral("pageName"));
    pageName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    title_ = new QLineEdit;
    title_->setObjectName(QStringLiteral("edit972"));
    // The title stays read-only until a readable page is selected.
    title_->setReadOnly(true);
    form->addRow(QStringLiteral("Nom :"), pageName_);
    form->addRow(QStringLiteral("Titre :"), title_);
    editPage_ = new QPushButton(QStringLiteral("Editer la page"));
    editPage_->setObjectName(QStringLiteral("SpeedButton1"));
    editPage_->setEnabled(false);
    contentTree_ = new QTreeWidget;
    contentTree_->setObjectName(QStringLiteral("TreeView2"));
    contentTree_->setHeaderHidden(true);
    speeds_ = new QComboBox;
    speeds_->setObjectName(QStringLiteral("ComboBox2"));
    speeds_->setToolTip(QStringLiteral("Durée de téléchargement de la page estimée (tout compris)"));
    // There is one entry per connection, and the choice starts at kDefaultConnection.
    for (const Connection& c : kConnections) speeds_->addItem(QString::fromUtf8(c.name));
    speeds_->setCurrentIndex(kDefaultConnection);
    loading_ = new QLabel(QStringLiteral(" Chargement :"));
    loading_->setObjectName(QStringLiteral("loading"));
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(loading_, 1);
    speedRow->addWidget(speeds_);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(form);
    pageLayout->addWidget(editPage_);
    pageLayout->addWidget(new QLabel(QStringLiteral("- tailles - ")));
    pageLayout->addWidget(contentTree_, 1);
    pageLayout->addLayout(speedRow);
    properties_->addTab(page, QStringLiteral("Page"));

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    chart_ = new QLabel;
    chart_->setObjectName(QStringLiteral("graphique"));
    chart_->setFixedSize(kChartSize);
    contentLayout->addWidget(chart_);
    auto* legendBox = new QWidget;
    legendBox->setAutoFillBackground(true);
    legendBox->setStyleSheet(QStringLiteral("background: grey"));
    auto* legendLayout = new QVBoxLayout(legendBox);
    QFont arial(QStringLiteral("Arial"));
    // One legend label per kind, in that kind's colour; updateStatistics fills in their text.
    for (int i = 0; i < kKinds; ++i) {
        auto* line = new QLabel;
        line->setObjectName(QStringLiteral("legend%1").arg(i + 1));
        line->setFont(arial);
        line->setStyleSheet(QStringLiteral("color: %1").arg(kindColours()[size_t(i)].name()));
        legendLayout->addWidget(line);
        legend_ << line;
    }
    contentLayout->addWidget(legendBox);
    auto* update = new QPushButton(QStringLiteral("Mettre à jour"));
    update->setObjectName(QStringLiteral("updateStatistics"));
    update->setToolTip(QStringLiteral("Mettre à jour"));
    contentLayout->addWidget(update);
    summary_ = new QLabel(QStringLiteral("Fichiers au total. "));
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    summary_->setStyleSheet(QStringLiteral("color: white; background: grey"));
    contentLayout->addWidget(summary_);
    contentLayout->addStretch();
    properties_->addTab(content, QStringLiteral("Contenu du site"));

    QDockWidget* propertiesWindow = host_.toolWindow(shell::ToolWindow::Properties);
    propertiesWindow->setWidget(properties_);

    linksReport_ = new QTreeWidget;
    linksReport_->setObjectName(QStringLiteral("ListView1"));
    linksReport_->setRootIsDecorated(false);
    linksReport_->setHeaderLabels({QStringLiteral("Lien vers"), QStringLiteral("Type"), QStringLiteral("Etat")});
    linksReport_->setColumnWidth(0, 166);
    linksReport_->setColumnWidth(1, 90);
    linksReport_->setColumnWidth(2, 90);
    host_.toolWindow(shell::ToolWindow::PageCheck)->setWidget(linksReport_);

    // textEdited fires only on user edits and not on setText, so showing a page's title in select
    // never writes it back.
    connect(title_, &QLineEdit::textEdited, this, [this] { titleTimer_.start(); });
    connect(editPage_, &QPushButton::clicked, this, &SiteMap::editSelectedPage);
    connect(speeds_, &QComboBox::currentIndexChanged, this, &SiteMap::updateEstimate);
    connect(update, &QPushButton::clicked, this, &SiteMap::updateStatistics);
    // Index 1 is the "Contenu du site" tab, so the counts are redone each time that tab is shown.
    connect(properties_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            updateStatistics();
    });
}

void SiteMap::addSiteButtons(QMenu* ftpMenu) {
    const auto button = [this](const char* name, QStyle::StandardPixmap icon, const QString& hint,
                               const std::function<void()>& action) {
        // Each action is owned by the map and placed on the host's site toolbar.
        auto* a = new QAction(QApplication::style()->standardIcon(icon), hint, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, action);
        host_.addSiteButton(a);
        return a;
    };
    button("ToolbarButton9752", QStyle::SP_BrowserReload, QString(), [this] { drawFromHome(); });
    button("actoile", QStyle::SP_DirOpenIcon, QString(), [this] { buildMap(); });
    button("crp", QStyle::SP_FileDialogContentsView, QStringLiteral("Chercher/remplacer dans les pages du site"),
           [this] { host_.command("siteSearchReplace")->trigger(); });
    button("co", QStyle::SP_FileDialogDetailedView, QStringLiteral("Chercher/remplacer dans les pages du site"), [this] {
        QDockWidget* w = host_.toolWindow(shell::ToolWindow::Properties);
        w->setVisible(!w->isVisible());
    });
    button("ToolbarButton973", QStyle::SP_DialogApplyButton, QString(), [this] {
        QDockWidget* w = host_.toolWindow(shell::ToolWindow::PageCheck);
        const QRect screen = QApplication::primaryScreen()->geometry();
        // Uses the same position as enterSiteView. The report is filled when the window is shown,
        // because select refreshes it only while it is visible.
        w->move(50, screen.height() - 250);
        w->setVisible(!w->isVisible());
        if (w->isVisible() && selected_)
            fillLinksReport();
    });
    if (ftpMenu) {
        // When triggered, the menu opens at the cursor; it is also attached to the action as its
        // drop-down.
        QAction* ftp = button("ftp_button", QStyle::SP_DriveNetIcon, QStringLiteral("Assistant FTP"),
                              [ftpMenu] { ftpMenu->exec(QCursor::pos()); });
        ftp->setMenu(ftpMenu);
    }
}

void SiteMap::enterSiteView() {
    // Only the first entry builds the map. built_ is set afterwards whatever buildMap did, so the
    // first drawFromHome still sees it as false and takes index.htm without asking. Later entries
    // never rebuild the map by themselves.
    if (!built_)
        buildMap();
    built_ = true;
    const QRect screen = QApplication::primaryScreen()->geometry();
    QDockWidget* links = host_.toolWindow(shell::ToolWindow::PageCheck);
    // PageCheck goes 50 px from the left and 250 px above the screen's bottom; Properties goes 50
    // px from the right edge at y 200.
    links->move(50, screen.height() - 250);
    links->show();
    QDockWidget* properties = host_.toolWindow(shell::ToolWindow::Properties);
    properties->move(screen.width() - properties->width() - 50, 200);
    properties->show();
}

void SiteMap::buildMap() {
    QString folder = host_.settings().siteFolder();
    // A site folder from the settings is used without asking; the user is asked only when there is
    // none.
    if (folder.isEmpty())
        folder = chooseFolder(host_.window(), QStringLiteral("Sélection d'un dossier"),
                              QStringLiteral("Dossier dans lequel se trouve le site Web :"), QDir::homePath());
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    for (;;) {
        const QString root = QDir(folder).absolutePath();
        status_->setText(QStringLiteral("Recherche des pages du site..."));
        // The QPointer lets each queued update do nothing if the label is deleted before the
        // update runs.
        const QPointer<QLabel> status = status_;
        const SitePages found = offThread<SitePages>([root, status] {
            return findSitePages(root, nullptr, [status](int count) {
                QMetaObject::invokeMethod(
                    status.data(),
                    [status, count] {
                        if (status)
                            status->setText(QStringLiteral("Recherche des pages du site : %1 trouvées").arg(count));
                    },
                    Qt::QueuedConnection);
            });
        });
        status_->clear();
        if (!found.paths.isEmpty()) {
            // files_ and pages_ change only once pages have been found, so a failed search leaves
            // the previous map's files in place.
            files_.emplace(root);
            pages_ = found.paths;
            break;
        }
        // A folder without pages: the user is asked for the site again, until the definitions
        // are cancelled (the map then stays as it was).
        if (!defineSites(host_))
            return;
        folder = host_.settings().siteFolder();
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return;
    }
    // The process's current folder becomes the site root.
    QDir::setCurrent(files_->root());
    drawFromHome();
}

QStringList SiteMap::sitePagesRelative() const {
    QStringList names;
    const QString root = files_->root();
    // The root ends with "/", so with root "/w/s/" the page "/w/s/a/b.htm" gives "a/b.htm". A path
    // outside the root stays whole.
    for (const QString& page : pages_) names << (page.startsWith(root) ? page.mid(root.size()) : page);
    return names;
}

std::optional<QString> SiteMap::askHomePage() {
    QDialog dialog(host_.window());
    dialog.setObjectName(QStringLiteral("TForm51"));
    dialog.setWindowTitle(QStringLiteral("Toile du site"));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("pages"));
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setGridSize(QSize(140, 70));
    list->setWordWrap(true);
    const QIcon icon(boxPicture(BoxPicture::Page));
    // After each entry: one named like "index.htm" is chosen, otherwise the second entry.
    for (const QString& name : sitePagesRelative()) {
        list->addItem(new QListWidgetItem(icon, name));
        // Each later entry that does not match moves the choice back to row 1. So [index.htm, a,
        // b] ends on a, while [a, b, index.htm] ends on index.htm; "index.html" matches as well.
        // With a single non-matching name, setCurrentRow is never called.
        if (name.toLower().contains(QLatin1String("index.htm")))
            list->setCurrentRow(list->count() - 1);
        else if (list->count() > 1)
            list->setCurrentRow(1);
    }
    DialogButtons buttons = makeDialogButtons(&dialog, false);
    std::optional<QString> chosen;
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, [&] {
        QListWidgetItem* item = list->currentItem();
        // Without a current item that is still a file of the site, the dialog stays open. Closing
        // it any other way leaves chosen empty.
        if (!item || !files_->isFile(item->text()))
            return;
        chosen = item->text();
        dialog.accept();
    });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Choisissez la page qui sera le point de départ de la toile  :")));
    layout->addWidget(list, 1);
    layout->addWidget(buttons.box);
    dialog.resize(480, 360);
    dialog.exec();
    return chosen;
}

void SiteMap::removeAtOrBelow(int y) {
    std::vector<QGraphicsItem*> kept;
    for (QGraphicsItem* item : placed_) {
        // pos().y() is an item's top. Rows hang downward, so every item whose top is at or below y
        // belongs to deeper rows, and int's minimum clears the whole map.
        if (item->pos().y() >= y) {
            // The two remembered pointers are cleared before the delete so that neither dangles.
            // Deleting a box also deletes its child items: picture, label and marker.
            if (item == selected_)
                selected_ = nullptr;
            if (item == rememberedExpanded_)
                rememberedExpanded_ = nullptr;
            delete item;
        } else {
            kept.push_back(item);
        }
    }
    placed_ = std::move(kept);
}

void SiteMap::placeLine(const QRect& rect) {
    // Zero-sized parts of a layout are skipped.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // A line is a filled black rectangle positioned by its top-left corner, like the boxes, so
    // removeAtOrBelow sorts it into a row in the same way.
    auto* line = scene_->addRect(QRectF(0, 0, rect.width(), rect.height()), Qt::NoPen, Qt::black);
    line->setPos(rect.topLeft());
    placed_.push_back(line);
}

void SiteMap::growCanvas(const QRect& firstSizeBox) {
    const QSize grown = grownCanvas(canvas_, firstSizeBox);
    // The scene rectangle changes only when grownCanvas gives a new size.
    if (grown != canvas_) {
        canvas_ = grown;
        scene_->setSceneRect(QRectF(QPointF(0, 0), canvas_));
    }
}

void SiteMap::drawFromHome() {
    if (!files_)
        return;
    // Clears every item before the home box is placed again.
    removeAtOrBelow(std::numeric_limits<int>::min());
    selected_ = nullptr;
    rememberedExpanded_ = nullptr;
    std::optional<QString> home;
    // Only before the map is marked built are index.htm and then index.html taken without asking.
    // Otherwise, or when neither exists, the user picks the home page.
    if (!built_) {
        for (const char* name : {"index.htm", "index.html"})
            if (files_->isFile(QString::fromLatin1(name))) {
                home = QString::fromLatin1(name);
                break;
            }
    }
    if (!home)
        home = askHomePage();
    // When the choice is cancelled, the map is left empty.
    if (!home)
        return;
    homePage_ = *home;
    const QRect rect = homeBoxRect(host_.window()->width());
    // The home box's link is its absolute path, and its site path is the chosen name.
    auto* box = new PageBox(*this, rect, files_->absolute(homePage_), homePage_, true);
    scene_->addItem(box);
    placed_.push_back(box);
    box->setPicture(BoxPicture::Home);
    box->setLabel(cutLabel(homeLabel(homePage_)), 0);
    // A 25 px line drops from the middle of the home box's bottom edge towards its row.
    placeLine(QRect(rect.left() + rect.width() / 2, rect.top() + rect.height(), 1, 25));
    drawRow(box);
    select(box);
    // The report is filled here even when the window is hidden, since select fills it only while
    // the window is visible.
    fillLinksReport();
    view_->ensureVisible(box);
}

void SiteMap::drawRow(PageBox* parent) {
    const QRect p = parent->boxRect();
    // Clears the rows below the parent, including any row the parent already had, so expanding it
    // again or expanding a sibling replaces them.
    removeAtOrBelow(p.top() + p.height());
    // The SiteFiles is copied so the worker thread reads through its own copy.
    const SiteFiles files = *files_;
    const QString parentPath = parent->sitePath();
    status_->setText(QStringLiteral("Lecture des pages liées..."));
    const QPointer<QLabel> status = status_;
    const std::vector<MapEntry> entries = offThread<std::vector<MapEntry>>([files, parentPath, status] {
        const QStringList links = linksOfPage(files, parentPath);
        // count is the number of links, so progress reads as done out of the link count.
        return mapEntries(files, parentPath, links, nullptr, [status, count = links.size()](int done) {
            QMetaObject::invokeMethod(
                status.data(),
                [status, done, count] {
                    if (status)
                        status->setText(QStringLiteral("Lecture des pages liées : %1 sur %2").arg(done).arg(count));
                },
                Qt::QueuedConnection);
        });
    });
    status_->clear();
    // Without entries no row is drawn, but the lower rows are already gone.
    if (entries.empty())
        return;
    // parent->rowBottom is the bottom of the tallest box in the parent's row. So a new row starts
    // below every box of the row above, whichever of them is expanded.
    const RowLayout row = rowLayout(p, parent->rowBottom, parent->isHome(), int(entries.size()));
    placeLine(row.horizontalLine);
    placeLine(row.verticalLine);
    std::vector<PageBox*> boxes;
    boxes.reserve(entries.size());
    int rowBottom = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const MapEntry& e = entries[i];
        // Each box first gets kFirstBoxHeight, and the canvas is grown for that rectangle before
        // the box is created.
        const QRect first(row.boxLefts[i], row.boxTop, kBoxWidth, kFirstBoxHeight);
        growCanvas(first);
        auto* box = new PageBox(*this, first, e.link, e.sitePath, false);
        scene_->addItem(box);
        placed_.push_back(box);
        box->setPicture(e.picture);
        box->setLabel(e.label, 25);
        // The box's height follows its label's.
        const QFontMetrics metrics(mapFont());
        // The label is measured with the same width and wrap flags that BoxLabelItem uses;
        // boxHeight turns that height into the box's height.
        const int labelHeight = metrics.boundingRect(QRect(0, 0, kBoxWidth, 100000),
                                                     Qt::AlignHCenter | Qt::TextWordWrap, e.label).height();
        box->setHeight(boxHeight(labelHeight));
        // The marker is added after the final height is set, so it lands on the real bottom edge.
        box->setMarker(e.expandable);
        box->setHeight(box->boxRect().height());
        placeLine(stubRect(box->boxRect()));
        rowBottom = std::max(rowBottom, box->boxRect().top() + box->boxRect().height());
        boxes.push_back(box);
    }
    // Every box of the row gets the row's lowest bottom, which is used when one of them is
    // expanded.
    for (PageBox* box : boxes) box->rowBottom = rowBottom;
}

void SiteMap::expand(PageBox* box) {
    // Only one box per row is shown as expanded. When the last expanded box has the same top, it
    // is in this row and its marker goes back to a plus; the row below it is then removed by
    // drawRow. A box remembered in a higher row keeps its minus.
    if (rememberedExpanded_ && rememberedExpanded_ != box &&
        rememberedExpanded_->boxRect().top() == box->boxRect().top())
        rememberedExpanded_->setExpanded(false);
    box->setExpanded(true);
    rememberedExpanded_ = box;
    drawRow(box);
}

void SiteMap::collapse(PageBox* box) {
    box->setExpanded(false);
    // Only the rows below are removed. rememberedExpanded_ keeps pointing at this box until the
    // box is deleted.
    removeAtOrBelow(box->boxRect().top() + box->boxRect().height());
}

void SiteMap::showSelectedInStatus() {
    // Shows the selected box's path, whichever label is hovered.
    status_->setText(selected_ && files_ && !selected_->sitePath().isEmpty() ? selected_->sitePath() : QString());
}

void SiteMap::select(PageBox* box) {
    // Stopping the timer keeps a pending title write, which acts on selected_, from landing on the
    // newly chosen page.
    titleTimer_.stop();
    if (selected_)
        selected_->setSelected(false);
    selected_ = box;
    box->setSelected(true);
    const QString path = box->sitePath();
    std::optional<PageFile> page;
    // The page is read from disk again on every selection.
    if (files_ && files_->isFile(path))
        page = readPageFile(files_->absolute(path));
    // For an unreadable page, pageName_ and the links window title keep the previous selection's
    // text.
    if (!page) {
        contentTree_->clear();
        editPage_->setEnabled(false);
        title_->setText(QStringLiteral("?"));
        title_->setReadOnly(true);
        selectedText_.clear();
        return;
    }
    editPage_->setEnabled(true);
    selectedText_ = page->text;
    title_->setText(pageTitle(page->text));
    title_->setReadOnly(false);
    fillContentTree(box, page->text);
    pageName_->setText(box->link());
    QDockWidget* links = host_.toolWindow(shell::ToolWindow::PageCheck);
    links->setWindowTitle(QStringLiteral("Etat des liens de la page \"%1\"").arg(box->link()));
    if (links->isVisible())
        fillLinksReport();
}

void SiteMap::fillContentTree(PageBox* box, const QString& text) {
    shell::WaitCursor wait;
    const ContentTree tree = pageContentTree(box->link(), text, files_->referenceSizes(box->sitePath()));
    // The sizes are kept for updateEstimate, which runs again whenever the connection speed
    // changes.
    resourceSizes_ = tree.resourceSizes;
    contentTree_->clear();
    auto* root = new QTreeWidgetItem(contentTree_, {tree.rootText});
    const auto group = [root](const QString& name, const QStringList& children) {
        auto* g = new QTreeWidgetItem(root, {name});
        for (const QString& c : children) new QTreeWidgetItem(g, {c});
    };
    // The frames group appears only for pages with frames; the other three groups always appear,
    // even when empty.
    if (tree.hasFrames)
        group(tree.framesGroup, tree.frames);
    group(tree.imagesGroup, tree.images);
    group(tree.linksGroup, tree.links);
    group(tree.soundsGroup, tree.sounds);
    root->setExpanded(true);
    // Replaces the root item's text with the estimate.
    updateEstimate();
}

void SiteMap::updateEstimate() {
    // Does nothing until the content tree has its root item, for example when the speed changes
    // before any readable page has been selected.
    if (!selected_ || !files_ || !files_->isFile(selected_->sitePath()) || contentTree_->topLevelItemCount() == 0)
        return;
    const DownloadEstimate estimate =
        downloadEstimate(selected_->sitePath(), files_->fileSize(selected_->sitePath()), resourceSizes_,
                         connectionSpeed(speeds_->currentIndex()));
    contentTree_->topLevelItem(0)->setText(0, estimate.rootText);
    loading_->setText(estimate.loadingText);
}

void SiteMap::fillLinksReport() {
    linksReport_->clear();
    if (!selected_ || !files_ || !files_->isFile(selected_->sitePath()))
        return;
    // The page is read again from disk rather than taken from selectedText_, so the report follows
    // the file as saved.
    const std::optional<PageFile> page = readPageFile(files_->absolute(selected_->sitePath()));
    if (!page)
        return;
    const QStringList links = files_->pageLinks(selected_->sitePath(), page->text);
    QList<QTreeWidgetItem*> rows;
    for (const LinkRow& row : linksReport(links, files_->linkFiles(selected_->sitePath()))) {
        auto* item = new QTreeWidgetItem({row.link, row.type, row.state});
        if (!row.note.isEmpty())
            item->setToolTip(2, row.note);
        rows << item;
    }
    // All rows are added in one call rather than one by one.
    linksReport_->addTopLevelItems(rows);
}

void SiteMap::writeTitle() {
    if (!selected_ || !files_)
        return;
    const QString path = selected_->sitePath();
    if (!files_->isFile(path)) {
        shell::warningBox(host_.window(), QStringLiteral("Cette page est inaccessible !"));
        return;
    }
    // The page is read again, so the title goes into the file as it is on disk now, not into the
    // text read at selection.
    std::optional<PageFile> page = readPageFile(files_->absolute(path));
    if (!page) {
        shell::warningBox(host_.window(), QStringLiteral("Cette page est inaccessible !"));
        return;
    }
    // The page's own line break is passed along for any text the new title adds.
    const std::optional<QString> changed = textWithTitle(page->text, title_->text(), page->lineBreak);
    // Nothing is written when textWithTitle gives no result or gives back the same text.
    if (!changed || *changed == page->text)
        return;
    QString why;
    // pageBytes may switch the encoding to UTF-8 when Windows-1252 cannot hold the new title; the
    // file is then replaced atomically.
    if (!platform::writeFileAtomically(files_->absolute(path), pageBytes(*changed, &page->encoding), &why)) {
        shell::warningBox(host_.window(), QStringLiteral("Cette page est inaccessible !"));
        return;
    }
    selectedText_ = *changed;
}

void SiteMap::editSelectedPage() {
    if (!selected_ || !files_ || !files_->isFile(selected_->sitePath()))
        return;
    const QString path = files_->absolute(selected_->sitePath());
    // The page view is shown before the file is opened in it.
    host_.showView(shell::View::Page);
    host_.documents().openFile(path);
}

void SiteMap::updateStatistics() {
    // Lets pending events run before the count starts waiting.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    QString folder = host_.settings().siteFolder();
    // Without a usable site folder, the application's own folder is counted.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QCoreApplication::applicationDirPath();
    const SiteCounts counts = offThread<SiteCounts>([folder] { return countSiteFiles(folder); });
    // For an empty folder, the legend, summary and chart keep their previous values.
    if (counts.total == 0) {
        shell::warningBox(host_.window(), QStringLiteral("Le site est vide !..."));
        return;
    }
    const QStringList lines = legendLines(counts);
    // Both bounds are checked, so if there are fewer lines than kinds, the remaining labels stay
    // as they were.
    for (int i = 0; i < kKinds && i < lines.size(); ++i) legend_[i]->setText(lines[i]);
    summary_->setText(summaryLine(host_.settings().read(shell::keys::kSiteName), counts.total));
    // The shares of the counts are drawn as a pie chart, with the palette's button colour passed
    // to pieChart.
    chart_->setPixmap(QPixmap::fromImage(pieChart(shares(counts), QApplication::palette().color(QPalette::Button))));
}

}  // namespace site
