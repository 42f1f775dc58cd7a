// The equation entry, the parametric entry, and the file commands New, Open,
// Save and Save As of the main window.
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>
#include <optional>

#include <QFile>

#include "document/qt/DocumentFile.h"
#include "platform/Dialogs.h"
#include "platform/SafeFile.h"
#include "platform/ErrorReport.h"
#include "platform/ProcessState.h"
#include "platform/TextListFile.h"
#include "workspace/CurveLists.h"
#include "workspace/DocumentState.h"
#include "workspace/ListHistory.h"
#include "workspace/MainWindow.h"
#include "workspace/Preferences.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

EquationFileState EquationFiles;

namespace {

const QString kDocumentFilter = QStringLiteral("Document Courbix (*.courbix)");
const QString kEquationFilter = QStringLiteral("Fichier Courbix les équations (*.CBX)");

bool HasSuffix(const QString& fileName, const char* suffix)
{
    return fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// A document by its extension or, whatever its name, by its first character:
// no equation file line can begin with a brace.
bool IsDocumentFile(const QString& fileName)
{
    if (HasSuffix(fileName, ".courbix"))
        return true;
    if (HasSuffix(fileName, ".cbx"))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(64).trimmed();
    return start.startsWith('{');
}

} // namespace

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
    const std::optional<int> syntaxError = TraceCurve(forms_, equationList->count() - 1);
    if (syntaxError)
        PointAtSyntaxError(*equationList, *syntaxError);
    // After the message, as it always was: a name nobody declared is offered
    // as a parameter beside the curves.
    OfferUndeclaredName(syntaxError ? QStringList{text} : QStringList{});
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
    OfferUndeclaredName(syntaxErrors.x || syntaxErrors.y ? QStringList{x, y} : QStringList{});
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
    savedDocument_.reset();
    currentFileName_.clear();
    // The parametric pairs stay in their lists and come back at the next redraw.
    ClearGraph(forms_.graph->Image);
    forms_.graph->Scene.curves.clear();
    forms_.graph->Scene.pairs.clear();
    forms_.graph->Scene.axes = DrawAxes(forms_.graph->Image);
    forms_.graph->update();
    UpdateTitle();
}

void MainWindow::openFile()
{
    if (!MayLeaveEquations())
        return;
    FileDialogRequest request;
    request.filters = {QStringLiteral("fichiers graphiques (*.CBX *.courbix)"), QStringLiteral("Tous les fichiers (*.*)")};
    request.fileName = openDialogFileName;
    const std::optional<QString> chosen = Dialogs().OpenFileName(request);
    if (!chosen)
        return;
    OpenEquationFile(*chosen);
}

void MainWindow::OpenEquationFile(const QString& fileName)
{
    if (IsDocumentFile(fileName)) {
        OpenDocumentFile(fileName);
        return;
    }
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
    savedDocument_.reset();
    currentFileName_ = fileName;
    AddRecentFile(fileName);
    UpdateTitle();
}

document::Document MainWindow::CurrentDocument()
{
    documentModel.Set(CaptureDocument(forms_, documentModel.Current()));
    return documentModel.Current();
}

bool MainWindow::OpenDocumentFile(const QString& fileName)
{
    const QString shownName = QFileInfo(fileName).fileName();
    const auto refuse = [&shownName](const QString& why) {
        Dialogs().Error(QStringLiteral("Le document « %1 » ne peut pas être ouvert : %2").arg(shownName, why));
        return false;
    };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(fileName);
    // Read no further than the largest document: a huge file is refused
    // without filling the memory.
    const QByteArray bytes = file.read(document::kLargestDocumentBytes + 1);
    if (bytes.size() > document::kLargestDocumentBytes)
        return refuse(QStringLiteral("il est bien trop grand pour être un document Courbix."));
    const document::ReadOutcome outcome = document::ReadDocument(bytes);
    if (!outcome.document)
        return refuse(outcome.error);
    if (const QString problem = ViewProblem(outcome.document->view); !problem.isEmpty())
        return refuse(problem);

    openDialogFileName = fileName;
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    {
        ListChange change(listHistory.get());
        documentModel.Set(*outcome.document);
        ApplyDocument(forms_, *outcome.document);
    }
    savedDocument_ = CurrentDocument();
    savedEquations_ = Items(*equationList);
    saveDialogFileName = fileName;
    savingAsDocument_ = true;
    // A later version's file may hold more than this version can write back:
    // Save asks for another name rather than lose it.
    EquationFiles.HasFileName = !outcome.newerVersion;
    currentFileName_ = fileName;
    AddRecentFile(fileName);
    UpdateTitle();
    // All of the work is in that file now: no copy of it is needed. (An
    // equation file holds the equations only: the pairs kept beside them
    // still need theirs.)
    emit WorkSaved();
    if (outcome.newerVersion)
        Dialogs().Warning(QStringLiteral("Le document « %1 » vient d'une version plus récente de Courbix : "
                                         "ce qu'elle seule connaît n'est pas montré, et « Enregistrer » vous "
                                         "demandera un autre nom pour ne pas l'écraser.")
                              .arg(shownName));
    return true;
}

