// Evaluate, and RunProgram which replays a compiled text. The running value is
// a local that is never handed out by address, so that the x87 unit can keep
// it in a register from step to step; the host writes its answer into a
// separate slot. The pending left operands sit in a small local array;
// nothing is allocated.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Arithmetic.h"
#include "engine/Functions.h"
#include "engine/Parser.h"

using engine::Instruction;
using engine::OpCode;
using engine::Program;
using engine::StackEntry;

namespace {

using engine::kMostPending;

// Replays of a text before it gets machine code: the angle unit changed since
// its code was made counts again from 0.
constexpr std::uint32_t kReplaysBeforeMachineCode = 3;

// The rules that call into the library, out of line and in place: operands[1]
// (the right operand, or the function's argument) receives the result, or
// keeps its value when the rule fails. The running value is then read back
// from memory after the call, never held across it: a value live across a
// call would send it to memory at every step of the loop.
[[gnu::noinline]] bool PowerInPlace(long double* operands)
{
    const std::optional<long double> r = engine::Power(operands[0], operands[1]);
    if (r) operands[1] = *r;
    return r.has_value();
}

[[gnu::noinline]] bool RemainderInPlace(long double* operands)
{
    const std::optional<long double> r = engine::Remainder(operands[0], operands[1]);
    if (r) operands[1] = *r;
    return r.has_value();
}

[[gnu::noinline]] bool FunctionInPlace(engine::FunctionId function, std::uint16_t angles,
                                       long double* argument)
{
    const std::optional<long double> r = engine::ApplyFunction(function, *argument, angles);
    if (r) *argument = *r;
    return r.has_value();
}

// Tells the compiler that `slot` may have changed, so that it reads it again
// instead of keeping a copy in a register across the call before.
inline void KeepInMemory(long double& slot) { asm("" : "+m"(slot)); }

}  // namespace

// Asks the host for `word` into `answer`, which holds the running value on
// entry. False when the exact parser had to take over (and has finished the
// evaluation).
[[gnu::always_inline]] inline bool TMathParser::AskHost(const engine::VariableWord& word,
                                                         long double& answer,
                                                         const long double* pending,
                                                         std::size_t depth, bool calcError)
{
    Position = word.End;
    bool found = false;
    try {
        if (OnGetVar) OnGetVar(*this, word.Name, answer, found);
        // The host may refuse the word, or move the scanner or change the text
        // ahead of it from inside its handler: the parser goes on from here.
        // Or bind or unbind a name, which the steps ahead were linked without.
        if (!found || Position != word.End || replaying_->LinkedTo != bindingsVersion_ ||
            !engine::SameRest(ParseString, replaying_->Text, word.End - 1)) [[unlikely]] {
            HandOverToParser(word, pending, depth, answer, found, calcError);
            return false;
        }
    } catch (...) {
        // Thrown by the host or by the exact parser: Position stays as they
        // left it. Noted here, on the way out, so that the loop keeps no flag.
        faultFromOutside_ = true;
        throw;
    }
    return true;
}

