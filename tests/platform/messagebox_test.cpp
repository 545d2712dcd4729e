/*
 * Tests the message-box layer. With no screen, a box prints caption and text to stderr and returns
 * the safe answer for its buttons. A seam answers the next box and an observer sees each box
 * shown. With a QApplication, a real modal box appears with the policy's French labels. The policy
 * is global, so each test that sets it resets it with setBoxPolicy({}) at the end.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/messagebox.h"

using namespace platform;

TEST(MessageBox, WithoutAScreenTheValidatorPrintsCaptionAndTextAndTakesTheSafeAnswer) {
    // The tests run with the offscreen platform: there is nobody to answer.
    setBoxPolicy({.frenchButtons = false, .printWhenNoScreen = true});
    ASSERT_FALSE(hasScreen());
    testing::internal::CaptureStderr();
    // Each box prints "caption: text" on its own line. The Yes/No box answers No, and the box with
    // Cancel answers Cancel.
    const BoxAnswer a =
        showBox(BoxKind::Confirmation, "Verimot: Try to Correct Problem?", "Would you?", BoxButtons::YesNo);
    const BoxAnswer b = showBox(BoxKind::Confirmation, "Q", "Save?", BoxButtons::YesNoCancel);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a, BoxAnswer::No);
    EXPECT_EQ(b, BoxAnswer::Cancel);
    EXPECT_EQ(printed, "Verimot: Try to Correct Problem?: Would you?\nQ: Save?\n");
    setBoxPolicy({});
}

TEST(MessageBox, TheSeamAnswersOneBoxAndTheObserverSeesIt) {
    std::vector<ShownBox> seen;
    setBoxObserver([&](const ShownBox& box) { seen.push_back(box); });
    answerNextBox(BoxAnswer::Yes);
    EXPECT_EQ(showBox(BoxKind::Confirmation, "Tramelle", "Enregistrer ?", BoxButtons::YesNoCancel),
              BoxAnswer::Yes);
    // The observer is cleared before any assertion, so a failing one cannot leave installed a
    // lambda that refers to this local vector.
    setBoxObserver(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Enregistrer ?");
    EXPECT_EQ(seen[0].buttons, BoxButtons::YesNoCancel);
}

TEST(MessageBox, SafeAnswers) {
    EXPECT_EQ(safeAnswer(BoxButtons::Ok), BoxAnswer::Ok);
    EXPECT_EQ(safeAnswer(BoxButtons::YesNo), BoxAnswer::No);
    EXPECT_EQ(safeAnswer(BoxButtons::OkCancel), BoxAnswer::Cancel);
}

// A program that links the platform with widgets shows a real box without asking for it; the
// editor's buttons are French and the button clicked is the answer.
TEST(MessageBox, WithWidgetsLinkedTheBoxIsARealWindowWithThePolicysButtons) {
    // These are static because QApplication keeps referring to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    setBoxPolicy({.frenchButtons = true, .printWhenNoScreen = false});
    QStringList buttons;
    QTimer answer;
    // showBox blocks in the modal box's own event loop, so this 10 ms timer is what answers. It
    // waits until a message box is active, records its labels, then clicks "&Non".
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("&Non"))
                button->click();
    });
    answer.start(10);
    testing::internal::CaptureStderr();
    EXPECT_EQ(showBox(BoxKind::Confirmation, "Tramelle", "Enregistrer ?", BoxButtons::YesNoCancel),
              BoxAnswer::No);
    // Finding the text on stderr would mean the no-screen print path ran instead of a window.
    EXPECT_FALSE(QString::fromStdString(testing::internal::GetCapturedStderr()).contains("Enregistrer ?"))
        << "the box was printed, not shown";
    buttons.sort();
    // The labels are sorted so the check does not depend on the order in which the box lists its
    // buttons.
    EXPECT_EQ(buttons, (QStringList{"&Non", "&Oui", "Annuler"}));
    setBoxPolicy({});
}
