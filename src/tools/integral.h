#pragma once
// Tintegrateur: the definite integral of an expression of x by trapezoids.
#include <QDialog>

#include <cstdint>

#include "engine/Parser.h"
#include "tools/Sampler.h"
#include "platform/Forms.h"

// The strip counts of the three width bands. A width of exactly 20 or exactly
// 300 belongs to the band above it, so a non-zero width always has a step.
inline constexpr long double kNarrowBandFactor = 1.0L / 12000.0L;
inline constexpr long double kMiddleBandFactor = 1.0L / 30000.0L;
inline constexpr long double kWideBandFactor = 1.0L / 80000.0L;
inline constexpr long double kMiddleBandFrom = 20.0L;
inline constexpr long double kWideBandFrom = 300.0L;

// No interval needs more than about 80000 strips; this only stops a sum whose
// x moves by less than its step because the points are enormous.
inline constexpr std::int64_t kMaxIntegralStrips = 10'000'000;

// The width of one strip for the interval between low and high, whichever
// way round they are: the width times the factor of its band.
long double StripWidth(long double low, long double high);

enum class IntegralEnd {
    Done,
    Failed,      // an evaluation failed; no sum
    XStuck,      // adding the step no longer moves x: the points are too large
    StripLimit,  // more strips than any interval should need
};

struct IntegralResult {
    IntegralEnd end = IntegralEnd::Done;
    long double sum = 0.0L;
    long double step = 0.0L;
    std::int64_t strips = 0;
};

// The trapezoid sum from low to high: x starts at low and grows by the strip
// width until it is no longer below high, so the last strip may end beyond
// high by less than one step. With high below low the sum runs from high to
// low and changes sign, as the integral from b to a is minus that from a to b.
IntegralResult TrapezoidSum(long double low, long double high, const Sampler& f,
                            std::int64_t maxStrips = kMaxIntegralStrips);

// The values the window's parser and boxes share, for the life of the program.
struct TIntegralState {
    long double IntegralLow = 0.0L;
    long double IntegralHigh = 0.0L;
    long double IntegralStep = 0.0L;
    long double IntegralSum = 0.0L;
    long double IntegralX = 0.0L;
};
extern TIntegralState IntegralState;
void ResetIntegralState();

class QLabel;
class QLineEdit;
class QPushButton;

class Tintegrateur : public QDialog {
    Q_OBJECT
public:
    explicit Tintegrateur(Forms& forms, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Equation = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* PointBas = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* PointHaut = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Resultat = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* Button1 = nullptr;
    TMathParser calculateur2;

    void PointBasChange();
    void PointHautChange();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void calculateur2_var(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void calculateur2_error(TMathParser& Sender, int ParseError);

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
};
