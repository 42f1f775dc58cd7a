/*
 * Shows one parameter as a row of text boxes, a slider and an animation, and turns the student's
 * actions into signals. Show copies the parameter into shown_, which the handlers compare with and
 * start from. Typed edits are checked, then sent out as a changed copy while shown_ waits for the
 * next Show; slider moves and animation frames update shown_ at once. The sweep turns elapsed time
 * into a value, and a timer restarted after each frame asks it for the next one. The flag showing_
 * is raised while the code itself moves the slider, so that this isn't taken for the student's
 * doing.
 */
#include "workspace/ParameterRow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"

namespace {

// Enough digits to show any value the student typed as typed.
constexpr int kShownDigits = 18;
// Between two frames of an animation, after the previous one is drawn.
constexpr int kFrameInterval = 15;

// Written with the same decimal separator ReadBox reads with, so a text put in a box can be read
// back from it.
QString ValueText(long double value)
{
    return QString::fromStdString(FormatGeneral(value, kShownDigits, DecimalSeparator()));
}

// Counts from the first call, so only the difference between two readings means anything.
std::int64_t SteadyMilliseconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

// --- ParameterSweep -----------------------------------------------------------

void ParameterSweep::Start(const ParameterSettings& parameter, Mode mode, std::int64_t pass, std::int64_t now)
{
    // The sweep works on its own copy: later changes to the row's settings reach it only through
    // another Start.
    parameter_ = parameter;
    mode_ = mode;
    // ValueAt divides by the pass, so it is kept at 1 ms or more.
    pass_ = std::max<std::int64_t>(pass, 1);
    last_ = now;
    const long double range = parameter.maximum - parameter.minimum;
    const long double fraction = (parameter.value - parameter.minimum) / range;
    // The phase is the value's place in the range: 2.5 between 0 and 10 gives 0.25. Equal bounds
    // divide by zero, and the result, not being finite, becomes 0.
    phase_ = std::isfinite(fraction) ? std::clamp(fraction, 0.0L, 1.0L) : 0.0L;
    // Started at the top, a loop starts again from the bottom; a back and
    // forth goes down.
    if (phase_ >= 1.0L)
        phase_ = mode_ == Mode::Loop ? 0.0L : 1.0L;
}

long double ParameterSweep::ValueAt(std::int64_t now)
{
    // A clock reading earlier than the last one counts as no time passed, and last_ never goes
    // back, so the phase can't run backwards.
    const std::int64_t elapsed = std::max<std::int64_t>(now - last_, 0);
    last_ = std::max(now, last_);
    // A loop repeats after one pass; a back and forth needs two, phase 0 to 1 going up and 1 to 2
    // coming down. With a pass of 4000 ms, phase 0.75 becomes 1.25 after 2000 ms, which is
    // fraction 0.75 again, now on the way down. fmod also absorbs a delay longer than a whole
    // period.
    const long double period = mode_ == Mode::Loop ? 1.0L : 2.0L;
    phase_ = std::fmod(phase_ + static_cast<long double>(elapsed) / static_cast<long double>(pass_), period);
    const long double fraction = phase_ <= 1.0L ? phase_ : 2.0L - phase_;
    const ParameterSettings& p = parameter_;
    // From the end nearer the fraction, so both bounds are reached exactly.
    const long double range = p.maximum - p.minimum;
    const long double raw = fraction <= 0.5L ? p.minimum + fraction * range : p.maximum - (1.0L - fraction) * range;
    return SnapToStep(raw, p.minimum, p.maximum, p.step);
}

// --- ParameterRow -------------------------------------------------------------

ParameterRow::SliderScale ParameterRow::ScaleOf(const ParameterSettings& p)
{
    // 10 / 0.1 is 99.999… in binary: a count of steps within a hair of a
    // whole number is that number, or the last step before the maximum
    // would be lost.
    const long double raw = (p.maximum - p.minimum) / p.step;
    SliderScale scale;
    // A zero step makes the division infinite or undefined, and a tiny one gives more steps than
    // the slider may have. Both cases spread a fixed number of positions over the range instead of
    // giving each step its own.
    if (!std::isfinite(raw) || raw > kMostSliderPositions) {
        scale.spread = true;
        scale.last = kMostSliderPositions;
        return scale;
    }
    const long double whole = std::nearbyint(raw);
    // The tolerance grows with the count, since the rounding error of the division does too.
    scale.exact = std::fabs(raw - whole) <= 1e-9L * std::max(1.0L, raw);
    // From 0 to 1 by 0.3, raw is 3.33: three whole steps, plus one position for the maximum, so
    // last is 4 and the positions stand for 0, 0.3, 0.6, 0.9 and 1.
    const long double steps = scale.exact ? whole : std::floor(raw);
    // The last position is the maximum itself, even between two steps.
    scale.last = std::max(1, static_cast<int>(steps) + (scale.exact ? 0 : 1));
    return scale;
}

ParameterRow::ParameterRow(QWidget* parent) : QFrame(parent), clock_(SteadyMilliseconds)
{
    setObjectName(QStringLiteral("parameterRow"));
    setFrameShape(QFrame::StyledPanel);

    // A width of 0 leaves the box free to grow.
    const auto box = [this](const char* name, const QString& tip, int width) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(tip);
        if (width > 0)
            edit->setMaximumWidth(width);
        return edit;
    };
    nameBox = box("nameBox", QStringLiteral("Nom du paramètre"), 70);
    valueBox = box("valueBox", QStringLiteral("Valeur du paramètre (exacte)"), 0);
    minimumBox = box("minimumBox", QStringLiteral("Minimum du curseur"), 60);
    maximumBox = box("maximumBox", QStringLiteral("Maximum du curseur"), 60);
    stepBox = box("stepBox", QStringLiteral("Pas du curseur"), 60);

