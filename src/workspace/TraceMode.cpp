#include "workspace/TraceMode.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "engine/ArithmeticFault.h"
#include "graph/RenderGraph.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/GraphImage.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"
#include "workspace/CurveLists.h"
#include "workspace/GraphWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/Tracing.h"
#include "workspace/ViewCommands.h"
#include "workspace/ViewNavigation.h"
#include "workspace/Viewport.h"

namespace {

using document::ObjectKind;

// Half the length of an arm of the cross, in pixels: larger than a mark's,
// so it stands out from the solver's crosses.
constexpr int kCrossHalfLength = 6;
// At the edge, the view moves by this share of its width, in whole columns.
constexpr long double kScrollShare = 0.1L;
// t is the start plus a whole number of steps: this many digits give it back
// without the binary noise of a step such as 0,1.
constexpr int kParameterDigits = 12;

const QString kNoCurve = QStringLiteral("Aucune courbe à suivre");
const QString kUndefined = QStringLiteral("non défini");

long double SampleT(const graph::ParameterRange& range, long k)
{
    return static_cast<long double>(k) * range.step + range.start;
}

// The last index the tracer samples a pair at: t goes on while the previous
// one was below the end, up to the most points a pair is drawn with.
long LastIndex(const graph::ParameterRange& range)
{
    if (!(range.step > 0.0L))
        return 0;
    const long most = std::max(range.maxPoints - 1, 0L);
    const long double span = (range.end - range.start) / range.step;
    if (!(span > 0.0L))
        return 0;
    long k = span >= static_cast<long double>(most) ? most : static_cast<long>(std::ceil(span));
    while (k > 0 && SampleT(range, k - 1) >= range.end)
        --k;
    while (k < most && SampleT(range, k) < range.end)
        ++k;
    return k;
}

// The column of x on the transform, on the picture or not; none when it has none.
std::optional<int> ColumnOf(const graph::ViewTransform& transform, long double x)
{
    const auto pixel = transform.TryWorldToPixel(x, transform.Bounds().yMin);
    if (!pixel)
        return std::nullopt;
    return pixel->column;
}

bool Usable(const graph::ViewTransform& transform)
{
    return transform.Width() >= 1 && transform.Height() >= 2 && transform.XRange() > 0.0L &&
           transform.YRange() > 0.0L;
}

} // namespace

TraceMode::TraceMode(Forms& forms, GraphWindow& graph)
    : QObject(&graph), forms_(forms), graph_(graph),
      followsAngleUnit_(forms.angleUnits, {&equationParser_, &xParser_, &yParser_})
{
    setObjectName(QStringLiteral("traceMode"));
    equationParser_.BindVariable("X", &boundX_);
    xParser_.BindVariable("T", &boundT_);
    yParser_.BindVariable("T", &boundT_);
    // The unit the curves are in now: the list only tells of later changes.
    for (TMathParser* other : forms.angleUnits.Parsers())
        if (other != &equationParser_ && other != &xParser_ && other != &yParser_) {
            for (TMathParser* own : {&equationParser_, &xParser_, &yParser_})
                own->Angles = other->Angles;
            break;
        }
    graph_.AddOverlay([this](QPainter& painter, const graph::ViewTransform& transform) { Paint(painter, transform); });
    // The view moved (zoom, drag, the settings panel): the same x, read
    // with the digits the new pixels resolve.
    connect(&graph_, &GraphWindow::ViewChanged, this, guarded([this] { Refresh(); }));
}

void TraceMode::SetActive(bool active)
{
    active_ = active;
    curve_.reset();
    sample_.reset();
    samples_.clear();
    samplesBasis_.reset();
    point_ = {};
    if (active_) {
        const graph::ViewTransform transform = graph_.Transform();
        x_ = Usable(transform) ? transform.ColumnToX(transform.Width() / 2)
                               : transform.Bounds().xMin / 2 + transform.Bounds().xMax / 2;
        t_ = PairRange().start;
        const std::vector<Curve> curves = Curves();
        if (!curves.empty())
            MoveTo(curves.front());
        Update();
        graph_.setFocus();
    } else {
        readout_.clear();
        ShowReadout();
        graph_.update();
    }
    SyncChecks();
}

void TraceMode::ShowReadout()
{
    if (MainWindow* main = forms_.mainWindow) {
        main->traceReadout = readout_;
        main->ShowStatusHint(QString());
    }
}

