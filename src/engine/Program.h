#pragma once
// The compiled form of one expression text: the steps the shift-reduce parser
// takes for it, flattened into a list of operations on one running value (the
// value the parser would hold in lookahead_) and a small stack of pending left
// operands. Running the list does exactly what parsing the text again would do,
// in the same order: each variable word asked of the host where the scanner
// would meet it, each rule computed where the parser would reduce it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/MachineCode.h"
#include "engine/Tokens.h"

namespace engine {

enum class OpCode : std::uint8_t {
    Constant,           // value := a literal
    Variable,           // value := the host's answer for a word (given value on entry)
    Push,               // the value becomes the left operand of a pending operator
    PushVariable,       // Push, then Variable: a right operand that is a word
    // Left operand the value, right operand a word asked of the host.
    AddVariable, SubtractVariable, MultiplyVariable, DivideVariable,
    Negate,
    // Left operand popped, right operand the value.
    Add, Subtract, Multiply, Divide, Power, Remainder,
    // Left operand the value, right operand a literal.
    AddConstant, SubtractConstant, MultiplyConstant, DivideConstant, PowerConstant,
    RemainderConstant,
    Function,
    // Function for ABS, SQRT, SIN, COS, EXP and LN, computed in the loop.
    AbsoluteValue, SquareRoot, Sine, Cosine, Exponential, NaturalLogarithm,
    Finish,
    // Variable, PushVariable and the four rules with a word on the right, for
    // a word the host has bound to its own storage: read from there, no
    // question asked. Linking turns the asked steps into these and back.
    LoadBound, PushBound, AddBound, SubtractBound, MultiplyBound, DivideBound,
};

// The bound form of a step that reads a word, and the asked form of either.
inline OpCode BoundForm(OpCode code)
{
    switch (code) {
    case OpCode::Variable: return OpCode::LoadBound;
    case OpCode::PushVariable: return OpCode::PushBound;
    case OpCode::AddVariable: return OpCode::AddBound;
    case OpCode::SubtractVariable: return OpCode::SubtractBound;
    case OpCode::MultiplyVariable: return OpCode::MultiplyBound;
    case OpCode::DivideVariable: return OpCode::DivideBound;
    default: return code;
    }
}

inline OpCode AskedForm(OpCode code)
{
    switch (code) {
    case OpCode::LoadBound: return OpCode::Variable;
    case OpCode::PushBound: return OpCode::PushVariable;
    case OpCode::AddBound: return OpCode::AddVariable;
    case OpCode::SubtractBound: return OpCode::SubtractVariable;
    case OpCode::MultiplyBound: return OpCode::MultiplyVariable;
    case OpCode::DivideBound: return OpCode::DivideVariable;
    default: return code;
    }
}

inline bool ReadsAWord(OpCode code) { return BoundForm(code) != code || AskedForm(code) != code; }

struct Instruction {
    long double Constant = 0.0L;
    OpCode Code = OpCode::Finish;
    FunctionId Function = FunctionId::ABS;
    // Where the scanner stands when the parser takes this step: what Position
    // reads if the step faults.
    std::uint16_t Position = 0;
    std::uint16_t Word = 0;              // Variable: index into Program::Words
    const long double* Bound = nullptr;  // the bound steps: where the host keeps the value
    // PowerConstant: what the power rule needs to know of its literal exponent.
    bool ConstantHasFraction = false;
    bool ConstantEven = false;
};

// The parser stack as the scanner meets a variable word, so that the exact
// parser can take over from there should the host's answer call for it.
struct StackShape {
    std::uint8_t Depth = 0;
    std::array<std::uint8_t, 15> States{};
    std::array<FunctionId, 15> Functions{};
};

struct VariableWord {
    std::string Name;       // as typed
    std::uint16_t End = 0;  // Position just after the word
    std::uint16_t Length = 0;
    StackShape Shape;
};

// A variable name the host has bound to its own storage, upper-cased.
struct Binding {
    std::string Name;
    const long double* Address = nullptr;
};

struct Program {
    std::string Text;       // the ParseString this was compiled from
    bool Runnable = false;  // false: the text needs the exact path every time
    // The parser's bindings this program's word steps were linked to; 0 for
    // none yet (the parser's count starts at 1).
    std::uint32_t LinkedTo = 0;
    std::vector<Instruction> Code;
    std::vector<VariableWord> Words;
    std::size_t Depth = 0;          // deepest pile of pending left operands
    // Machine code for the text once it has been replayed a few times, as
    // long as every word is bound; released when the bindings change.
    MachineCode Machine;
    // Replays since the code was last made or dropped. A copied program has
    // no code, so its count starts again too, and it gets code in its turn.
    struct ReplayCount {
        std::uint32_t value = 0;
        ReplayCount() = default;
        ReplayCount(const ReplayCount&) {}
        ReplayCount& operator=(const ReplayCount&)
        {
            value = 0;
            return *this;
        }
    } Replays;
};

// The deepest pile of pending left operands the compiled path makes room for;
// a 15-entry parser stack holds fewer.
inline constexpr std::size_t kMostPending = 8;

// The parser states that follow a binary operator: the entry beneath one of
// them holds a pending left operand.
inline bool IsBinaryOperatorState(std::uint8_t state)
{
    switch (state) {
    case 12: case 13: case 14: case 15: case 16: case 40: return true;
    default: return false;
    }
}

// Whether n bytes are the same. Asked at every evaluation and after every
// answer of the host, so it compares eight bytes at a time without a call;
// texts are short.
inline bool SameBytes(const char* a, const char* b, std::size_t n)
{
    // Two reads from each end cover any length between one and two words.
    const auto sameEnds = [a, b, n](auto word) {
        decltype(word) a0, a1, b0, b1;
        constexpr std::size_t size = sizeof word;
        std::memcpy(&a0, a, size);
        std::memcpy(&b0, b, size);
        std::memcpy(&a1, a + n - size, size);
        std::memcpy(&b1, b + n - size, size);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    };
    if (n > 16) [[unlikely]] {
        std::uint64_t x, y;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) return false;
        }
        // The last eight bytes, which cover any part word left over.
        std::memcpy(&x, a + n - 8, 8);
        std::memcpy(&y, b + n - 8, 8);
        return x == y;
    }
    if (n >= 8) return sameEnds(std::uint64_t{});
    if (n >= 4) return sameEnds(std::uint32_t{});
    if (n >= 2) return sameEnds(std::uint16_t{});
    return n == 0 || a[0] == b[0];
}

