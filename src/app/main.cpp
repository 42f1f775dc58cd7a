// Courbix: a graphing calculator for students.
#include <QApplication>

#include "app/Startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return RunCourbix(app);
}
