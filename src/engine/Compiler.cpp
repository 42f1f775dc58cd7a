// Compile: the shift-reduce loop of Parser.cpp once more over the same scanner,
// recording each step instead of computing it. Variable words are taken as
// known and the host is not asked: the recording must not be seen from outside.
// A text the loop does not accept (a syntax error, an error mark, an invalid
// literal, a full stack) is marked for the exact path.
#include <cmath>
#include <utility>

#include "engine/Arithmetic.h"
#include "engine/Parser.h"
#include "engine/ParserTables.h"

using engine::ActionKind;
using engine::Instruction;
using engine::OpCode;
using engine::Program;
using engine::StackEntry;
using engine::Token;

namespace {

// The rules whose right-hand side has one entry pass it on; nothing to record.
int EntriesOfRule(std::uint8_t rule)
{
    switch (rule) {
    case 1: case 2: case 4: case 5: case 7: case 14: case 100: return 3;
    case 9: return 2;
    case 16: return 4;
    default: return 1;
    }
}

OpCode OperatorOfRule(std::uint8_t rule)
{
    switch (rule) {
    case 1: return OpCode::Add;
    case 2: return OpCode::Subtract;
    case 4: return OpCode::Multiply;
    case 5: return OpCode::Divide;
    case 7: return OpCode::Power;
    default: return OpCode::Remainder;
    }
}

OpCode WithConstantRight(OpCode code)
{
    switch (code) {
    case OpCode::Add: return OpCode::AddConstant;
    case OpCode::Subtract: return OpCode::SubtractConstant;
    case OpCode::Multiply: return OpCode::MultiplyConstant;
    case OpCode::Divide: return OpCode::DivideConstant;
    case OpCode::Power: return OpCode::PowerConstant;
    default: return OpCode::RemainderConstant;
    }
}

OpCode WithVariableRight(OpCode code)
{
    switch (code) {
    case OpCode::Add: return OpCode::AddVariable;
    case OpCode::Subtract: return OpCode::SubtractVariable;
    case OpCode::Multiply: return OpCode::MultiplyVariable;
    default: return OpCode::DivideVariable;
    }
}

// A binary operator whose right operand is a literal read just after its left
// operand was set aside takes the literal directly. Same operation, same
// operands, same order: nothing a host can see changes.
void EmitBinary(Program& program, OpCode code, std::uint16_t position)
{
    std::vector<Instruction>& steps = program.Code;
    const std::size_t n = steps.size();
    if (n >= 2 && steps[n - 2].Code == OpCode::Push && steps[n - 1].Code == OpCode::Constant) {
        const long double literal = steps[n - 1].Constant;
        // The power rule's checks of a literal exponent are made here, once;
        // an exponent out of the finite range keeps the general rule.
        if (code == OpCode::Power && !std::isfinite(literal)) {
            steps.push_back(Instruction{0.0L, code, {}, position, 0});
            return;
        }
        Instruction fused{literal, WithConstantRight(code), {}, position, 0};
        if (code == OpCode::Power) {
            const engine::LiteralExponent exponent = engine::DescribeExponent(literal);
            fused.ConstantHasFraction = exponent.HasFraction;
            fused.ConstantEven = exponent.Even;
        }
        steps.pop_back();
        steps.back() = fused;
        return;
    }
    // Likewise a word: the host is asked at the same moment, with the same
    // running value, and the rule computed right after.
    if (n >= 1 && steps[n - 1].Code == OpCode::PushVariable && code != OpCode::Power &&
        code != OpCode::Remainder) {
        steps.back().Code = WithVariableRight(code);
        steps.back().Position = position;
        return;
    }
    steps.push_back(Instruction{0.0L, code, {}, position, 0});
}

void EmitNegate(Program& program, std::uint16_t position)
{
    // Negating a literal is exact; the literal is simply stored negated.
    if (!program.Code.empty() && program.Code.back().Code == OpCode::Constant) {
        program.Code.back().Constant = -program.Code.back().Constant;
        return;
    }
    program.Code.push_back(Instruction{0.0L, OpCode::Negate, {}, position, 0});
}

}  // namespace