    playButton = new QToolButton(this);
    playButton->setObjectName(QStringLiteral("playButton"));
    playButton->setText(QStringLiteral("▶"));
    playButton->setToolTip(QStringLiteral("Animer le paramètre"));
    removeButton = new QToolButton(this);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    removeButton->setText(QStringLiteral("✕"));
    removeButton->setToolTip(QStringLiteral("Supprimer le paramètre"));

    valueSlider = new QSlider(Qt::Horizontal, this);
    valueSlider->setObjectName(QStringLiteral("valueSlider"));
    valueSlider->setToolTip(QStringLiteral("Faire varier le paramètre"));
    valueSlider->setSingleStep(1);
    valueSlider->setPageStep(10);

    modeBox = new QComboBox(this);
    modeBox->setObjectName(QStringLiteral("modeBox"));
    // The order matters: StartSweep takes index 1 for the loop.
    modeBox->addItems({QStringLiteral("Aller-retour"), QStringLiteral("En boucle")});
    modeBox->setToolTip(QStringLiteral("Comment l'animation parcourt les valeurs"));
    speedBox = new QComboBox(this);
    speedBox->setObjectName(QStringLiteral("speedBox"));
    // Same order as the passes array in StartSweep, which is indexed by this choice.
    speedBox->addItems({QStringLiteral("Lente"), QStringLiteral("Normale"), QStringLiteral("Rapide")});
    speedBox->setCurrentIndex(1);
    speedBox->setToolTip(QStringLiteral("Vitesse de l'animation"));

    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    messageLabel->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    auto* first = new QHBoxLayout;
    first->addWidget(nameBox);
    first->addWidget(new QLabel(QStringLiteral("="), this));
    first->addWidget(valueBox, 1);
    first->addWidget(playButton);
    first->addWidget(removeButton);
    auto* second = new QHBoxLayout;
    second->addWidget(minimumBox);
    second->addWidget(valueSlider, 1);
    second->addWidget(maximumBox);
    auto* third = new QHBoxLayout;
    third->addWidget(new QLabel(QStringLiteral("pas"), this));
    third->addWidget(stepBox);
    third->addStretch(1);
    third->addWidget(modeBox);
    third->addWidget(speedBox);
    layout->addLayout(first, 0, 0);
    layout->addLayout(second, 1, 0);
    layout->addLayout(third, 2, 0);
    layout->addWidget(messageLabel, 3, 0);

