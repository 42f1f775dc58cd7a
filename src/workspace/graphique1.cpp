#include "workspace/graphique1.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QResizeEvent>

#include "platform/ErrorReport.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"

Tgraph::Tgraph(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms)
{
    setWindowTitle(QStringLiteral("Graphique"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    Image.Resize(width(), height());
}

bool Tgraph::Minimised() const
{
    if (isMinimized())
        return true;
    // Inside the document area it is the frame around the window that minimises.
    const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
    return frame != nullptr && frame->isMinimized();
}

void Tgraph::FormResize()
{
    if (Minimised())
        return;
    if (Image.Width() != width() || Image.Height() != height())
        Image.Resize(width(), height());
    // A window squeezed to nothing has no scale to compute; it is redrawn when
    // it gets a size again.
    if (AxisDrawCount > 1 && width() > 0 && height() > 0)
        RedrawGraph(forms_);
    update();
}

void Tgraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Image.Image());
}

void Tgraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    guarded([this] { FormResize(); })();
}
