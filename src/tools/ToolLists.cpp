#include "tools/ToolLists.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "platform/CurveEquations.h"
#include "platform/Forms.h"

void CopyCurveList(const Forms& forms, QListWidget* list)
{
    // Refilling the list is not a click of the student's.
    const QSignalBlocker blocker(list);
    list->clear();
    if (forms.equations == nullptr)
        return;
    list->addItems(forms.equations->EquationTexts());
}
