#pragma once
// The editor's help: French pages under the resources' "aide/", one per topic, shown in a window
// of the program so that help works without a desktop browser. Links between help pages stay in
// the window; links to the outside go to the desktop's browser.
#include <QWidget>

class QTextBrowser;

namespace shell {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows topic ("liens_externes.htm") in the help window of parent's top-level window, made at
    // the first use; a topic without its page is said so in a box. False in that case.
    static bool showTopic(const QString& topic, QWidget* parent);
    // The help window of parent's top-level window, if one was made.
    static HelpWindow* of(QWidget* parent);
    // The folder of the help pages, ending with "/".
    static QString folder();

    QTextBrowser* browser() const { return browser_; }
    void show(const QString& topic);

private:
    QTextBrowser* browser_;
};

}  // namespace shell
