#pragma once
// What the tool window tests share: recorded dialogs, a known decimal
// separator and fresh module state for every case.
#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "platform/Locale.h"
#include "support/RecordingDialogs.h"
#include "tools/Racine.h"
#include "tools/integral.h"
#include "tools/inter2.h"
#include "tools/nb_deviree.h"
#include "tools/tabvaleur.h"
#include "tools/tangent.h"
#include "workspace/Forms.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class ToolWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSeparator_ = DecimalSeparator();
        SetDecimalSeparator('.');
        ResetTableState();
        ResetDerivativeState();
        ResetIntegralState();
        ResetTangentState();
        ResetIntersectionState();
        ResetRootState();
    }
    void TearDown() override { SetDecimalSeparator(previousSeparator_); }

    QStringList Errors() const { return dialogs.Texts(ShownDialog::Error); }

    Forms forms;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};

private:
    char previousSeparator_ = '.';
};
