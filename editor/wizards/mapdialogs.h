#pragma once
// The image map editor's two small dialogs: TForm17 ("Lien"), the link of a zone just drawn, and
// TForm38 ("Options complémentaires"), the picture's comment and the map's default link.
#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;

namespace wizards {

class ZoneLinkDialog : public QDialog {
    Q_OBJECT
public:
    // relativeLink turns a chosen page into the text of the link.
    explicit ZoneLinkDialog(std::function<QString(const QString&)> relativeLink, QWidget* parent = nullptr);
    // The link once confirmed (possibly empty); closing the window by its close box gives an
    // empty link too.
    QString link() const { return link_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void browse();

    std::function<QString(const QString&)> relativeLink_;
    QLineEdit* edit_;
    QString link_;
};

class MapOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the comment and default link set so far.
    MapOptionsDialog(const QString& comment, const std::optional<QString>& defaultLink,
                     std::function<QString(const QString&)> relativeLink, QWidget* parent = nullptr);
    QString comment() const;
    // Confirmed, the map always gets a default area, its link possibly empty.
    QString defaultLink() const;

private:
    void browse();

    std::function<QString(const QString&)> relativeLink_;
    QLineEdit* comment_;
    QLineEdit* defaultLink_;
};

}  // namespace wizards
