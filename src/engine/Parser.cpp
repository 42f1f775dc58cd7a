// The exact path: the shift-reduce loop over the tokens of the scanner, computing
// each rule's value as the rule is reduced.
#include "engine/Parser.h"

#include <optional>

#include "engine/Arithmetic.h"
#include "engine/Functions.h"
#include "engine/ParserTables.h"

using engine::ActionKind;
using engine::StackEntry;

std::string ParseErrorMessage(int ParseError)
{
    switch (ParseError) {
    case 1: return "Parser stack overflow.";
    case 2: return "Bad cell range.";
    case 3: return "Expected expression.";
    case 4: return "Expected operator.";
    case 5: return "Expected opening parenthesis.";
    case 6: return "Expected operator or closing parenthesis.";
    case 7: return "Invalidad numeric expression.";
    default: return {};
    }
}

// Out of line, so that the common case of Evaluate stays a lookup and the
// replay of the recorded steps.
[[gnu::noinline]] void TMathParser::EvaluateWithoutProgram(bool firstTime)
{
    // The first evaluation of a text records its steps and replays them at
    // once, as every later evaluation will: recording costs less than a parse
    // with its values. A text the recording cannot serve is parsed every time.
    if (firstTime) {
        engine::Program& program = programs_.Replace(ParseString);
        if (Compile(program) && program.Runnable && replayFirstSight_) {
            Link(program);
            RunProgram(program);
            return;
        }
    }
    Parse();
}

void TMathParser::Parse()
{
    Position = 1;
    stackTop_ = 0;
    errorCode_ = 0;
    calcError_ = false;
    Failed = false;
    // A variable whose handler says "found" without giving a value then reads
    // 0 rather than a leftover of the previous evaluation.
    lookahead_ = StackEntry{};

    PushEntry(StackEntry{});
    tokenKind_ = ReadToken();
    RunParser();
}

// From the current token and stack to the end: the shift-reduce loop, then the
// report and the results.
void TMathParser::RunParser()
{
    while (errorCode_ == 0) {
        const engine::Action action = engine::LookUpAction(stack_[stackTop_ - 1].State, tokenKind_);
        if (action.Kind == ActionKind::Accept) break;
        if (action.Kind == ActionKind::StopOnErrorMark) {
            calcError_ = true;
            break;
        }
        switch (action.Kind) {
        case ActionKind::Shift: ShiftTo(action.Target); break;
        case ActionKind::Reduce: Reduce(action.Target); break;
        case ActionKind::SyntaxError:
            errorCode_ = action.Target;
            Position = static_cast<std::uint16_t>(Position - tokenLength_);
            break;
        default: break;
        }
    }

    if (errorCode_ != 0 && OnParseError) OnParseError(*this, errorCode_);
    if (calcError_ || errorCode_ != 0) {
        Failed = true;
        ResultValue = 0.0L;
    } else {
        Failed = false;
        ResultValue = stack_[stackTop_ - 1].Value;
    }
}

void TMathParser::ShiftTo(std::uint8_t state)
{
    lookahead_.State = state;
    PushEntry(lookahead_);
    tokenKind_ = ReadToken();
}

void TMathParser::PushEntry(const StackEntry& entry)
{
    if (stackTop_ == kStackSize) {
        errorCode_ = 1;
        return;
    }
    stack_[stackTop_++] = entry;
}

StackEntry TMathParser::PopEntry()
{
    return stack_[--stackTop_];
}

void TMathParser::Reduce(std::uint8_t rule)
{
    // On a calculation error the rule leaves lookahead_'s value alone (whatever
    // the last reduction put there) and completes, so parsing can go on to find
    // any syntax error further along.
    auto keep = [this](std::optional<long double> value) {
        if (value)
            lookahead_.Value = *value;
        else
            calcError_ = true;
    };

    switch (rule) {
    case 1: case 2: case 4: case 5: case 7: case 100: {
        const StackEntry right = PopEntry();
        PopEntry();  // the operator
        const StackEntry left = PopEntry();
        switch (rule) {
        case 1: lookahead_.Value = engine::CheckedAdd(left.Value, right.Value); break;
        case 2: lookahead_.Value = engine::CheckedSubtract(left.Value, right.Value); break;
        case 4: lookahead_.Value = engine::CheckedMultiply(left.Value, right.Value); break;
        case 5: keep(engine::Divide(left.Value, right.Value)); break;
        case 7: keep(engine::Power(left.Value, right.Value)); break;
        default: keep(engine::Remainder(left.Value, right.Value)); break;
        }
        break;
    }
    case 9: {
        const StackEntry operand = PopEntry();
        PopEntry();  // the minus sign
        lookahead_.Value = -operand.Value;
        break;
    }
    case 14: {
        PopEntry();  // ')'
        lookahead_ = PopEntry();
        PopEntry();  // '('
        break;
    }
    case 16: {
        PopEntry();  // ')'
        const StackEntry argument = PopEntry();
        PopEntry();  // '('
        const StackEntry function = PopEntry();
        keep(engine::ApplyFunction(function.Function, argument.Value, Angles));
        break;
    }
    default:  // the one-entry rules pass their entry on unchanged
        lookahead_ = PopEntry();
        break;
    }
    lookahead_.State = engine::GotoState(rule, stack_[stackTop_ - 1].State);
    PushEntry(lookahead_);
}
