/*
 * Names and titles a dialog without widgets; Forms is held by reference, so must outlive it.
 */
#include "workspace/suppression.h"

Tsuppr::Tsuppr(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms)
{
    setObjectName(QStringLiteral("suppr"));
    setWindowTitle(QStringLiteral("Suppression de courbes"));
    static_cast<void>(forms_);
}
