#pragma once
// What the tool window tests share: recorded dialogs, a known decimal
// separator and fresh module state for every case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <ostream>

#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "tools/RootWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/Forms.h"
#include "workspace/MainWindow.h"

// Typed in the main window's equation box, then Entrée, as the student
// enters a curve.
inline void EnterEquation(MainWindow& main, const char* equation)
{
    QLineEdit* box = main.equationList->lineEdit();
    box->clear();
    QTest::keyClicks(box, QString::fromUtf8(equation));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
}

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class ToolWindowTest : public ::testing::Test {
protected:
    // Before the windows of a derived fixture are built, as at start-up: a
    // reset after them would wipe what they set up (the view's graduations).
    ToolWindowTest() { ResetProcessState(); }
    void SetUp() override
    {
        previousSeparator_ = DecimalSeparator();
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator(previousSeparator_); }

    QStringList Errors() const { return dialogs.Texts(ShownDialog::Error); }

    Forms forms;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};

private:
    char previousSeparator_ = '.';
};
