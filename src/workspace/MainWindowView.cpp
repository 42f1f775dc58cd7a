// The "Affichage" view commands of the main window. Each works out the view
// asked for and hands it to NavigateTo; the arithmetic is in ViewNavigation.
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "platform/FloatFaults.h"
#include "workspace/CenterOnDialog.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/ViewCommands.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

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

void TMainForm::Zoomavant1Click()
{
    long double fx = 0, fy = 0;
    if (ReadZoomFactors(forms_, fx, fy))
        NavigateTo(forms_, ZoomedAboutCentre(fx, fy));
}

void TMainForm::Zoomarrire1Click()
{
    long double fx = 0, fy = 0;
    if (ReadZoomFactors(forms_, fx, fy))
        NavigateTo(forms_, ZoomedAboutCentre(CheckedDivide(1.0L, fx), CheckedDivide(1.0L, fy)));
}

void TMainForm::Zoomprcedent1Click() { NavigateBack(forms_); }

void TMainForm::Zoomfentre1Click()
{
    if (forms_.graph != nullptr)
        forms_.graph->ArmRubberBand();
}

void TMainForm::Centrersur1Click()
{
    const GraphView view = CurrentGraphView();
    TCentrer dialog(this);
    const auto centre = dialog.Ask(view.XMin / 2 + view.XMax / 2, view.YMin / 2 + view.YMax / 2);
    if (centre)
        NavigateTo(forms_, CentreOn(view, centre->first, centre->second));
}

void TMainForm::ZoomTout1Click() { NavigateTo(forms_, FitAllCurves(forms_)); }

void TMainForm::Repreorthonorm1Click()
{
    const GraphImage* picture = GraphPicture(forms_);
    if (picture == nullptr || picture->Width() < 1 || picture->Height() < 2)
        return;
    NavigateTo(forms_, Orthonormal(CurrentGraphView(), picture->Width(), picture->Height()));
}

void TMainForm::Attributsdefentrage1Click()
{
    // Through the check box, so it stays in step with the panel; ticking it
    // shows the panel, and a panel already ticked is shown again in front.
    if (!CheckBox1->isChecked())
        CheckBox1->setChecked(true);
    else
        CheckBox1Click();
    if (forms_.Page_dimension != nullptr)
        forms_.Page_dimension->raise();
}

void TMainForm::ShowPointerCoordinates(const QString& text)
{
    constexpr int kOwnWidth = 61;
    Panel2->setText(text);
    const int needed = text.isEmpty() ? 0 : Panel2->fontMetrics().horizontalAdvance(text) + 12;
    Panel2->setFixedWidth(std::max(kOwnWidth, needed));
}

void TMainForm::UpdateZoomBackItem(bool available) { Zoomprcedent1->setEnabled(available); }
