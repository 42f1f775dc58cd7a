#pragma once
// The token kinds the scanner hands to the parser, and the parser's stack entry.
// The numeric codes of Token are the column numbers of the action table.
#include <cstdint>

namespace engine {

enum class Token : std::uint8_t {
    Plus = 0,
    Minus = 1,
    Times = 2,
    Divide = 3,
    Power = 4,
    OpenParen = 5,
    CloseParen = 6,
    Number = 7,        // a literal, or a variable the host resolved
    FunctionName = 8,
    EndOfText = 9,
    BadToken = 10,     // unknown character or word, lone decimal point
    ErrorMark = 11,    // '!'
    ModOperator = 12,
};

// The fourteen function names, in the order the scanner tries them.
enum class FunctionId : std::uint8_t {
    ABS, ATAN, ACOS, ASIN, COS, EXP, LN, LOG, ROUND, SIN, SQRT, SQR, TAN, TRUNC,
};

// One parser stack element; also the scanner's token payload. A function token
// carries which function it names; every other token carries a value.
struct StackEntry {
    std::uint8_t State = 0;
    long double Value = 0.0L;
    FunctionId Function = FunctionId::ABS;
};

}  // namespace engine
