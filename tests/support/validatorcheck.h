#pragma once
// A page checked by the real validator in editor mode, as the editor starts it: the validator's
// values written as the editor writes them at every start, a window listening on the editor's
// channel for its notice, and the results file read back.
#include <QString>
#include <QStringList>
#include <memory>

namespace shell {
class ChannelListener;
}

namespace test_support {

class Sandbox;

class ValidatorCheck {
public:
    explicit ValidatorCheck(Sandbox& sandbox);
    ~ValidatorCheck();

    // Writes text as the page "site/<name>" (Windows-1252, CR LF), checks it and returns the
    // results file's text.
    QString check(const QString& name, const QString& text) const;
    // The errors of a results file, as "ligne N : message".
    static QStringList errorsIn(const QString& results);

private:
    Sandbox& sandbox_;
    std::unique_ptr<shell::ChannelListener> editorWindow_;
};

}  // namespace test_support