void TraceMode::SyncChecks()
{
    MainWindow* main = forms_.mainWindow;
    if (main == nullptr)
        return;
    if (main->traceAction != nullptr)
        main->traceAction->setChecked(active_);
    if (main->traceButton != nullptr)
        main->traceButton->setChecked(active_);
}

bool TraceMode::onKeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_T && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        Toggle();
        return true;
    }
    if (!active_)
        return false;
    if (key == Qt::Key_Escape) {
        SetActive(false);
        return true;
    }
    FindCurve();
    // With nothing to follow, the arrows move the view as they always do.
    if (!curve_) {
        Update();
        return false;
    }
    const bool pair = curve_->kind == ObjectKind::ParametricPair;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = key == Qt::Key_Left ? -1 : 1;
        if (pair)
            StepParameter(step);
        else
            StepColumn(step);
        return true;
    }
    case Qt::Key_Up:
        SwitchCurve(-1);
        return true;
    case Qt::Key_Down:
        SwitchCurve(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        GoTo();
        return true;
    default:
        return false;
    }
}

void TraceMode::onPointerMoved(const QPoint& position)
{
    if (!active_)
        return;
    FindCurve();
    if (!curve_)
        return;
    const graph::ViewTransform transform = graph_.Transform();
    if (!Usable(transform))
        return;
    if (curve_->kind == ObjectKind::Equation) {
        x_ = transform.ColumnToX(std::clamp(position.x(), 0, transform.Width() - 1));
    } else if (const std::optional<long> nearest = NearestSample(QPointF(position))) {
        sample_ = nearest;
        t_ = SampleT(PairRange(), *nearest);
    }
    Update();
}

std::vector<TraceMode::Curve> TraceMode::Curves() const
{
    std::vector<Curve> curves;
    const MainWindow* main = forms_.mainWindow;
    if (main == nullptr)
        return curves;
    // A curve the student hid is not drawn, so there is nothing to follow.
    for (int i = 0; i < main->equationList->count(); ++i)
        if (main->LookOf(ObjectKind::Equation, i).visible)
            curves.push_back({ObjectKind::Equation, i, {ItemText(*main->equationList, i)}});
    const int pairs = std::min(main->xList->count(), main->yList->count());
    for (int i = 0; i < pairs; ++i)
        if (main->LookOf(ObjectKind::ParametricPair, i).visible)
            curves.push_back(
                {ObjectKind::ParametricPair, i, {ItemText(*main->xList, i), ItemText(*main->yList, i)}});
    return curves;
}

TraceMode::Basis TraceMode::CurrentBasis() const
{
    Basis basis;
    basis.curves = Curves();
    if (curve_ && forms_.mainWindow != nullptr)
        basis.colour = forms_.mainWindow->LookOf(curve_->kind, curve_->index).colour;
    const graph::ViewTransform transform = graph_.Transform();
    basis.bounds = transform.Bounds();
    basis.width = transform.Width();
    basis.height = transform.Height();
    const graph::ParameterRange range = PairRange();
    basis.tStart = range.start;
    basis.tEnd = range.end;
    basis.tStep = range.step;
    basis.angles = equationParser_.Angles;
    basis.separator = DecimalSeparator();
    basis.parameters = forms_.angleUnits.Parameters();
    return basis;
}

void TraceMode::FindCurve()
{
    const std::vector<Curve> curves = Curves();
    if (curve_) {
        if (std::find(curves.begin(), curves.end(), *curve_) != curves.end())
            return;
        // Moved in its list (another one removed before it, or a drag in
        // "Objets"): the same texts of the same kind.
        for (const Curve& curve : curves)
            if (curve.kind == curve_->kind && curve.texts == curve_->texts) {
                curve_ = curve;
                return;
            }
    }
    if (curves.empty()) {
        curve_.reset();
        return;
    }
    MoveTo(curves.front());
}