// A function of its own: compiled into Evaluate, the loop ran short of
// registers and kept its step pointer in memory.
[[gnu::noinline]] void TMathParser::RunProgram(const Program& program)
{
    // What the exact path resets, as a handler would see it.
    Position = 1;
    Failed = false;

    long double value = 0.0L;  // the parser's lookahead_ value
    long double pending[kMostPending + 2];  // and room for a rule's operands above them
    long double* top = pending;  // the first free slot above the pending operands
    bool calcError = false;
    faultFromOutside_ = false;
    const Instruction* step = program.Code.data();
    // Reached through the object rather than held in a register: it is needed
    // only when the host is asked, and the loop is short of registers.
    replaying_ = &program;

    try {
        for (;; ++step) {
            switch (step->Code) {
            case OpCode::Constant: value = step->Constant; break;
            case OpCode::Push: *top++ = value; break;
            case OpCode::PushVariable: *top++ = value; [[fallthrough]];
            case OpCode::Variable: {
                long double answer = value;
                if (!AskHost(replaying_->Words[step->Word], answer, pending, top - pending, calcError))
                    return;
                value = answer;
                break;
            }
            // A bound word reads the host's storage at the moment the scanner
            // would meet it.
            case OpCode::PushBound: *top++ = value; [[fallthrough]];
            case OpCode::LoadBound: value = *step->Bound; break;
            case OpCode::AddBound: value = engine::CheckedAdd(value, *step->Bound); break;
            case OpCode::SubtractBound: value = engine::CheckedSubtract(value, *step->Bound); break;
            case OpCode::MultiplyBound: value = engine::CheckedMultiply(value, *step->Bound); break;
            case OpCode::DivideBound: {
                const long double right = *step->Bound;
                const std::optional<long double> r = engine::Divide(value, right);
                value = r ? *r : right;
                calcError |= !r;
                break;
            }
            // A binary rule whose right operand is a word: the left operand
            // waits in the pending slot only while the host answers.
            case OpCode::AddVariable:
            case OpCode::SubtractVariable:
            case OpCode::MultiplyVariable:
            case OpCode::DivideVariable: {
                *top = value;
                long double answer = value;
                if (!AskHost(replaying_->Words[step->Word], answer, pending, top + 1 - pending,
                             calcError))
                    return;
                // Read back from memory, not carried across the call in a register.
                KeepInMemory(*top);
                const long double left = *top;
                switch (step->Code) {
                case OpCode::AddVariable: value = engine::CheckedAdd(left, answer); break;
                case OpCode::SubtractVariable: value = engine::CheckedSubtract(left, answer); break;
                case OpCode::MultiplyVariable: value = engine::CheckedMultiply(left, answer); break;
                default: {
                    const std::optional<long double> r = engine::Divide(left, answer);
                    value = r ? *r : answer;
                    calcError |= !r;
                    break;
                }
                }
                break;
            }
            case OpCode::Negate: value = -value; break;
            case OpCode::Add: value = engine::CheckedAdd(*--top, value); break;
            case OpCode::Subtract: value = engine::CheckedSubtract(*--top, value); break;
            case OpCode::Multiply: value = engine::CheckedMultiply(*--top, value); break;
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
                const long double right = value;
                const std::optional<long double> r = engine::Divide(*--top, right);
                value = r ? *r : right;
                calcError |= !r;
                break;
            }
            case OpCode::Power: {
                *top-- = value;  // just above the left operand
                calcError |= !PowerInPlace(top);
                value = top[1];
                break;
            }
            case OpCode::Remainder: {
                *top-- = value;
                calcError |= !RemainderInPlace(top);
                value = top[1];
                break;
            }
            case OpCode::DivideConstant: {
                const std::optional<long double> r = engine::Divide(value, step->Constant);
                value = r ? *r : step->Constant;
                calcError |= !r;
                break;
            }
            case OpCode::PowerConstant: {
                const engine::LiteralExponent exponent{step->Constant, step->ConstantHasFraction,
                                                       step->ConstantEven};
                const std::optional<long double> r = engine::PowerOfLiteral(value, exponent);
                value = r ? *r : step->Constant;
                calcError |= !r;
                break;
            }
            case OpCode::RemainderConstant: {
                top[0] = value;
                top[1] = step->Constant;
                const bool held = RemainderInPlace(top);
                calcError |= !held;
                value = top[1];
                break;
            }
            // Two functions with no library call behind them, computed in the
            // loop exactly as ApplyFunction computes them.
            case OpCode::AbsoluteValue: value = std::fabs(value); break;
            case OpCode::SquareRoot:
                engine::RequireOrdered(value);
                if (value < 0.0L) calcError = true; else value = std::sqrt(value);
                break;
            // The library's own routine called with the running value, as
            // native code would call it; nothing else is live across the call.
            case OpCode::Sine:
                engine::RequireOrdered(value);
                calcError |= !engine::SineInPlace(value, Angles);
                break;
            case OpCode::Cosine:
                engine::RequireOrdered(value);
                calcError |= !engine::CosineInPlace(value, Angles);
                break;
            case OpCode::Exponential:
                engine::RequireOrdered(value);
                calcError |= !engine::ExponentialInPlace(value);
                break;
            case OpCode::NaturalLogarithm:
                engine::RequireOrdered(value);
                calcError |= !engine::NaturalLogarithmInPlace(value);
                break;
            case OpCode::Function: {
                *top = value;
                calcError |= !FunctionInPlace(step->Function, Angles, top);
                value = *top;
                break;
            }
            case OpCode::Finish:
                Position = step->Position;  // where the whole text was read
                Failed = calcError;
                ResultValue = calcError ? 0.0L : value;
                return;
            default:
                // Every step the compiler writes is handled above; saying so
                // spares a range check at every step.
                __builtin_unreachable();
            }
        }
    } catch (...) {
        // A fault from a host handler leaves Position where the handler left it;
        // one from a rule leaves it where the scanner stood at that reduction.
        if (!faultFromOutside_) Position = step->Position;
        throw;
    }
}