    // Single shot, because onFrame starts the timer again itself once its work is done.
    frameTimer_.setSingleShot(true);
    frameTimer_.setInterval(kFrameInterval);
    connect(&frameTimer_, &QTimer::timeout, this, guarded([this] { onFrame(); }));
    // editingFinished comes on Return and on leaving the box, so the handlers must cope with a
    // text that changes nothing.
    connect(nameBox, &QLineEdit::editingFinished, this, guarded([this] { onNameCommitted(); }));
    connect(valueBox, &QLineEdit::editingFinished, this, guarded([this] { onValueCommitted(); }));
    for (QLineEdit* bound : {minimumBox, maximumBox, stepBox})
        connect(bound, &QLineEdit::editingFinished, this, guarded([this] { onRangeCommitted(); }));
    // valueChanged also fires when the code calls setValue or setRange; showing_ tells those calls
    // from the student's moves.
    connect(valueSlider, &QSlider::valueChanged, this, guarded([this](int position) { onSliderMoved(position); }));
    // The animation stops before the gesture begins, or its frames would pull the slider away from
    // the mouse.
    connect(valueSlider, &QSlider::sliderPressed, this, guarded([this] {
                StopAnimation();
                emit gestureStarted();
            }));
    connect(valueSlider, &QSlider::sliderReleased, this, guarded([this] { emit gestureFinished(); }));
    connect(playButton, &QToolButton::clicked, this, guarded([this] { onPlayClicked(); }));
    // Another way or speed takes effect at once.
    for (QComboBox* choice : {modeBox, speedBox})
        connect(choice, &QComboBox::currentIndexChanged, this, guarded([this](int) {
                    if (animating_)
                        StartSweep();
                }));
    connect(removeButton, &QToolButton::clicked, this, guarded([this] {
                StopAnimation();
                emit removeRequested();
            }));
}

// Brings the boxes and the slider into line with the parameter without emitting a change request.
// Names in taken are kept for the next check of a typed name.
void ParameterRow::Show(const ParameterSettings& parameter, const std::vector<std::string>& taken)
{
    const QScopedValueRollback<bool> showing(showing_, true);
    // Compared before shown_ is overwritten. A new value alone doesn't restart a running sweep,
    // which goes on from its own phase.
    const bool rangeChanged = parameter.minimum != shown_.minimum || parameter.maximum != shown_.maximum ||
                              parameter.step != shown_.step;
    // Must come before StartSweep and PositionOf, which both read shown_.
    shown_ = parameter;
    taken_ = taken;
    // New bounds or step while it runs: the animation goes on between them,
    // from where the value is.
    if (animating_ && rangeChanged)
        StartSweep();
    const auto write = [](QLineEdit* box, const QString& text) {
        // The box being typed in keeps what the student is typing.
        if (!box->hasFocus() && box->text() != text)
            box->setText(text);
    };
    write(nameBox, QString::fromStdString(parameter.name));
    write(valueBox, ValueText(parameter.value));
    write(minimumBox, ValueText(parameter.minimum));
    write(maximumBox, ValueText(parameter.maximum));
    write(stepBox, ValueText(parameter.step));

    const int last = ScaleOf(parameter).last;
    if (rangeChanged || valueSlider->maximum() != last)
        valueSlider->setRange(0, last);
    // A slider held by the mouse keeps its position until a later Show.
    if (!valueSlider->isSliderDown() && valueSlider->value() != PositionOf(parameter.value))
        valueSlider->setValue(PositionOf(parameter.value));
    valueSlider->setToolTip(QStringLiteral("De %1 à %2 par pas de %3")
                                .arg(ValueText(parameter.minimum), ValueText(parameter.maximum), ValueText(parameter.step)));
}

// The slider position for a value, the counterpart of ValueOf. When the maximum falls between two
// steps, the last position is kept for it alone: from 0 to 1 by 0.35, last is 3, and 0.95 / 0.35 =
// 2.71 rounds to 3 but is held at 2.
int ParameterRow::PositionOf(long double value) const
{
    const ParameterSettings& p = shown_;
    const SliderScale scale = ScaleOf(p);
    const int last = scale.last;
    // Tested first, so equal bounds give the last position before the division by their
    // difference.
    if (value >= p.maximum)
        return last;
    const long double fraction = (value - p.minimum) / (p.maximum - p.minimum);
    if (!std::isfinite(fraction) || fraction <= 0.0L)
        return 0;
    // One position per step when they fit; else spread over the positions.
    const long double position = scale.spread ? std::nearbyint(fraction * last)
                                               : std::min(std::nearbyint((value - p.minimum) / p.step),
                                                          static_cast<long double>(last - (scale.exact ? 0 : 1)));
    return static_cast<int>(std::clamp(position, 0.0L, static_cast<long double>(last)));
}

