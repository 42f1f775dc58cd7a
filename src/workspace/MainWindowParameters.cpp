// The parameters: names every expression reads, each moved by its slider in
// the "Objets" panel. Their values live in the window registry, where every
// parser of the program is bound to them; the document reads them from there
// like the curves from their lists, so files, recovery and undo keep them.
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/Parameters.h"
#include "workspace/CurveLists.h"
#include "workspace/DocumentState.h"
#include "workspace/GraphWindow.h"
#include "workspace/ListHistory.h"
#include "workspace/MainWindow.h"
#include "workspace/ObjectsPanel.h"
#include "workspace/ParameterRow.h"
#include "workspace/Tracing.h"

namespace {

std::vector<std::string> NamesOf(const std::vector<ParameterSettings>& parameters)
{
    std::vector<std::string> names;
    for (const ParameterSettings& parameter : parameters)
        names.push_back(parameter.name);
    return names;
}

// A, B, C… then A1, B1…: the first name nobody uses and the expressions
// would read as a parameter.
std::string FreeName(const std::vector<std::string>& taken)
{
    for (int round = 0;; ++round) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            std::string name(1, letter);
            if (round > 0)
                name += std::to_string(round);
            if (ParameterNameProblem(name, taken).empty() && name != "E")
                return name;
        }
    }
}

// Does `text` read the parameter `name`?
bool Reads(const QString& text, const std::string& name)
{
    for (const std::string& word : WordsOf(text.toStdString()))
        if (SameParameterName(word, name))
            return true;
    return false;
}

} // namespace

void MainWindow::FollowParameters()
{
    // The marks and integral areas were found on the curves as they were:
    // the open solver finds its own again, the others go.
    if (forms_.graph != nullptr) {
        forms_.graph->Scene.marks.clear();
        forms_.graph->Scene.areas.clear();
    }
    forms_.angleUnits.TellParameterReaders();
    RedrawGraph(forms_);
}

void MainWindow::newParameter()
{
    std::vector<ParameterSettings> parameters = forms_.angleUnits.Parameters();
    ParameterSettings added;
    added.name = FreeName(NamesOf(parameters));
    parameters.push_back(added);
    {
        ListChange change(listHistory.get());
        forms_.angleUnits.SetParameters(parameters);
        FollowParameters();
    }
    if (!objectsDock->isVisible())
        objectsDock->show();
    // Its name box takes the keys, selected, to be renamed at once.
    if (!objectsPanel->parameterRows.empty()) {
        ParameterRow* row = objectsPanel->parameterRows.back();
        row->nameBox->setFocus(Qt::OtherFocusReason);
        row->nameBox->selectAll();
    }
}

void MainWindow::onParameterChange(int index, const ParameterSettings& changed)
{
    std::vector<ParameterSettings> parameters = forms_.angleUnits.Parameters();
    if (index < 0 || index >= static_cast<int>(parameters.size()))
        return;
    ParameterSettings& parameter = parameters[static_cast<std::size_t>(index)];
    const std::string former = parameter.name;
    parameter = changed;
    {
        ListChange change(listHistory.get());
        if (!SameParameterName(former, changed.name)) {
            // The curves that read the former name read the new one: a
            // rename is a rename everywhere, not a curve left without its
            // parameter.
            const auto rename = [&](QComboBox& list) {
                QStringList items = Items(list);
                bool renamed = false;
                for (QString& item : items) {
                    if (!Reads(item, former))
                        continue;
                    item = QString::fromStdString(RenameWord(item.toStdString(), former, changed.name));
                    renamed = true;
                }
                if (renamed)
                    SetItems(list, items);
            };
            rename(*equationList);
            rename(*xList);
            rename(*yList);
        }
        forms_.angleUnits.SetParameters(parameters);
        FollowParameters();
    }
    onCurveListChanged();
}

void MainWindow::onParameterValueMoved(int index, long double value)
{
    if (index < 0 || index >= static_cast<int>(forms_.angleUnits.Parameters().size()))
        return;
    // Outside a drag (a key on the slider) each move is a step of its own.
    ListChange change(parameterGesture_ ? nullptr : listHistory.get());
    forms_.angleUnits.SetParameterValue(static_cast<std::size_t>(index), value);
    FollowParameters();
}

