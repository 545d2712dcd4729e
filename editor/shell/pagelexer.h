#pragma once
// Highlighting of a page in five classes: page text, tags, image tags, link tags and comments.
#include <Qsci/qscilexercustom.h>

namespace shell {

class PageLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style { PageText = 0, Tag = 1, ImageTag = 2, LinkTag = 3, Comment = 4 };
    static constexpr int kStyleCount = 5;

    explicit PageLexer(QObject* parent = nullptr);
    const char* language() const override { return "HTML"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

private:
    // Moves start back to a place where the text before it ends a construct, so that styling can
    // begin there in the page-text state.
    int safeStart(int start) const;
};

// The class a tag's name gives it ("img" an image tag, "a" a link tag, anything else a tag).
PageLexer::Style styleOfTagName(const QByteArray& name);

}  // namespace shell
