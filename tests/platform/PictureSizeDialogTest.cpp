// "Taille de l'image", the real dialog: what it proposes, and what it answers
// once the student has chosen and typed, through the program's dialog layer.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/Locale.h"
#include "platform/PictureSizeDialog.h"

namespace {

// Checks the picture size dialog, once built directly to read its proposals, then opened through
// Dialogs().PictureSize with the student's clicks and keys played back. That call blocks, so
// WhenTheDialogShows is armed first and runs its script inside the dialog's event loop; the
// optional answer is checked after the call returns. The fixture fixes the decimal separator to a
// comma, since the proposed height is written with it.
class PictureSizeDialogTest : public ::testing::Test {
protected:
    // Read when the fixture object is built, before SetUp changes the separator, so TearDown
    // restores the true earlier value.
    char separatorBefore = DecimalSeparator();
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator(separatorBefore); }
};

TEST_F(PictureSizeDialogTest, ProposesTheWindowsPixelsOrFifteenCentimetresAt300)
{
    PictureSizeDialog dialog(QSize(804, 585));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Taille de l'image"));
    EXPECT_TRUE(dialog.pixelsButton->isChecked());
    EXPECT_EQ(dialog.pixelWidthBox->text(), QStringLiteral("804"));
    EXPECT_EQ(dialog.pixelHeightBox->text(), QStringLiteral("585"));
    // The window's proportions: 15 x 585 / 804 = 10,91 cm.
    EXPECT_EQ(dialog.centimetreWidthBox->text(), QStringLiteral("15"));
    // Shown with one decimal and the fixture's comma, while the whole number 15 gets no decimals.
    EXPECT_EQ(dialog.centimetreHeightBox->text(), QStringLiteral("10,9"));
    EXPECT_EQ(dialog.dotsPerInchBox->text(), QStringLiteral("300"));
    // Only the chosen way's boxes take input.
    EXPECT_TRUE(dialog.pixelWidthBox->isEnabled());
    EXPECT_FALSE(dialog.centimetreWidthBox->isEnabled());
    EXPECT_FALSE(dialog.dotsPerInchBox->isEnabled());
    // The answer carries the texts of the boxes as they stand, not numbers.
    const PictureSizeAnswer answer = dialog.Answer();
    EXPECT_FALSE(answer.centimetres);
    EXPECT_EQ(answer.width, QStringLiteral("804"));
    EXPECT_EQ(answer.height, QStringLiteral("585"));
}

// Runs student(dialog) once the dialog the program opened is up.
void WhenTheDialogShows(std::function<void(PictureSizeDialog&)> student, int attemptsLeft = 200)
{
    // Looks again every 5 ms, up to 201 times. The script is copied into the timer because this
    // function returns before it runs.
    QTimer::singleShot(5, [student, attemptsLeft] {
        auto* dialog = qobject_cast<PictureSizeDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (attemptsLeft > 0)
                WhenTheDialogShows(student, attemptsLeft - 1);
            return;
        }
        student(*dialog);
    });
}

// A box given the focus as a click gives it, its text replaced by typing.
void TypeInto(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    // Lets pending focus events be handled before the focus widget is looked up.
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, box);
    // Focus given by the mouse does not select the text as tabbing does. Without Ctrl+A the typed
    // 10 would be added to the proposed 15 instead of replacing it.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
}

TEST_F(PictureSizeDialogTest, CentimetresChosenAndTypedThenEnter)
{
    WhenTheDialogShows([](PictureSizeDialog& dialog) {
        dialog.activateWindow();
        // A widget holds the application's focus only in the active window; without this wait
        // TypeInto could find no focus widget.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::mouseClick(dialog.centimetresButton, Qt::LeftButton);
        EXPECT_TRUE(dialog.centimetresButton->isChecked());
        // A disabled box cannot take the focus, so the typing below depends on the radio button
        // having enabled the centimetre boxes.
        EXPECT_TRUE(dialog.centimetreWidthBox->isEnabled());
        EXPECT_FALSE(dialog.pixelWidthBox->isEnabled());
        TypeInto(dialog.centimetreWidthBox, QStringLiteral("10"));
        TypeInto(dialog.centimetreHeightBox, QStringLiteral("7,5"));
        TypeInto(dialog.dotsPerInchBox, QStringLiteral("254"));
        // The key goes to the box typed in last, so it must travel from there to the dialog's OK
        // button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const std::optional<PictureSizeAnswer> answer = Dialogs().PictureSize(QSize(804, 585));
    ASSERT_TRUE(answer.has_value()) << "Enter presses OK";
    EXPECT_TRUE(answer->centimetres);
    EXPECT_EQ(answer->width, QStringLiteral("10"));
    // The comma comes back as typed; the dialog layer does not turn it into a point.
    EXPECT_EQ(answer->height, QStringLiteral("7,5"));
    EXPECT_EQ(answer->dotsPerInch, QStringLiteral("254"));
}

TEST_F(PictureSizeDialogTest, PixelsTypedOrEscape)
{
    WhenTheDialogShows([](PictureSizeDialog& dialog) {
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // No button is clicked first: pixels are the way chosen when the dialog opens.
        TypeInto(dialog.pixelWidthBox, QStringLiteral("800"));
        TypeInto(dialog.pixelHeightBox, QStringLiteral("600"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    std::optional<PictureSizeAnswer> answer = Dialogs().PictureSize(QSize(804, 585));
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->centimetres);
    EXPECT_EQ(answer->width, QStringLiteral("800"));
    EXPECT_EQ(answer->height, QStringLiteral("600"));

    // A script serves one dialog only, so the second call needs its own.
    WhenTheDialogShows([](PictureSizeDialog& dialog) {
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    answer = Dialogs().PictureSize(QSize(804, 585));
    EXPECT_FALSE(answer.has_value()) << "Escape cancels";
}

} // namespace
