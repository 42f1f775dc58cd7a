#pragma once
// The LR tables of the expression grammar: what to do in each parser state for
// each token, and where a reduced symbol lands. Rule numbers:
//   1  Expression := Expression + Term        9   SignedOperand := - Operand
//   2  Expression := Expression - Term        10  SignedOperand := Operand
//   3  Expression := Term                     12  Operand := Atom
//   4  Term := Term * Factor                  14  Atom := ( Expression )
//   5  Term := Term / Factor                  15  Atom := Number
//   6  Term := Factor                         16  Atom := FunctionName ( Expression )
//   7  Factor := SignedOperand ^ Factor       100 Factor := Factor MOD Factor
//   8  Factor := SignedOperand
#include <cstdint>

#include "engine/Tokens.h"

namespace engine {

enum class ActionKind : std::uint8_t {
    Shift,            // Target: the new state
    Reduce,           // Target: the rule
    Accept,
    SyntaxError,      // Target: the error number
    StopOnErrorMark,  // '!' where an operand belongs: a calculation error, evaluation ends
};

struct Action {
    ActionKind Kind;
    std::uint8_t Target;
};

Action LookUpAction(std::uint8_t state, Token token);

// The state reached after reducing `rule` with `uncovered` on top of the stack.
std::uint8_t GotoState(std::uint8_t rule, std::uint8_t uncovered);

}  // namespace engine
