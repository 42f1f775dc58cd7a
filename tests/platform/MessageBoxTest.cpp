// The real message boxes: caption, icon, text and buttons of each kind, and
// the answer of the confirmation box for each way of closing it. Each box is
// inspected and closed from a timer while its own event loop runs.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"

namespace {

// Opens real message boxes through Dialogs() and checks what they show and answer. Such a call
// blocks until its box is closed, so a test first arms WhenABoxShows and then makes the call. The
// timer fires inside the box's event loop, copies the box into a SeenBox and closes it, which lets
// the call return. The checks then run on the copy.
struct SeenBox {
    bool seen = false;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QStringList buttons;
};

// Arms a timer that waits for the next message box, records it and hands it
// to `close`, which must end it.
void WhenABoxShows(SeenBox& seen, std::function<void(QMessageBox&)> close, int attemptsLeft = 200)
{
    // Polls every 5 ms, at most 201 times, so for about a second; after that seen.seen stays false
    // and the test's ASSERT_TRUE reports it. The box record is captured by reference and must
    // outlive the polling, while `close` is copied because this function returns before the timer
    // fires.
    QTimer::singleShot(5, [&seen, close, attemptsLeft] {
        // The cast gives null both when no modal widget is up and when it is of another type;
        // either way the wait goes on.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (attemptsLeft > 0)
                WhenABoxShows(seen, close, attemptsLeft - 1);
            return;
        }
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // The order of the buttons depends on the platform's style, so they are compared sorted;
        // '&' sorts before the letters.
        seen.buttons.sort();
        close(*box);
    });
}

void PressEscape(QMessageBox& box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the box, so it needs neither the focus nor an active window.
    QApplication::sendEvent(&box, &press);
}

struct BoxCase {
    // Also ends the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Kept as a function so that the box opens inside the test, after the timer is armed, and not
    // while the table is built.
    std::function<void()> show;
    QString title;
    QMessageBox::Icon icon;
    QString text;
};

std::ostream& operator<<(std::ostream& out, const BoxCase& c) { return out << c.name; }

class MessageBoxKinds : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxKinds, ShowCaptionIconTextAndOneOkButton)
{
    SeenBox seen;
    WhenABoxShows(seen, [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    GetParam().show();
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.title, GetParam().title);
    EXPECT_EQ(seen.icon, GetParam().icon);
    EXPECT_EQ(seen.text, GetParam().text);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

// The warning's trailing space is part of the expected text. The last case asks for a help file
// that is not there and expects the error box in its place.
INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxKinds, ::testing::Values(
    BoxCase{"Error", [] { Dialogs().Error(QStringLiteral("Expected expression.")); },
        QStringLiteral("Erreur"), QMessageBox::Critical, QStringLiteral("Expected expression.")},
    BoxCase{"Warning", [] { Dialogs().Warning(QStringLiteral("Ce nombre est trop grand ")); },
        QStringLiteral("Avertissement"), QMessageBox::Warning, QStringLiteral("Ce nombre est trop grand ")},
    BoxCase{"Message", [] { Dialogs().Message(QStringLiteral("Bonjour")); },
        QStringLiteral("Courbix"), QMessageBox::NoIcon, QStringLiteral("Bonjour")},
    BoxCase{"ErrorReport", [] { Dialogs().ErrorReport(QStringLiteral("Titre"), QStringLiteral("Débordement flottant.")); },
        QStringLiteral("Titre"), QMessageBox::Critical, QStringLiteral("Débordement flottant.")},
    BoxCase{"MissingHelpDocument", [] { Dialogs().Help(QStringLiteral("introuvable7.HLP"), 3, 0); },
        QStringLiteral("Erreur"), QMessageBox::Critical,
        QStringLiteral("Le fichier d'aide introuvable7.HLP est introuvable.")}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConfirmCase {
    const char* name;
    std::function<void(QMessageBox&)> close;
    DialogAnswer expected;
};

std::ostream& operator<<(std::ostream& out, const ConfirmCase& c) { return out << c.name; }

class ConfirmBox : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmBox, AnswersWithTheButtonChosen)
{
    SeenBox seen;
    WhenABoxShows(seen, GetParam().close);
    const DialogAnswer answer = Dialogs().Confirm(QStringLiteral("Enregistrer ?"));
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_EQ(seen.title, QStringLiteral("Confirmation"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.text, QStringLiteral("Enregistrer ?"));
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("&Non"), QStringLiteral("&Oui"), QStringLiteral("Annuler")}));
}

// Escape and closing the window both count as Cancel, not as No, so leaving the question
// unanswered is not taken for a refusal.
INSTANTIATE_TEST_SUITE_P(Answers, ConfirmBox, ::testing::Values(
    ConfirmCase{"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, DialogAnswer::Yes},
    ConfirmCase{"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, DialogAnswer::No},
    ConfirmCase{"Cancel", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, DialogAnswer::Cancel},
    ConfirmCase{"Escape", PressEscape, DialogAnswer::Cancel},
    ConfirmCase{"Closed", [](QMessageBox& box) { box.close(); }, DialogAnswer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