void TraceMode::MoveTo(const Curve& next)
{
    const Point from = point_;
    const bool pairBefore = curve_ && curve_->kind == ObjectKind::ParametricPair;
    curve_ = next;
    if (next.kind == ObjectKind::Equation) {
        // The x the cross stood at, on the new curve.
        if (from.x)
            x_ = *from.x;
        return;
    }
    // On a pair: the sampled point nearest to where the cross stood; from a
    // point without a place, the same step of t, or else the sampled point
    // nearest to the middle of the graph.
    const graph::ParameterRange range = PairRange();
    const graph::ViewTransform transform = graph_.Transform();
    std::optional<long> chosen;
    if (from.x && from.y && Usable(transform)) {
        const graph::ViewBounds& b = transform.Bounds();
        const long double lastRow = transform.Height() - 1;
        chosen = NearestSample(QPointF(static_cast<double>((*from.x - b.xMin) * transform.Width() / transform.XRange()),
                                       static_cast<double>(lastRow - (*from.y - b.yMin) * lastRow / transform.YRange())));
    } else if (pairBefore && sample_) {
        chosen = std::min(*sample_, LastIndex(range));
    } else if (Usable(transform)) {
        chosen = NearestSample(QPointF(transform.Width() / 2.0, transform.Height() / 2.0));
    }
    sample_ = chosen.value_or(0);
    t_ = SampleT(range, *sample_);
}

std::optional<long double> TraceMode::ValueOf(TMathParser& parser, const QString& text)
{
    const std::string bytes = ToCp1252(text);
    if (parser.ParseString != bytes)
        parser.ParseString = bytes;
    // A fault (a logarithm of zero, an overflow) is a point without a value
    // for the readout, as a failed evaluation is.
    try {
        parser.Evaluate();
    } catch (const ArithmeticFault&) {
        return std::nullopt;
    }
    if (parser.Failed || !std::isfinite(parser.ResultValue))
        return std::nullopt;
    return parser.ResultValue;
}

TraceMode::Point TraceMode::PairAt(long double t)
{
    boundT_ = t;
    Point point;
    point.x = ValueOf(xParser_, curve_->texts.value(0));
    point.y = ValueOf(yParser_, curve_->texts.value(1));
    return point;
}

graph::ParameterRange TraceMode::PairRange()
{
    return graph::ParameterRange{Viewport.TStart, Viewport.TEnd, Viewport.TStep, kMaxParametricPoints};
}

void TraceMode::Update()
{
    point_ = {};
    if (!active_)
        return;
    const graph::ViewTransform transform = graph_.Transform();
    const char separator = DecimalSeparator();
    // As a mark's label: the digits that one pixel of the graph resolves.
    const long double xPixel = transform.Width() > 0 ? transform.XRange() / transform.Width() : 0.0L;
    const long double yPixel = transform.Height() > 1 ? transform.YRange() / (transform.Height() - 1) : 0.0L;
    const auto written = [separator](const std::optional<long double>& value, long double pixel) {
        return value ? FromUtf8(graph::ResolvedText(*value, pixel, 0.0L, separator)) : kUndefined;
    };
    if (!curve_) {
        readout_ = kNoCurve;
    } else if (curve_->kind == ObjectKind::Equation) {
        boundX_ = x_;
        point_.x = x_;
        point_.y = ValueOf(equationParser_, curve_->texts.value(0));
        readout_ = QStringLiteral("f%1 : x = %2 ; y = %3")
                       .arg(QString::number(curve_->index + 1), written(point_.x, xPixel), written(point_.y, yPixel));
    } else {
        point_ = PairAt(t_);
        readout_ = QStringLiteral("p%1 : t = %2 ; x = %3 ; y = %4")
                       .arg(QString::number(curve_->index + 1),
                            FromUtf8(FormatGeneral(t_, kParameterDigits, separator)), written(point_.x, xPixel),
                            written(point_.y, yPixel));
    }
    basis_ = CurrentBasis();
    colour_ = basis_.colour;
    ShowReadout();
    graph_.update();
}

void TraceMode::Refresh()
{
    refreshQueued_ = false;
    if (!active_)
        return;
    FindCurve();
    Update();
}

void TraceMode::QueueRefresh()
{
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { guarded([this] { Refresh(); })(); }, Qt::QueuedConnection);
}

