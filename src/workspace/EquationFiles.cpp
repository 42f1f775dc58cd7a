// The equation entry, the parametric entry, and the file commands New, Open,
// Save and Save As of the main window.
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>
#include <optional>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/ProcessState.h"
#include "platform/TextListFile.h"
#include "workspace/CurveLists.h"
#include "workspace/ListHistory.h"
#include "workspace/MainWindow.h"
#include "workspace/Preferences.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

EquationFileState EquationFiles;

void ResetEquationFileState()
{
    EquationFiles = EquationFileState{};
}
const ProcessStateReset registeredEquationFileState{ResetEquationFileState};

namespace {

// Is text already in list? Index 0 is always looked at, so an empty text
// "matches" an empty list, whose item 0 reads as the empty text.
bool ListHolds(const QComboBox& list, const QString& text)
{
    int index = 0;
    do {
        if (ItemText(list, index) == text)
            return true;
        ++index;
    } while (index < list.count());
    return false;
}

bool PairListsHold(const QComboBox& xs, const QComboBox& ys, const QString& x, const QString& y)
{
    int index = 0;
    do {
        if (ItemText(xs, index) == x && ItemText(ys, index) == y)
            return true;
        ++index;
    } while (index < xs.count());
    return false;
}

// After the error box the refused text stays in its box with the cursor
// where the parser stopped, so the student mends it rather than typing it all
// again.
void PointAtSyntaxError(QComboBox& box, int index)
{
    QLineEdit* edit = box.lineEdit();
    edit->setCursorPosition(std::clamp(index, 0, static_cast<int>(edit->text().size())));
}

}  // namespace

void MainWindow::onEquationListKeyPress(char& Key)
{
    if (Key != 13)
        return;
    ListChange change(listHistory.get());
    const QString text = NormaliseEquation(BoxText(*equationList));
    SetBoxText(*equationList, text);
    if (ListHolds(*equationList, text))
        return;
    AppendItem(*equationList, text);
    if (const std::optional<int> syntaxError = TraceCurve(forms_, equationList->count() - 1))
        PointAtSyntaxError(*equationList, *syntaxError);
}

void MainWindow::addTypedPair()
{
    ListChange change(listHistory.get());
    const QString x = NormaliseEquation(BoxText(*xList));
    const QString y = NormaliseEquation(BoxText(*yList));
    if (PairListsHold(*xList, *yList, x, y))
        return;
    SetBoxText(*xList, x);
    SetBoxText(*yList, y);
    AppendItem(*xList, x);
    AppendItem(*yList, y);
    const PairSyntaxErrors syntaxErrors = TraceParametric(forms_, xList->count() - 1);
    // The pair was entered with the tick button, the focus left in either
    // box: the half to mend takes it (x(t) first when both are wrong), so
    // that its cursor shows.
    if (syntaxErrors.y) {
        yList->setFocus(Qt::OtherFocusReason);
        PointAtSyntaxError(*yList, *syntaxErrors.y);
    }
    if (syntaxErrors.x) {
        xList->setFocus(Qt::OtherFocusReason);
        PointAtSyntaxError(*xList, *syntaxErrors.x);
    }
}

void MainWindow::newFile()
{
    if (forms_.graph == nullptr || forms_.graph->windowTitle() != QStringLiteral("Graphique"))
        return;
    const DialogAnswer answer = Dialogs().Confirm(QStringLiteral("Voulez-vous enregistrer ces fonctions"));
    if (answer == DialogAnswer::Cancel)
        return;
    // The student asked to save; a cancelled save must not lose the
    // equations, so it counts as Cancel.
    if (answer == DialogAnswer::Yes && !SaveAsCompleted())
        return;
    ListChange change(listHistory.get());
    ClearItems(*equationList);
    SetBoxText(*equationList, QString());
    savedEquations_.clear();
    // The parametric pairs stay in their lists and come back at the next redraw.
    ClearGraph(forms_.graph->Image);
    forms_.graph->Scene.curves.clear();
    forms_.graph->Scene.pairs.clear();
    forms_.graph->Scene.axes = DrawAxes(forms_.graph->Image);
    forms_.graph->update();
}

void MainWindow::openFile()
{
    if (!MayLeaveEquations())
        return;
    FileDialogRequest request;
    request.filters = {QStringLiteral("fichiers graphiques (*.CBX)"), QStringLiteral("Tous les fichiers (*.*)")};
    request.fileName = openDialogFileName;
    const std::optional<QString> chosen = Dialogs().OpenFileName(request);
    if (!chosen)
        return;
    OpenEquationFile(*chosen);
}

void MainWindow::OpenEquationFile(const QString& fileName)
{
    openDialogFileName = fileName;
    // The open dialog moves the current directory to the chosen file's folder.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    const QStringList lines = ReadTextList(fileName);
    ListChange change(listHistory.get());
    SetItems(*equationList, lines);
    redrawCurves();
    // A line the redraw took out (it does not parse) stays in the file; the
    // list as drawn is what the student sees as the opened file.
    savedEquations_ = Items(*equationList);
    AddRecentFile(fileName);
}

void MainWindow::saveFile()
{
    if (EquationFiles.HasFileName)
        WriteEquations(saveDialogFileName);
    else
        SaveAsCompleted();
}

void MainWindow::saveFileAs()
{
    SaveAsCompleted();
}

bool MainWindow::SaveAsCompleted()
{
    FileDialogRequest request;
    request.filters = {QStringLiteral("Fichier Courbix les équations (*.CBX)")};
    request.fileName = saveDialogFileName;
    request.confirmOverwrite = true;
    const std::optional<QString> chosen = Dialogs().SaveFileName(request);
    if (!chosen)
        return false;
    saveDialogFileName = *chosen;
    WriteEquations(*chosen);
    EquationFiles.HasFileName = true;
    return true;
}

void MainWindow::WriteEquations(const QString& fileName)
{
    const QStringList equations = Items(*equationList);
    WriteTextList(fileName, equations);
    savedEquations_ = equations;
    AddRecentFile(fileName);
}

bool MainWindow::EquationsChanged() const
{
    return Items(*equationList) != savedEquations_;
}

bool MainWindow::MayLeaveEquations()
{
    if (!EquationsChanged())
        return true;
    const DialogAnswer answer = Dialogs().Confirm(QStringLiteral("Voulez-vous enregistrer ces fonctions"));
    if (answer == DialogAnswer::Cancel)
        return false;
    return answer == DialogAnswer::No || SaveAsCompleted();
}

bool MainWindow::SessionMayEnd(bool mayAsk)
{
    agreedToLeave_.reset();
    if (!EquationsChanged())
        return true;
    // Without leave to ask, ending would lose the list unseen: the program
    // refuses, which the session manager may or may not honour.
    bool mayEnd = false;
    if (mayAsk) {
        try {
            mayEnd = MayLeaveEquations();
        } catch (const std::exception& error) {
            ReportError(error);
        }
    }
    if (mayEnd)
        agreedToLeave_ = Items(*equationList);
    return mayEnd;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Qt runs this for "&Quitter", the exit button and the close box alike;
    // no exception may cross back into Qt, so a failed save is reported here.
    bool mayClose = agreedToLeave_.has_value() && *agreedToLeave_ == Items(*equationList);
    if (!mayClose) {
        try {
            mayClose = MayLeaveEquations();
        } catch (const std::exception& error) {
            ReportError(error);
        }
    }
    if (!mayClose) {
        event->ignore();
        return;
    }
    SaveWindowPlaces(forms_);
    QMainWindow::closeEvent(event);
}