void MainWindow::onParameterValueAnimated(int index, long double value)
{
    if (index < 0 || index >= static_cast<int>(forms_.angleUnits.Parameters().size()))
        return;
    forms_.angleUnits.SetParameterValue(static_cast<std::size_t>(index), value);
    FollowParameters();
}

void MainWindow::onParameterGestureStarted()
{
    if (!parameterGesture_)
        parameterGesture_ = std::make_unique<ListChange>(listHistory.get());
}

void MainWindow::onParameterGestureFinished() { parameterGesture_.reset(); }

void MainWindow::onParameterRemove(int index)
{
    std::vector<ParameterSettings> parameters = forms_.angleUnits.Parameters();
    if (index < 0 || index >= static_cast<int>(parameters.size()))
        return;
    const std::string name = parameters[static_cast<std::size_t>(index)].name;
    QStringList equations = Items(*equationList);
    QStringList xs = Items(*xList);
    QStringList ys = Items(*yList);
    int readers = 0;
    for (const QString& equation : equations)
        readers += Reads(equation, name) ? 1 : 0;
    for (qsizetype i = 0; i < xs.size(); ++i)
        readers += Reads(xs[i], name) || Reads(ys.value(i), name) ? 1 : 0;
    // Curves left without their parameter could no longer be drawn: they go
    // with it when the student agrees, and undo brings all of them back.
    if (readers > 0) {
        const QString shownName = QString::fromStdString(name);
        const QString question =
            readers == 1
                ? QStringLiteral("Une courbe utilise le paramètre %1 : elle sera supprimée avec lui. Continuer ?")
                      .arg(shownName)
                : QStringLiteral("%1 courbes utilisent le paramètre %2 : elles seront supprimées avec lui. Continuer ?")
                      .arg(readers)
                      .arg(shownName);
        if (Dialogs().Confirm(question) != DialogAnswer::Yes)
            return;
    }
    parameters.erase(parameters.begin() + index);
    {
        ListChange change(listHistory.get());
        equations.erase(std::remove_if(equations.begin(), equations.end(),
                                       [&name](const QString& equation) { return Reads(equation, name); }),
                        equations.end());
        for (qsizetype i = xs.size() - 1; i >= 0; --i) {
            if (Reads(xs[i], name) || Reads(ys.value(i), name)) {
                xs.removeAt(i);
                if (i < ys.size())
                    ys.removeAt(i);
            }
        }
        SetItems(*equationList, equations);
        SetItems(*xList, xs);
        SetItems(*yList, ys);
        forms_.angleUnits.SetParameters(parameters);
        FollowParameters();
    }
    onCurveListChanged();
}

void MainWindow::OfferUndeclaredName(const QStringList& texts)
{
    const std::vector<std::string> known = NamesOf(forms_.angleUnits.Parameters());
    for (const QString& text : texts) {
        if (const std::optional<std::string> name = FirstUndeclaredName(text.toStdString(), known)) {
            offeredCurve_ = texts;
            objectsPanel->OfferParameter(QString::fromStdString(*name));
            if (!objectsDock->isVisible())
                objectsDock->show();
            return;
        }
    }
    offeredCurve_.clear();
    objectsPanel->WithdrawOffer();
}

void MainWindow::onParameterOfferAccepted(const QString& name)
{
    std::vector<ParameterSettings> parameters = forms_.angleUnits.Parameters();
    if (!ParameterNameProblem(name.toStdString(), NamesOf(parameters)).empty())
        return;
    ParameterSettings added;
    added.name = name.toStdString();
    parameters.push_back(added);
    const QStringList curve = offeredCurve_;
    offeredCurve_.clear();
    {
        ListChange change(listHistory.get());
        forms_.angleUnits.SetParameters(parameters);
        FollowParameters();
        // Entered again as it was typed, through the bar it came from: the
        // checks and messages are the bar's own.
        if (curve.size() == 1) {
            equationList->setEditText(curve[0]);
            char key = 13;
            onEquationListKeyPress(key);
        } else if (curve.size() == 2) {
            SetBoxText(*xList, curve[0]);
            SetBoxText(*yList, curve[1]);
            addTypedPair();
        }
    }
    onCurveListChanged();
}