void TraceMode::StepColumn(int step)
{
    graph::ViewTransform transform = graph_.Transform();
    if (!Usable(transform))
        return;
    const int width = transform.Width();
    const auto clamped = [width](int column) { return std::clamp(column, 0, width - 1); };
    const std::optional<int> shown = ColumnOf(transform, x_);
    if (!shown || *shown < 0 || *shown >= width) {
        // The view went away from the cross (a zoom, a drag): it comes back
        // at the edge nearest to it.
        x_ = transform.ColumnToX(clamped(shown.value_or(width / 2)));
        Update();
        return;
    }
    int column = *shown;
    if (column + step < 0 || column + step >= width) {
        // At the edge the view follows the cross, by whole columns, so the
        // cross still moves by one column of the new view.
        const int shift = std::max(1, static_cast<int>(std::lround(width * kScrollShare)));
        NavigateTo(forms_, PanByPixels(CurrentGraphView(), step > 0 ? -shift : shift, 0, width, transform.Height()));
        transform = graph_.Transform();
        if (!Usable(transform))
            return;
        column = ColumnOf(transform, x_).value_or(column);
    }
    x_ = transform.ColumnToX(clamped(column + step));
    Update();
}

void TraceMode::StepParameter(int step)
{
    const graph::ParameterRange range = PairRange();
    const long last = LastIndex(range);
    long k = 0;
    if (sample_) {
        k = *sample_ + step;
    } else if (range.step > 0.0L) {
        // Between two sampled points (after "Aller à t"): the next one that way.
        const long double position =
            std::clamp((t_ - range.start) / range.step, -1.0L, static_cast<long double>(last) + 1.0L);
        k = step > 0 ? static_cast<long>(std::floor(position)) + 1 : static_cast<long>(std::ceil(position)) - 1;
    }
    sample_ = std::clamp(k, 0L, last);
    t_ = SampleT(range, *sample_);
    Update();
}

void TraceMode::SwitchCurve(int step)
{
    const std::vector<Curve> curves = Curves();
    if (curves.empty())
        return;
    const auto here = std::find(curves.begin(), curves.end(), *curve_);
    const long count = static_cast<long>(curves.size());
    const long at = here != curves.end() ? here - curves.begin() : (step > 0 ? -1 : count);
    // Round and round, as on a calculator.
    MoveTo(curves[static_cast<std::size_t>(((at + step) % count + count) % count)]);
    Update();
}

void TraceMode::GoTo()
{
    const bool pair = curve_->kind == ObjectKind::ParametricPair;
    const QString question = pair ? QStringLiteral("Aller à t :") : QStringLiteral("Aller à x :");
    // Written as the other boxes of numbers write theirs; read as they read them.
    QString text = FromUtf8(FormatGeneral(pair ? t_ : x_, 8, DecimalSeparator()));
    long double value = 0.0L;
    for (;;) {
        const std::optional<QString> typed = Dialogs().AskText(QStringLiteral("Trace"), question, text);
        if (!typed)
            return;
        try {
            value = ReadWholeNumber(ToUtf8(*typed));
            break;
        } catch (const ConversionError& error) {
            // Asked again with the text to mend.
            ReportError(error);
            text = *typed;
        }
    }
    if (pair) {
        const graph::ParameterRange range = PairRange();
        t_ = value;
        sample_.reset();
        if (range.step > 0.0L) {
            const long double position = (value - range.start) / range.step;
            const long last = LastIndex(range);
            if (position >= 0.0L && position <= static_cast<long double>(last)) {
                const long k = std::lround(position);
                if (SampleT(range, k) == value)
                    sample_ = k;
            }
        }
        Update();
        return;
    }
    x_ = value;
    // An x out of sight: the view is centred on it, its scales kept.
    const graph::ViewTransform transform = graph_.Transform();
    if (Usable(transform)) {
        const std::optional<int> column = ColumnOf(transform, x_);
        if (!column || *column < 0 || *column >= transform.Width()) {
            const GraphView view = CurrentGraphView();
            NavigateTo(forms_, CentreOn(view, x_, view.YMin / 2 + view.YMax / 2));
        }
    }
    Update();
}