bool TMathParser::Compile(Program& program)
{
    struct CompilingScope {
        bool& flag;
        explicit CompilingScope(bool& f) : flag(f) { flag = true; }
        ~CompilingScope() { flag = false; }
    } scope(compiling_);

    program.Runnable = false;
    program.Code.clear();
    program.Words.clear();

    Position = 1;
    stackTop_ = 0;
    errorCode_ = 0;
    calcError_ = false;
    lookahead_ = StackEntry{};
    std::size_t pending = 0;

    PushEntry(StackEntry{});
    tokenKind_ = ReadToken();
    EmitOperandRead(program);
    while (errorCode_ == 0) {
        const engine::Action action = engine::LookUpAction(stack_[stackTop_ - 1].State, tokenKind_);
        switch (action.Kind) {
        case ActionKind::Accept:
            // Finish carries the Position of a complete evaluation.
            program.Code.push_back(Instruction{0.0L, OpCode::Finish, {}, Position, 0});
            program.Runnable = program.Depth <= engine::kMostPending;
            return true;
        case ActionKind::Shift:
            // A unary minus shifts to a state of its own and sets nothing aside.
            if (engine::IsBinaryOperatorState(action.Target)) {
                program.Code.push_back(Instruction{0.0L, OpCode::Push, {}, Position, 0});
                if (++pending > program.Depth) program.Depth = pending;
            }
            lookahead_.State = action.Target;
            PushEntry(lookahead_);
            if (errorCode_ != 0) break;
            tokenKind_ = ReadToken();
            if (errorCode_ == 0) EmitOperandRead(program);
            break;
        case ActionKind::Reduce: {
            const std::uint8_t rule = action.Target;
            const int entries = EntriesOfRule(rule);
            switch (rule) {
            case 1: case 2: case 4: case 5: case 7: case 100:
                EmitBinary(program, OperatorOfRule(rule), Position);
                --pending;
                break;
            case 9: EmitNegate(program, Position); break;
            case 16: {
                const engine::FunctionId function = stack_[stackTop_ - 4].Function;
                OpCode code = OpCode::Function;
                switch (function) {
                case engine::FunctionId::ABS: code = OpCode::AbsoluteValue; break;
                case engine::FunctionId::SQRT: code = OpCode::SquareRoot; break;
                case engine::FunctionId::SIN: code = OpCode::Sine; break;
                case engine::FunctionId::COS: code = OpCode::Cosine; break;
                case engine::FunctionId::EXP: code = OpCode::Exponential; break;
                case engine::FunctionId::LN: code = OpCode::NaturalLogarithm; break;
                default: break;
                }
                program.Code.push_back(Instruction{0.0L, code, function, Position, 0});
                break;
            }
            default: break;
            }
            stackTop_ = static_cast<std::uint8_t>(stackTop_ - entries);
            lookahead_.State = engine::GotoState(rule, stack_[stackTop_ - 1].State);
            PushEntry(lookahead_);
            break;
        }
        case ActionKind::SyntaxError:
        case ActionKind::StopOnErrorMark:
            return false;
        }
    }
    return false;
}

// A number token just read: a literal is recorded with its value, a variable
// word with its name, its place and the parser stack as it stands, for the
// host to be asked at the same moment of every later evaluation.
void TMathParser::EmitOperandRead(Program& program)
{
    if (tokenKind_ != Token::Number) return;
    const std::uint16_t start = static_cast<std::uint16_t>(Position - tokenLength_);
    const unsigned char first = CharAt(start);
    const bool isWord = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (!isWord) {
        program.Code.push_back(Instruction{lookahead_.Value, OpCode::Constant, {}, Position, 0});
        return;
    }
    engine::VariableWord word;
    word.Name.assign(ParseString, start - 1, tokenLength_);
    word.End = Position;
    word.Length = tokenLength_;
    word.Shape.Depth = stackTop_;
    for (std::uint8_t i = 0; i < stackTop_; ++i) {
        word.Shape.States[i] = stack_[i].State;
        word.Shape.Functions[i] = stack_[i].Function;
    }
    // A word read just after a left operand was set aside: one step for both.
    Instruction ask{0.0L, OpCode::Variable, {}, Position,
                    static_cast<std::uint16_t>(program.Words.size())};
    if (!program.Code.empty() && program.Code.back().Code == OpCode::Push) {
        ask.Code = OpCode::PushVariable;
        program.Code.back() = ask;
    } else {
        program.Code.push_back(ask);
    }
    program.Words.push_back(std::move(word));
}