// Whether a text is still the one a program was compiled from.
inline bool SameText(const std::string& text, const std::string& compiled)
{
    return text.size() == compiled.size() && SameBytes(text.data(), compiled.data(), text.size());
}

// Whether the scanner, standing at index `from` of `text`, still has the same
// text to read as it had in `compiled`: same length, same bytes from there on.
// What lies behind the scanner it never reads again, so a host that changes
// only that part leaves the rest of the evaluation as it was.
inline bool SameRest(const std::string& text, const std::string& compiled, std::size_t from)
{
    const std::size_t size = text.size();
    return size == compiled.size() &&
           SameBytes(text.data() + from, compiled.data() + from, size - from);
}

// A few compiled texts per parser: the intersection search evaluates two
// curves alternately with one parser, and the tracer every curve of the list
// in turn at each redraw, and each must stay compiled (with its machine code)
// from one round to the next.
class ProgramCache {
public:
    Program* Find(const std::string& text)
    {
        if (filled_[last_] && SameText(text, entries_[last_].Text)) [[likely]]
            return &entries_[last_];
        for (std::size_t i = 0; i < kEntries; ++i) {
            if (filled_[i] && SameText(text, entries_[i].Text)) {
                last_ = i;
                return &entries_[i];
            }
        }
        return nullptr;
    }

    // A slot for a new text, taking the place of the oldest one stored.
    Program& Replace(const std::string& text)
    {
        last_ = next_;
        next_ = (next_ + 1) % kEntries;
        filled_[last_] = true;
        Program& program = entries_[last_];
        program.Text = text;
        program.Runnable = false;
        program.LinkedTo = 0;
        program.Code.clear();
        program.Words.clear();
        program.Depth = 0;
        program.Machine.Release();
        program.Replays.value = 0;
        return program;
    }

private:
    static constexpr std::size_t kEntries = 16;
    std::array<Program, kEntries> entries_{};
    std::array<bool, kEntries> filled_{};
    std::size_t last_ = 0;
    std::size_t next_ = 0;
};

}  // namespace engine