// Evaluate (inline in Parser.h) comes here unless the code of the text it
// ran last serves again.
[[gnu::noinline]] void TMathParser::EvaluateSlowly()
{
    // The stack, the scanner's cursor and lookahead_ all live in this object: an
    // evaluation started from inside one of its own events would pull them
    // from under the one in progress.
    if (evaluating_)
        throw std::logic_error("TMathParser::Evaluate called from its own event handler");

    // What follows may release the code Evaluate calls: it is set again once
    // the program to run is known.
    const engine::Program* const last = current_.program;
    current_.Clear();
    engine::Program* program = programs_.Find(ParseString);
    if (program != nullptr && program != last) [[likely]] {
        // Another of the texts kept compiled, whose code may serve at once
        // (it checks the angle unit itself).
        const engine::MachineCode::Entry code = program->Machine.Code();
        if (code != nullptr && program->LinkedTo == bindingsVersion_ && code(this) == nullptr) {
            current_.Set(program);
            return;
        }
    }
    EvaluateWithoutMachineCode(program);
}

[[gnu::noinline]] void TMathParser::EvaluateWithoutMachineCode(engine::Program* program)
{
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(evaluating_);

    // A fault leaves with the outcome of the previous evaluation still readable.
    const bool previousFailed = Failed;
    try {
        if (program != nullptr && program->Runnable) [[likely]] {
            if (program->LinkedTo != bindingsVersion_) Link(*program);
            if (program->Machine.Code() != nullptr) {
                if (program->Machine.Angles() != Angles) {
                    program->Machine.Release();  // made for another angle unit
                    program->Replays.value = 0;
                }
                // Otherwise the code gave up on this evaluation: the replay
                // finds out what happens.
            } else if (++program->Replays.value == kReplaysBeforeMachineCode) {
                GenerateMachineCode(*program);
            }
            RunProgram(*program);
            // Only now: an Evaluate started from one of the host's events
            // must find no code to run, and come to EvaluateSlowly, which
            // refuses it. An event may have changed the bindings meanwhile.
            if (program->LinkedTo == bindingsVersion_) current_.Set(program);
        } else {
            EvaluateWithoutProgram(program == nullptr);
        }
    } catch (...) {
        Failed = previousFailed;
        throw;
    }
}

// A text evaluated a few times (a curve, a table) gets machine code; one
// evaluated once or twice costs no more than its replay.
[[gnu::noinline]] void TMathParser::GenerateMachineCode(Program& program)
{
    if (machineCodeAllowed_) program.Machine.Generate(program, Angles, MachineCodeOutputs());
}

