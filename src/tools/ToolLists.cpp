#include "tools/ToolLists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "workspace/Forms.h"
#include "workspace/Main.h"

void CopyCurveList(const Forms& forms, QListWidget* list)
{
    // Refilling the list is not a click of the student's.
    const QSignalBlocker blocker(list);
    list->clear();
    if (forms.MainForm == nullptr)
        return;
    const QComboBox* curves = forms.MainForm->Liste_equation;
    for (int i = 0; i < curves->count(); ++i)
        list->addItem(curves->itemText(i));
}
