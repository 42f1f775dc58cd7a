#pragma once
// Tsuppr: the curve deletion dialog.
#include <QDialog>

#include "workspace/Forms.h"

class Tsuppr : public QDialog {
    Q_OBJECT
public:
    explicit Tsuppr(Forms& forms, QWidget* parent = nullptr);

private:
    Forms& forms_;
};
