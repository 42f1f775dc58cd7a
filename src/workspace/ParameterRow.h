#pragma once
// One parameter in the "Objets" panel: its name and exact value in boxes,
// a slider between its bounds that moves by its step, and the button that
// animates it. The row reads what the student types and says what is wrong
// beside it; what it accepts leaves as a request, and the document's owner
// answers by changing the parameter and showing it again.
#include <QFrame>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "platform/Parameters.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

// How an animation runs a parameter between its bounds, by the clock: the
// value is where the time says, so a slow redraw skips values rather than
// falling behind. Qt-free.
class ParameterSweep {
public:
    enum class Mode { BackAndForth, Loop };
    // The time of one pass from the minimum to the maximum, in milliseconds.
    static constexpr std::int64_t kSlowPass = 8000;
    static constexpr std::int64_t kNormalPass = 4000;
    static constexpr std::int64_t kFastPass = 2000;

    // Starts from `value` at time `now`, going up.
    void Start(const ParameterSettings& parameter, Mode mode, std::int64_t pass, std::int64_t now);
    // The value at time `now` (not before the last call), on the step.
    long double ValueAt(std::int64_t now);

private:
    ParameterSettings parameter_;
    Mode mode_ = Mode::BackAndForth;
    std::int64_t pass_ = kNormalPass;
    std::int64_t last_ = 0;
    // Where the sweep is: 0 at the minimum, 1 at the maximum; from 1 to 2 on
    // the way back down in back-and-forth.
    long double phase_ = 0.0L;
};

class ParameterRow : public QFrame {
    Q_OBJECT
public:
    explicit ParameterRow(QWidget* parent = nullptr);

    // Shows the parameter; `taken`: the names of the others, for the name
    // box's checks. A box the student is typing in keeps its text, and the
    // slider being dragged is left where the pointer holds it.
    void Show(const ParameterSettings& parameter, const std::vector<std::string>& taken);
    const ParameterSettings& Shown() const { return shown_; }

    // The animation's clock, in milliseconds; tests put their own.
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
    bool Animating() const { return animating_; }
    void StopAnimation();

    QLineEdit* nameBox = nullptr;
    QLineEdit* valueBox = nullptr;
    QToolButton* playButton = nullptr;  // "▶", "❚❚" while the animation runs
    QToolButton* removeButton = nullptr;
    QLineEdit* minimumBox = nullptr;
    QSlider* valueSlider = nullptr;
    QLineEdit* maximumBox = nullptr;
    QLineEdit* stepBox = nullptr;
    QComboBox* modeBox = nullptr;   // "Aller-retour", "En boucle"
    QComboBox* speedBox = nullptr;  // "Lente", "Normale", "Rapide"
    QLabel* messageLabel = nullptr;  // what is wrong with what was typed

    // The slider's positions: one per step, at most this many.
    static constexpr int kMostSliderPositions = 10000;

signals:
    // A new name, bounds, step or typed value, already checked.
    void changeRequested(const ParameterSettings& changed);
    // The slider or the animation moved the value: the graph follows live.
    void valueMoved(long double value);
    // The animation moved it: not a step of undo, the student is watching.
    void valueAnimated(long double value);
    // A drag begins and ends: one step of undo between.
    void gestureStarted();
    void gestureFinished();
    void removeRequested();

private:
    void onNameCommitted();
    void onValueCommitted();
    void onRangeCommitted();
    void onSliderMoved(int position);
    void onPlayClicked();
    void onFrame();
    void StartSweep();

    void ShowProblem(const QString& message, QLineEdit* box);
    // The slider's positions for a parameter: 0 is the minimum, `last` the
    // maximum, one position per step between (the last step may fall short
    // of the maximum); spread: too many steps, the positions cover the range
    // evenly and the values land on the nearest step.
    struct SliderScale {
        int last = 1;
        bool exact = true;
        bool spread = false;
    };
    static SliderScale ScaleOf(const ParameterSettings& parameter);
    int PositionOf(long double value) const;
    long double ValueOf(int position) const;
    long double ReadBox(QLineEdit* box, bool& ok);

    ParameterSettings shown_;
    std::vector<std::string> taken_;
    ParameterSweep sweep_;
    QTimer frameTimer_;
    std::function<std::int64_t()> clock_;
    bool showing_ = false;
    bool animating_ = false;
};
