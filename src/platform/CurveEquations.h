#pragma once
// The student's y = f(x) equations as the tools see them: a list to read and
// a way to add one, as if typed in the equation box and confirmed with Enter.
// The main window implements it; the tools never see its widgets.
#include <QString>
#include <QStringList>
#include <cstdint>

class CurveEquations {
public:
    virtual ~CurveEquations() = default;
    // In list order, as stored; the curves the student hid are left out.
    virtual QStringList EquationTexts() const = 0;
    // The colour the n-th of EquationTexts() is drawn in, 0xBBGGRR.
    virtual std::uint32_t EquationColour(int n) const = 0;
    // Takes `typed` as the equation box's text and confirms it.
    virtual void AddEquation(const QString& typed) = 0;
};
