// RunProgram: replays a compiled text. The running value stays in a local
// long double (x87 keeps it in a register across the switch), the pending left
// operands in a small local array; nothing is allocated.
#include <cstddef>
#include <cstring>
#include <optional>

#include "engine/Arithmetic.h"
#include "engine/Functions.h"
#include "engine/Parser.h"

using engine::Instruction;
using engine::OpCode;
using engine::Program;
using engine::StackEntry;

namespace {

// The deepest pile of pending operands a 15-entry parser stack can hold.
constexpr std::size_t kMostPending = 8;

bool SameText(const std::string& text, const std::string& compiled)
{
    return text.size() == compiled.size() &&
           std::memcmp(text.data(), compiled.data(), text.size()) == 0;
}

}  // namespace

// Asks the host for a variable word into `value`. False when the exact parser
// had to take over (and has finished the evaluation).
bool TMathParser::AskHost(const Program& program, const Instruction& step,
                          const long double* pending, std::size_t depth, long double& value,
                          bool calcError)
{
    const engine::VariableWord& word = program.Words[step.Word];
    Position = word.End;
    bool found = false;
    if (OnGetVar) OnGetVar(*this, word.Name, value, found);
    // The host may refuse the word, or move the scanner or change the text
    // from inside its handler: the parser goes on from here.
    if (!found || Position != word.End || !SameText(ParseString, program.Text)) [[unlikely]] {
        HandOverToParser(word, pending, depth, value, found, calcError);
        return false;
    }
    return true;
}

void TMathParser::RunProgram(const Program& program)
{
    // What the exact path resets, as a handler would see it.
    Position = 1;
    Failed = false;

    long double value = 0.0L;  // the parser's Lookahead value
    long double pending[kMostPending];
    std::size_t depth = 0;
    bool calcError = false;
    const Instruction* step = program.Code.data();

    try {
        for (;; ++step) {
            switch (step->Code) {
            case OpCode::Constant: value = step->Constant; break;
            case OpCode::Push: pending[depth++] = value; break;
            case OpCode::Variable:
                if (!AskHost(program, *step, pending, depth, value, calcError)) return;
                break;
            case OpCode::Negate: value = -value; break;
            case OpCode::Add: value = engine::CheckedAdd(pending[--depth], value); break;
            case OpCode::Subtract: value = engine::CheckedSubtract(pending[--depth], value); break;
            case OpCode::Multiply: value = engine::CheckedMultiply(pending[--depth], value); break;
            case OpCode::AddConstant: value = engine::CheckedAdd(value, step->Constant); break;
            case OpCode::SubtractConstant:
                value = engine::CheckedSubtract(value, step->Constant);
                break;
            case OpCode::MultiplyConstant:
                value = engine::CheckedMultiply(value, step->Constant);
                break;
            // A rule that fails leaves the running value as it was: the right
            // operand, which the exact parser carries on with as well.
            case OpCode::Divide: {
                const std::optional<long double> r = engine::Divide(pending[--depth], value);
                if (r) value = *r; else calcError = true;
                break;
            }
            case OpCode::Power: {
                const std::optional<long double> r = engine::Power(pending[--depth], value);
                if (r) value = *r; else calcError = true;
                break;
            }
            case OpCode::Remainder: {
                const std::optional<long double> r = engine::Remainder(pending[--depth], value);
                if (r) value = *r; else calcError = true;
                break;
            }
            case OpCode::DivideConstant: {
                const std::optional<long double> r = engine::Divide(value, step->Constant);
                if (r) value = *r; else { value = step->Constant; calcError = true; }
                break;
            }
            case OpCode::PowerConstant: {
                const std::optional<long double> r = engine::Power(value, step->Constant);
                if (r) value = *r; else { value = step->Constant; calcError = true; }
                break;
            }
            case OpCode::RemainderConstant: {
                const std::optional<long double> r = engine::Remainder(value, step->Constant);
                if (r) value = *r; else { value = step->Constant; calcError = true; }
                break;
            }
            case OpCode::Function: {
                const std::optional<long double> r =
                    engine::ApplyFunction(step->Function, value, Angles);
                if (r) value = *r; else calcError = true;
                break;
            }
            case OpCode::Finish:
                Position = program.EndPosition;
                Failed = calcError;
                ResultValue = calcError ? 0.0L : value;
                return;
            }
        }
    } catch (...) {
        // A fault from a host handler leaves Position where the handler left it;
        // one from a rule leaves it where the scanner stood at that reduction.
        if (step->Code != OpCode::Variable) Position = step->Position;
        throw;
    }
}

// The exact parser as it stands just after the scanner read `word`: the stack
// rebuilt from the recorded shape and the pending operands, the host's answer
// as the token. It carries on with the rest of the text, live.
void TMathParser::HandOverToParser(const engine::VariableWord& word, const long double* pending,
                                   std::size_t pendingCount, long double value, bool found,
                                   bool calcError)
{
    std::size_t next = 0;
    StackTop = word.Shape.Depth;
    for (std::uint8_t i = 0; i < StackTop; ++i) {
        StackEntry& entry = Stack[i];
        entry.State = word.Shape.States[i];
        entry.Function = word.Shape.Functions[i];
        const bool holdsOperand =
            i + 1 < StackTop && engine::IsBinaryOperatorState(word.Shape.States[i + 1]);
        entry.Value = holdsOperand && next < pendingCount ? pending[next++] : 0.0L;
    }
    Lookahead = StackEntry{};
    Lookahead.Value = value;
    TokenKind = found ? engine::Token::Number : engine::Token::BadToken;
    TokenLength = found ? word.Length : 0;
    ErrorCode = 0;
    CalcError = calcError;
    RunParser();
}