std::optional<long> TraceMode::NearestSample(const QPointF& target)
{
    if (!curve_ || curve_->kind != ObjectKind::ParametricPair)
        return std::nullopt;
    const graph::ParameterRange range = PairRange();
    const SamplesBasis basis{curve_->texts, range.start, range.end, range.step, xParser_.Angles,
                             forms_.angleUnits.Parameters()};
    if (samplesBasis_ != basis) {
        // Every point the tracer draws the pair with, worked out once.
        samples_.clear();
        const long last = LastIndex(range);
        for (long k = 0; k <= last; ++k) {
            const Point point = PairAt(SampleT(range, k));
            if (point.x && point.y)
                samples_.push_back({*point.x, *point.y, k});
        }
        samplesBasis_ = basis;
    }
    const graph::ViewTransform transform = graph_.Transform();
    if (!Usable(transform))
        return std::nullopt;
    const graph::ViewBounds& b = transform.Bounds();
    const long double columnsPerUnit = transform.Width() / transform.XRange();
    const long double lastRow = transform.Height() - 1;
    const long double rowsPerUnit = lastRow / transform.YRange();
    std::optional<long> nearest;
    long double nearestDistance = 0.0L;
    for (const Sample& sample : samples_) {
        const long double dc = (sample.x - b.xMin) * columnsPerUnit - target.x();
        const long double dr = lastRow - (sample.y - b.yMin) * rowsPerUnit - target.y();
        const long double distance = dc * dc + dr * dr;
        if (std::isfinite(distance) && (!nearest || distance < nearestDistance)) {
            nearest = sample.index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void TraceMode::Paint(QPainter& painter, const graph::ViewTransform& transform)
{
    if (!active_)
        return;
    // Anything the point depends on changed since it was worked out: again,
    // once this paint is over.
    if (!refreshQueued_ && CurrentBasis() != basis_)
        QueueRefresh();
    if (!curve_ || !Usable(transform))
        return;
    const QColor colour = QColor::fromRgb(BgrToRgb(colour_));
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int width = transform.Width();
    const int height = transform.Height();

    // Where the label goes from: the cross, or on a point without a value
    // the top of its column, marked by a dotted line.
    std::optional<QPoint> anchor;
    if (point_.x && point_.y) {
        if (const auto pixel = transform.TryWorldToPixel(*point_.x, *point_.y)) {
            anchor = QPoint(pixel->column, std::clamp(pixel->row, 0, height - 1));
            painter.setPen(QPen(colour, 1));
            painter.drawLine(pixel->column - kCrossHalfLength, pixel->row, pixel->column + kCrossHalfLength,
                             pixel->row);
            painter.drawLine(pixel->column, pixel->row - kCrossHalfLength, pixel->column,
                             pixel->row + kCrossHalfLength);
        }
    } else if (point_.x) {
        if (const std::optional<int> column = ColumnOf(transform, *point_.x)) {
            anchor = QPoint(*column, kCrossHalfLength);
            painter.setPen(QPen(colour, 1, Qt::DotLine));
            painter.drawLine(*column, 0, *column, height - 1);
        }
    }
    if (!anchor)
        anchor = QPoint(0, 0);

    // Below right of the cross, turned to the other side at the edges, and
    // wholly on the graph where it fits.
    const QFontMetrics metrics = painter.fontMetrics();
    const int boxWidth = metrics.horizontalAdvance(readout_) + 6;
    const int boxHeight = metrics.height() + 2;
    const int gap = kCrossHalfLength + 3;
    int left = anchor->x() + gap;
    if (left + boxWidth > width)
        left = anchor->x() - gap - boxWidth;
    int top = anchor->y() + gap;
    if (top + boxHeight > height)
        top = anchor->y() - gap - boxHeight;
    left = std::max(0, std::min(left, width - boxWidth));
    top = std::max(0, std::min(top, height - boxHeight));
    const QRect box(left, top, boxWidth, boxHeight);
    painter.fillRect(box, Qt::white);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, readout_);
}

QIcon TraceModeIcon()
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A rising curve, and the cross on it.
    QPainterPath curve;
    for (int i = 0; i <= 16; ++i) {
        const double x = 2.0 + i;
        const double y = 17.0 - 14.0 * (i / 16.0) * (i / 16.0);
        if (i == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    painter.setPen(QPen(QColor(0, 0, 255), 1.5));
    painter.drawPath(curve);
    const QPointF cross(12.0, 17.0 - 14.0 * (10.0 / 16.0) * (10.0 / 16.0));
    painter.setPen(QPen(QColor(255, 0, 0), 1.5));
    painter.drawLine(cross - QPointF(4, 0), cross + QPointF(4, 0));
    painter.drawLine(cross - QPointF(0, 4), cross + QPointF(0, 4));
    painter.end();
    return QIcon(picture);
}