void MainWindow::RestoreRecoveredDocument(const document::Document& recovered)
{
    {
        ListChange change(listHistory.get());
        documentModel.Set(recovered);
        ApplyDocument(forms_, recovered);
    }
    // Nothing of it is in a file: it counts as changed work until saved.
    savedDocument_ = document::Document{};
    savedEquations_.clear();
    if (savedDocument_ == CurrentDocument())
        savedDocument_.reset();
    currentFileName_.clear();
    UpdateTitle();
}

void MainWindow::WriteDocumentFile(const QString& fileName)
{
    const document::Document current = CurrentDocument();
    WriteFileSafely(fileName, document::WriteDocument(current));
    savedDocument_ = current;
    savedEquations_ = Items(*equationList);
    currentFileName_ = fileName;
    AddRecentFile(fileName);
    UpdateTitle();
    emit WorkSaved();
}

void MainWindow::saveFile()
{
    if (!EquationFiles.HasFileName)
        SaveAsCompleted();
    else if (savingAsDocument_)
        WriteDocumentFile(saveDialogFileName);
    else
        WriteEquations(saveDialogFileName);
}

void MainWindow::saveFileAs()
{
    SaveAsCompleted();
}

bool MainWindow::SaveAsCompleted()
{
    FileDialogRequest request;
    // The document keeps everything; the equation file, as it always was,
    // the y = f(x) equations only, its name written as typed.
    request.filters = {kDocumentFilter, kEquationFilter};
    request.defaultSuffixes = {QStringLiteral("courbix"), QString()};
    QString filter;
    request.chosenFilter = &filter;
    request.fileName = saveDialogFileName;
    request.confirmOverwrite = true;
    const std::optional<QString> chosen = Dialogs().SaveFileName(request);
    if (!chosen)
        return false;
    const bool asEquations =
        HasSuffix(*chosen, ".cbx") || (!HasSuffix(*chosen, ".courbix") && filter == kEquationFilter);
    if (asEquations && !MayKeepOnlyEquations())
        return false;
    saveDialogFileName = *chosen;
    if (asEquations)
        WriteEquations(*chosen);
    else
        WriteDocumentFile(*chosen);
    savingAsDocument_ = !asEquations;
    EquationFiles.HasFileName = true;
    return true;
}

bool MainWindow::MayKeepOnlyEquations()
{
    const document::Document current = CurrentDocument();
    const document::View standard;
    bool more = current.angleUnit != document::AngleUnit::Radians || !current.unknown.empty() ||
                current.view.xMin != standard.xMin || current.view.xMax != standard.xMax ||
                current.view.yMin != standard.yMin || current.view.yMax != standard.yMax;
    for (const document::Object& object : current.objects)
        more = more || object.kind != document::ObjectKind::Equation || object.colour.has_value() ||
               !object.visible || object.lineWidth != 1 || !object.unknown.empty();
    if (!more)
        return true;
    return Dialogs().Confirm(QStringLiteral("Seules les équations y = f(x) seront enregistrées dans ce fichier : "
                                            "les couples paramétriques, la fenêtre et l'unité d'angle ne le "
                                            "seront pas. Enregistrer quand même ?")) == DialogAnswer::Yes;
}

void MainWindow::WriteEquations(const QString& fileName)
{
    const QStringList equations = Items(*equationList);
    WriteTextList(fileName, equations);
    savedEquations_ = equations;
    savedDocument_.reset();
    currentFileName_ = fileName;
    AddRecentFile(fileName);
    UpdateTitle();
    emit WorkSaved();
}

bool MainWindow::EquationsChanged() const
{
    if (savedDocument_)
        return CaptureDocument(forms_, documentModel.Current()) != *savedDocument_;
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
