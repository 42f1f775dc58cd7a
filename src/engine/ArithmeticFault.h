#pragma once
// The floating-point faults the old run-time trapped: overflow, division by
// zero and invalid operation. Hardware traps stay off; code that must fail where
// the old program failed checks its results and throws one of these, whose
// what() is the French text the top-level error report shows.
#include <stdexcept>

class ArithmeticFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kOverflowFaultMessage = "Débordement flottant";
inline constexpr const char* kZeroDivideFaultMessage = "Division flottante par zéro";
inline constexpr const char* kInvalidOperationFaultMessage = "Opération flottante incorrecte";

[[noreturn]] inline void ThrowOverflowFault() { throw ArithmeticFault(kOverflowFaultMessage); }
[[noreturn]] inline void ThrowZeroDivideFault() { throw ArithmeticFault(kZeroDivideFaultMessage); }
[[noreturn]] inline void ThrowInvalidOperationFault()
{
    throw ArithmeticFault(kInvalidOperationFaultMessage);
}
