// The "Affichage" view commands of the main window. Each works out the view
// asked for and hands it to NavigateTo; the arithmetic is in ViewNavigation.
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "platform/FloatFaults.h"
#include "workspace/CenterOnDialog.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/ViewCommands.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"
#include "workspace/TraceMode.h"

namespace {

// The image the view is shown on; nothing before the graph window exists.
const GraphImage* GraphPicture(const Forms& forms)
{
    return forms.graph != nullptr ? &forms.graph->Image : nullptr;
}

GraphView ZoomedAboutCentre(long double fx, long double fy)
{
    const GraphView view = CurrentGraphView();
    const long double x = view.XMin / 2 + view.XMax / 2;
    const long double y = view.YMin / 2 + view.YMax / 2;
    return ZoomAbout(view, x, y, fx, fy);
}

} // namespace

void MainWindow::zoomInAboutCentre()
{
    long double fx = 0, fy = 0;
    if (ReadZoomFactors(forms_, fx, fy))
        NavigateTo(forms_, ZoomedAboutCentre(fx, fy));
}

void MainWindow::zoomOutAboutCentre()
{
    long double fx = 0, fy = 0;
    if (ReadZoomFactors(forms_, fx, fy))
        NavigateTo(forms_, ZoomedAboutCentre(CheckedDivide(1.0L, fx), CheckedDivide(1.0L, fy)));
}

void MainWindow::zoomBack() { NavigateBack(forms_); }

void MainWindow::zoomToRectangle()
{
    if (forms_.graph != nullptr)
        forms_.graph->ArmRubberBand();
}

void MainWindow::centreOnPoint()
{
    const GraphView view = CurrentGraphView();
    CenterOnDialog dialog(this);
    const auto centre = dialog.Ask(view.XMin / 2 + view.XMax / 2, view.YMin / 2 + view.YMax / 2);
    if (centre)
        NavigateTo(forms_, CentreOn(view, centre->first, centre->second));
}

void MainWindow::zoomAll() { NavigateTo(forms_, FitAllCurves(forms_)); }

void MainWindow::makeOrthonormal()
{
    const GraphImage* picture = GraphPicture(forms_);
    if (picture == nullptr || picture->Width() < 1 || picture->Height() < 2)
        return;
    NavigateTo(forms_, Orthonormal(CurrentGraphView(), picture->Width(), picture->Height()));
}

void MainWindow::showSettingsPanel()
{
    // Through the check box, so it stays in step with the panel; ticking it
    // shows the panel, and a panel already ticked is shown again in front.
    if (!settingsPanelCheck->isChecked())
        settingsPanelCheck->setChecked(true);
    else
        onSettingsPanelCheckToggled();
    if (forms_.settingsPanel != nullptr)
        forms_.settingsPanel->raise();
}

void MainWindow::ShowPointerCoordinates(const QString& text)
{
    constexpr int kOwnWidth = 61;
    coordinatesLabel->setText(text);
    const int needed = text.isEmpty() ? 0 : coordinatesLabel->fontMetrics().horizontalAdvance(text) + 12;
    coordinatesLabel->setFixedWidth(std::max(kOwnWidth, needed));
}

void MainWindow::UpdateZoomBackItem(bool available) { zoomBackAction->setEnabled(available); }

void MainWindow::toggleTrace()
{
    if (forms_.graph != nullptr && forms_.graph->traceMode != nullptr) {
        forms_.graph->traceMode->Toggle();
        return;
    }
    // No graph to trace on: the check the click gave does not stay.
    traceAction->setChecked(false);
    traceButton->setChecked(false);
}