namespace {

// Where a std::string keeps the address of its characters and its length,
// as offsets into the object, found by looking at two strings: one short
// enough to be kept within the object, one kept outside. Empty when they are
// not plain words of the object (then the code cannot read the text, and
// there is none).
struct StringLayout {
    std::ptrdiff_t data = -1;
    std::ptrdiff_t size = -1;
};

StringLayout FindStringLayout()
{
    const auto offsetOf = [](const std::string& s, auto value) -> std::ptrdiff_t {
        std::ptrdiff_t found = -1;
        for (std::size_t at = 0; at + sizeof value <= sizeof s; at += alignof(decltype(value))) {
            decltype(value) word;
            std::memcpy(&word, reinterpret_cast<const char*>(&s) + at, sizeof word);
            if (word == value) {
                if (found >= 0) return -1;  // not to be told apart
                found = static_cast<std::ptrdiff_t>(at);
            }
        }
        return found;
    };
    const std::string inside(13, 'x');
    // Its capacity other than its length, to tell the two apart.
    std::string outside;
    outside.reserve(2000);
    outside.assign(1000, 'y');
    StringLayout layout;
    for (const std::string* s : {&inside, static_cast<const std::string*>(&outside)}) {
        const std::ptrdiff_t data = offsetOf(*s, s->data());
        const std::ptrdiff_t size = offsetOf(*s, s->size());
        if (data < 0 || size < 0 || (s != &inside && (data != layout.data || size != layout.size)))
            return {};
        layout = {data, size};
    }
    return layout;
}

}  // namespace

engine::MachineCode::Outputs TMathParser::MachineCodeOutputs() const
{
    const auto offset = [this](const void* member) {
        return static_cast<const char*>(member) - reinterpret_cast<const char*>(this);
    };
    static const StringLayout text = FindStringLayout();
    engine::MachineCode::Outputs outputs{offset(&ResultValue), offset(&Position), offset(&Failed)};
    if (text.data >= 0) {
        outputs.textData = offset(&ParseString) + text.data;
        outputs.textSize = offset(&ParseString) + text.size;
    }
    outputs.angles = offset(&Angles);
    return outputs;
}

// Each step that reads a word reads it from the host's storage when the word
// is bound, and asks the host otherwise: as the scanner would do today.
void TMathParser::Link(Program& program)
{
    for (Instruction& step : program.Code) {
        if (!engine::ReadsAWord(step.Code)) continue;
        step.Bound = BoundAddress(program.Words[step.Word].Name);
        const OpCode asked = engine::AskedForm(step.Code);
        step.Code = step.Bound != nullptr ? engine::BoundForm(asked) : asked;
    }
    program.LinkedTo = bindingsVersion_;
    // The code read the storage of the bindings it was made with.
    program.Machine.Release();
    program.Replays.value = 0;
}

// The exact parser as it stands just after the scanner read `word`: the stack
// rebuilt from the recorded shape and the pending operands, the host's answer
// as the token. It carries on with the rest of the text, live.
void TMathParser::HandOverToParser(const engine::VariableWord& word, const long double* pending,
                                   std::size_t pendingCount, long double value, bool found,
                                   bool calcError)
{
    std::size_t next = 0;
    stackTop_ = word.Shape.Depth;
    for (std::uint8_t i = 0; i < stackTop_; ++i) {
        StackEntry& entry = stack_[i];
        entry.State = word.Shape.States[i];
        entry.Function = word.Shape.Functions[i];
        const bool holdsOperand =
            i + 1 < stackTop_ && engine::IsBinaryOperatorState(word.Shape.States[i + 1]);
        entry.Value = holdsOperand && next < pendingCount ? pending[next++] : 0.0L;
    }
    lookahead_ = StackEntry{};
    lookahead_.Value = value;
    tokenKind_ = found ? engine::Token::Number : engine::Token::BadToken;
    tokenLength_ = found ? word.Length : 0;
    errorCode_ = 0;
    calcError_ = calcError;
    RunParser();
}
