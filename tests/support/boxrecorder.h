#pragma once
// Records every box the program asks, shown or answered through the box layer's seam.
#include <QList>
#include <QStringList>

#include "platform/messagebox.h"

namespace test_support {

class BoxRecorder {
public:
    BoxRecorder() {
        platform::setBoxObserver([this](const platform::ShownBox& box) { boxes.append(box); });
    }
    ~BoxRecorder() { platform::setBoxObserver(nullptr); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    QStringList texts() const {
        QStringList all;
        for (const auto& b : boxes) all << b.text;
        return all;
    }
    void clear() { boxes.clear(); }

    QList<platform::ShownBox> boxes;
};

}  // namespace test_support
