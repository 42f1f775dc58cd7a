// The equation entry, the parametric entry, and the file commands New, Open,
// Save and Save As of the main window.
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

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

}  // namespace

void TMainForm::Liste_equationKeyPress(char& Key)
{
    if (Key != 13)
        return;
    ListChange change(ListHistory.get());
    const QString text = NormaliseEquation(BoxText(*Liste_equation));
    SetBoxText(*Liste_equation, text);
    if (ListHolds(*Liste_equation, text))
        return;
    AppendItem(*Liste_equation, text);
    TraceCurve(forms_, Liste_equation->count() - 1);
}

void TMainForm::SpeedButton5Click()
{
    ListChange change(ListHistory.get());
    const QString x = NormaliseEquation(BoxText(*ListeX));
    const QString y = NormaliseEquation(BoxText(*listeY));
    if (PairListsHold(*ListeX, *listeY, x, y))
        return;
    SetBoxText(*ListeX, x);
    SetBoxText(*listeY, y);
    AppendItem(*ListeX, x);
    AppendItem(*listeY, y);
    TraceParametric(forms_, ListeX->count() - 1);
}

void TMainForm::FileNewItemClick()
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
    ListChange change(ListHistory.get());
    ClearItems(*Liste_equation);
    SetBoxText(*Liste_equation, QString());
    savedEquations_.clear();
    // The parametric pairs stay in their lists and come back at the next redraw.
    ClearGraph(forms_.graph->Image);
    forms_.graph->Scene.curves.clear();
    forms_.graph->Scene.pairs.clear();
    forms_.graph->Scene.axes = DrawAxes(forms_.graph->Image);
    forms_.graph->update();
}

void TMainForm::FileOpenItemClick()
{
    if (!MayLeaveEquations())
        return;
    FileDialogRequest request;
    request.filters = {QStringLiteral("fichiers graphiques (*.CBX)"), QStringLiteral("Tous les fichiers (*.*)")};
    request.fileName = OpenDialogFileName;
    const std::optional<QString> chosen = Dialogs().OpenFileName(request);
    if (!chosen)
        return;
    OpenEquationFile(*chosen);
}

void TMainForm::OpenEquationFile(const QString& fileName)
{
    OpenDialogFileName = fileName;
    // The open dialog moves the current directory to the chosen file's folder.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    const QStringList lines = ReadTextList(fileName);
    ListChange change(ListHistory.get());
    SetItems(*Liste_equation, lines);
    Retracer1Click();
    // A line the redraw took out (it does not parse) stays in the file; the
    // list as drawn is what the student sees as the opened file.
    savedEquations_ = Items(*Liste_equation);
    AddRecentFile(fileName);
}

void TMainForm::FileSaveItemClick()
{
    if (EquationFiles.HasFileName)
        WriteEquations(SaveDialogFileName);
    else
        SaveAsCompleted();
}

void TMainForm::FileSaveAsItemClick()
{
    SaveAsCompleted();
}

bool TMainForm::SaveAsCompleted()
{
    FileDialogRequest request;
    request.filters = {QStringLiteral("Fichier Courbix les équations (*.CBX)")};
    request.fileName = SaveDialogFileName;
    request.confirmOverwrite = true;
    const std::optional<QString> chosen = Dialogs().SaveFileName(request);
    if (!chosen)
        return false;
    SaveDialogFileName = *chosen;
    WriteEquations(*chosen);
    EquationFiles.HasFileName = true;
    return true;
}

void TMainForm::WriteEquations(const QString& fileName)
{
    const QStringList equations = Items(*Liste_equation);
    WriteTextList(fileName, equations);
    savedEquations_ = equations;
    AddRecentFile(fileName);
}

bool TMainForm::EquationsChanged() const
{
    return Items(*Liste_equation) != savedEquations_;
}

bool TMainForm::MayLeaveEquations()
{
    if (!EquationsChanged())
        return true;
    const DialogAnswer answer = Dialogs().Confirm(QStringLiteral("Voulez-vous enregistrer ces fonctions"));
    if (answer == DialogAnswer::Cancel)
        return false;
    return answer == DialogAnswer::No || SaveAsCompleted();
}

bool TMainForm::SessionMayEnd(bool mayAsk)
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
        agreedToLeave_ = Items(*Liste_equation);
    return mayEnd;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Qt runs this for "&Quitter", the exit button and the close box alike;
    // no exception may cross back into Qt, so a failed save is reported here.
    bool mayClose = agreedToLeave_.has_value() && *agreedToLeave_ == Items(*Liste_equation);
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