long double ParameterRow::ValueOf(int position) const
{
    const ParameterSettings& p = shown_;
    const SliderScale scale = ScaleOf(p);
    const int last = scale.last;
    // Both ends return the bound itself rather than a computed value, so no rounding can miss it.
    if (position >= last)
        return p.maximum;
    if (position <= 0)
        return p.minimum;
    // From -5 to 5 by 0.5, position 3 gives -5 + 3 * 0.5 = -3.5. A spread scale takes the position
    // as a share of the range instead.
    const long double raw = !scale.spread ? p.minimum + position * p.step
                                          : p.minimum + (p.maximum - p.minimum) * position / last;
    return SnapToStep(raw, p.minimum, p.maximum, p.step);
}

// Reads a number from a box. On failure ok is false, the message is already shown and the box has
// the focus, so callers just return and must not use the result.
long double ParameterRow::ReadBox(QLineEdit* box, bool& ok)
{
    try {
        const long double value = ReadLocaleFloat(box->text().trimmed().toStdString(), DecimalSeparator());
        ok = std::isfinite(value);
        if (!ok)
            ShowProblem(QStringLiteral("« %1 » est trop grand pour être calculé.").arg(box->text()), box);
        return value;
    } catch (const ConversionError&) {
        ok = false;
        ShowProblem(QStringLiteral("« %1 » n'est pas un nombre.").arg(box->text()), box);
        return 0.0L;
    }
}

// An empty message hides the label, and a null box leaves the focus alone. The focus given to a
// faulty box also keeps Show from replacing the text to be corrected.
void ParameterRow::ShowProblem(const QString& message, QLineEdit* box)
{
    messageLabel->setText(message);
    messageLabel->setVisible(!message.isEmpty());
    if (box != nullptr) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
}

void ParameterRow::onNameCommitted()
{
    if (showing_)
        return;
    const std::string typed = nameBox->text().trimmed().toStdString();
    // Going back to the current name clears the message left by an earlier refusal.
    if (typed == shown_.name) {
        ShowProblem(QString(), nullptr);
        return;
    }
    if (const std::string problem = ParameterNameProblem(typed, taken_); !problem.empty()) {
        ShowProblem(QString::fromStdString(problem), nameBox);
        return;
    }
    ShowProblem(QString(), nullptr);
    // Only a copy is changed: shown_ keeps the old name until Show brings the new one.
    ParameterSettings changed = shown_;
    changed.name = typed;
    emit changeRequested(changed);
}

void ParameterRow::onValueCommitted()
{
    if (showing_)
        return;
    bool ok = false;
    const long double value = ReadBox(valueBox, ok);
    if (!ok)
        return;
    ShowProblem(QString(), nullptr);
    if (value == shown_.value)
        return;
    // A value past a bound takes the bound with it: the student asked for
    // that very value, and the slider still reaches it.
    ParameterSettings changed = shown_;
    // With bounds 0 and 10, typing 15 asks for value 15 and maximum 15 in one request. The widened
    // range is then checked like a typed one.
    changed.value = value;
    changed.minimum = std::min(changed.minimum, value);
    changed.maximum = std::max(changed.maximum, value);
    if (const std::string problem = ParameterRangeProblem(changed.minimum, changed.maximum, changed.step);
        !problem.empty()) {
        ShowProblem(QString::fromStdString(problem), valueBox);
        return;
    }
    emit changeRequested(changed);
}

