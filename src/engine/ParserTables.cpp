/*
 * Drives the shift-reduce loop: one lookup picks the step from the state on top of the stack and
 * the next token, the other picks the state to push once a rule has popped its entries. Neither
 * keeps any data between calls. Precedence and associativity lie in which states shift an operator
 * before reducing. Every state one lookup hands out needs a case in the first, so the two must
 * change together.
 */
#include "engine/ParserTables.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr Action Shift(std::uint8_t state) { return {ActionKind::Shift, state}; }
constexpr Action Reduce(std::uint8_t rule) { return {ActionKind::Reduce, rule}; }
constexpr Action Error(std::uint8_t number) { return {ActionKind::SyntaxError, number}; }

// The states in which an operand must come next.
bool IsOperandState(std::uint8_t state)
{
    switch (state) {
    case 0: case 9: case 12: case 13: case 14: case 15: case 16: case 20: case 40:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void TableHole(const char* what)
{
    // Unreachable with well-formed tables; a loud failure beats a wrong value.
    throw std::logic_error(what);
}

}  // namespace

Action LookUpAction(std::uint8_t state, Token token)
{
    if (IsOperandState(state)) {
        switch (token) {
        case Token::Number: return Shift(10);
        case Token::FunctionName: return Shift(11);
        case Token::Minus: return Shift(5);
        case Token::OpenParen: return Shift(9);
        case Token::ErrorMark: return {ActionKind::StopOnErrorMark, 0};
        default: return Error(3);
        }
    }
    switch (state) {
    case 1:
        switch (token) {
        case Token::EndOfText: return {ActionKind::Accept, 0};
        case Token::Plus: return Shift(12);
        case Token::Minus: return Shift(13);
        default: return Error(4);
        }
    // In 1+2*3 state 21 shifts the '*', so 6 is ready before rule 1 adds the 1. Any other token
    // reduces, even a misplaced one, which the state reached next refuses.
    case 2:
    case 21:
    case 22:
        if (token == Token::Times) return Shift(14);
        if (token == Token::Divide) return Shift(15);
        return Reduce(state == 2 ? 3 : state == 21 ? 1 : 2);
    case 3: return token == Token::ModOperator ? Shift(40) : Reduce(6);
    // Shifting before reducing groups powers from the right: 2^3^2 is 2^9 = 512. A leading minus
    // is already applied by state 17, so -2^2 gives 4.
    case 4: return token == Token::Power ? Shift(16) : Reduce(8);
    // After a leading minus, a second minus or '!' is syntax error 3.
    case 5:
        switch (token) {
        case Token::Number: return Shift(10);
        case Token::FunctionName: return Shift(11);
        case Token::OpenParen: return Shift(9);
        default: return Error(3);
        }
    case 6: return Reduce(10);
    case 8: return Reduce(12);
    case 10: return Reduce(15);
    case 11: return token == Token::OpenParen ? Shift(20) : Error(5);
    case 17: return Reduce(9);
    case 19:
    case 28:
        switch (token) {
        case Token::Plus: return Shift(12);
        case Token::Minus: return Shift(13);
        case Token::CloseParen: return Shift(state == 19 ? 27 : 29);
        default: return Error(6);
        }
    case 23: return Reduce(4);
    case 24: return Reduce(5);
    case 25: return Reduce(7);
    case 27: return Reduce(14);
    case 29: return Reduce(16);
    // Reducing at once groups from the left: 9 MOD 5 MOD 3 is 4 MOD 3 = 1.
    case 80: return Reduce(100);
    default: TableHole("parser state without actions");
    }
}

std::uint8_t GotoState(std::uint8_t rule, std::uint8_t uncovered)
{
    switch (rule) {
    // Separate states keep the end of the text acceptable only outside parentheses.
    case 1: case 2: case 3:  // Expression
        if (uncovered == 0) return 1;
        if (uncovered == 9) return 19;
        if (uncovered == 20) return 28;
        break;
    case 4: case 5: case 6:  // Term
        if (uncovered == 0 || uncovered == 9 || uncovered == 20) return 2;
        if (uncovered == 12) return 21;
        if (uncovered == 13) return 22;
        break;
    case 7: case 8: case 100:  // Factor
        switch (uncovered) {
        case 0: case 9: case 12: case 13: case 20: return 3;
        // The right operand completes its operator immediately, so 8/4/2 gives 1.
        case 14: return 23;
        case 15: return 24;
        case 16: return 25;
        case 40: return 80;
        default: break;
        }
        break;
    case 9: case 10:  // SignedOperand
        if (IsOperandState(uncovered)) return 4;
        break;
    case 12:  // Operand
        if (IsOperandState(uncovered)) return 6;
        if (uncovered == 5) return 17;
        break;
    case 14: case 15: case 16:  // Atom
        if (IsOperandState(uncovered) || uncovered == 5) return 8;
        break;
    default: break;
    }
    TableHole("parser goto without a target");
}

}  // namespace engine
