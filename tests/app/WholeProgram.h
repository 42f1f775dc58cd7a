#pragma once
// The whole program, as start-up builds it, with the main window shown and
// recording dialogs, and what a student does with it: keys typed into the
// widget that has the focus, the bars confirmed as the student confirms them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <utility>

#include "app/Startup.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "workspace/MainWindow.h"

class WholeProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        SetDecimalSeparator('.');
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        main().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    }
    void TearDown() override
    {
        app.reset();
        ResetProcessState();
    }

    MainWindow& main() { return *app->forms.mainWindow; }
    Forms& forms() { return app->forms; }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The focus put on widget as a click would, and the widget that has it.
    QWidget* FocusOn(QWidget* widget)
    {
        QWidget* window = widget->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        widget->setFocus(Qt::MouseFocusReason);
        Settle();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus != nullptr && (focus == widget || widget->isAncestorOf(focus)))
            << (focus != nullptr ? focus->metaObject()->className() : "no focus");
        return focus;
    }
    // Typed in the function bar and confirmed with Entrée, as the student does.
    void TypeEquation(const char* text)
    {
        QWidget* box = FocusOn(main().equationList);
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromUtf8(text));
        QTest::keyClick(box, Qt::Key_Return);
        Settle();
    }
    // Typed in the parametric bar, then its button.
    void TypePair(const char* x, const char* y)
    {
        if (!main().xList->isVisible())
            QTest::mouseClick(main().barSwapButton, Qt::LeftButton);
        ASSERT_TRUE(main().xList->isVisible());
        for (auto [list, text] : {std::pair{main().xList, x}, std::pair{main().yList, y}}) {
            QWidget* box = FocusOn(list);
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::fromUtf8(text));
        }
        QTest::mouseClick(main().addPairButton, Qt::LeftButton);
    }

    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    std::unique_ptr<Application> app;
};