void ParameterRow::onRangeCommitted()
{
    if (showing_)
        return;
    bool ok = false;
    ParameterSettings changed = shown_;
    // All three boxes are read, whichever was left, and the first unreadable one ends the attempt.
    // What was read so far sits in the local copy and is dropped.
    for (auto [box, member] : {std::pair{minimumBox, &ParameterSettings::minimum},
                               std::pair{maximumBox, &ParameterSettings::maximum},
                               std::pair{stepBox, &ParameterSettings::step}}) {
        changed.*member = ReadBox(box, ok);
        if (!ok)
            return;
    }
    if (changed.minimum == shown_.minimum && changed.maximum == shown_.maximum && changed.step == shown_.step) {
        ShowProblem(QString(), nullptr);
        return;
    }
    // Checked before the clamp below, since std::clamp needs its lower bound not to exceed the
    // upper one.
    if (const std::string problem = ParameterRangeProblem(changed.minimum, changed.maximum, changed.step);
        !problem.empty()) {
        // The message goes to the first box that differs from what was shown, in the order
        // minimum, maximum, step.
        QLineEdit* box = changed.minimum != shown_.minimum   ? minimumBox
                         : changed.maximum != shown_.maximum ? maximumBox
                                                             : stepBox;
        ShowProblem(QString::fromStdString(problem), box);
        return;
    }
    ShowProblem(QString(), nullptr);
    // The value stays inside the new bounds.
    changed.value = std::clamp(changed.value, changed.minimum, changed.maximum);
    emit changeRequested(changed);
}

void ParameterRow::onSliderMoved(int position)
{
    if (showing_)
        return;
    const long double value = ValueOf(position);
    if (value == shown_.value)
        return;
    // Updated without waiting for Show, so the next move of the same drag is compared with the
    // latest value.
    shown_.value = value;
    if (!valueBox->hasFocus())
        valueBox->setText(ValueText(value));
    emit valueMoved(value);
}

// Starts the sweep from the value now shown, with the way and speed chosen in the lists. Start
// puts the phase in the rising half, so a back and forth restarted on its way down climbs again
// first, unless it is at the maximum.
void ParameterRow::StartSweep()
{
    const std::int64_t passes[] = {ParameterSweep::kSlowPass, ParameterSweep::kNormalPass, ParameterSweep::kFastPass};
    // The clamp keeps the index inside the array even when the list has no current item, where
    // currentIndex is -1.
    sweep_.Start(shown_, modeBox->currentIndex() == 1 ? ParameterSweep::Mode::Loop : ParameterSweep::Mode::BackAndForth,
                 passes[std::clamp(speedBox->currentIndex(), 0, 2)], clock_());
}

void ParameterRow::onPlayClicked()
{
    if (animating_) {
        StopAnimation();
        return;
    }
    // The sweep takes its starting time here, so the first frame advances by the time since the
    // click.
    StartSweep();
    animating_ = true;
    playButton->setText(QStringLiteral("❚❚"));
    playButton->setToolTip(QStringLiteral("Arrêter l'animation"));
    frameTimer_.start();
}

// Does nothing when no animation runs, so the slider and the delete button can call it without
// asking first.
void ParameterRow::StopAnimation()
{
    if (!animating_)
        return;
    animating_ = false;
    frameTimer_.stop();
    playButton->setText(QStringLiteral("▶"));
    playButton->setToolTip(QStringLiteral("Animer le paramètre"));
}

void ParameterRow::onFrame()
{
    if (!animating_)
        return;
    const long double value = sweep_.ValueAt(clock_());
    // With a coarse step, many frames in a row fall on the same value. They emit nothing and
    // redraw nothing, but the timer below still goes on.
    if (value != shown_.value) {
        shown_.value = value;
        if (!valueBox->hasFocus())
            valueBox->setText(ValueText(value));
        {
            // Without this, setValue would reach onSliderMoved, which would emit valueMoved and
            // could replace the value by the one its slider position stands for.
            const QScopedValueRollback<bool> showing(showing_, true);
            valueSlider->setValue(PositionOf(value));
        }
        // The graph is drawn before this returns: the next frame is timed
        // from here, so frames never queue up behind a slow drawing.
        emit valueAnimated(value);
    }
    // Asked again because code answering valueAnimated may have stopped the animation, and
    // starting the timer then would wake it for nothing.
    if (animating_)
        frameTimer_.start();
}
