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
        engine::Program& program = Programs.Replace(ParseString);
        if (Compile(program) && program.Runnable && ReplayFirstSight) {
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
    StackTop = 0;
    ErrorCode = 0;
    CalcError = false;
    Failed = false;
    // A variable whose handler says "found" without giving a value then reads
    // 0 rather than a leftover of the previous evaluation.
    Lookahead = StackEntry{};

    PushEntry(StackEntry{});
    TokenKind = ReadToken();
    RunParser();
}

// From the current token and stack to the end: the shift-reduce loop, then the
// report and the results.
void TMathParser::RunParser()
{
    while (ErrorCode == 0) {
        const engine::Action action = engine::LookUpAction(Stack[StackTop - 1].State, TokenKind);
        if (action.Kind == ActionKind::Accept) break;
        if (action.Kind == ActionKind::StopOnErrorMark) {
            CalcError = true;
            break;
        }
        switch (action.Kind) {
        case ActionKind::Shift: ShiftTo(action.Target); break;
        case ActionKind::Reduce: Reduce(action.Target); break;
        case ActionKind::SyntaxError:
            ErrorCode = action.Target;
            Position = static_cast<std::uint16_t>(Position - TokenLength);
            break;
        default: break;
        }
    }

    if (ErrorCode != 0 && OnParseError) OnParseError(*this, ErrorCode);
    if (CalcError || ErrorCode != 0) {
        Failed = true;
        ResultValue = 0.0L;
    } else {
        Failed = false;
        ResultValue = Stack[StackTop - 1].Value;
    }
}

void TMathParser::ShiftTo(std::uint8_t state)
{
    Lookahead.State = state;
    PushEntry(Lookahead);
    TokenKind = ReadToken();
}

void TMathParser::PushEntry(const StackEntry& entry)
{
    if (StackTop == kStackSize) {
        ErrorCode = 1;
        return;
    }
    Stack[StackTop++] = entry;
}

StackEntry TMathParser::PopEntry()
{
    return Stack[--StackTop];
}

void TMathParser::Reduce(std::uint8_t rule)
{
    // On a calculation error the rule leaves Lookahead's value alone (whatever
    // the last reduction put there) and completes, so parsing can go on to find
    // any syntax error further along.
    auto keep = [this](std::optional<long double> value) {
        if (value)
            Lookahead.Value = *value;
        else
            CalcError = true;
    };

    switch (rule) {
    case 1: case 2: case 4: case 5: case 7: case 100: {
        const StackEntry right = PopEntry();
        PopEntry();  // the operator
        const StackEntry left = PopEntry();
        switch (rule) {
        case 1: Lookahead.Value = engine::CheckedAdd(left.Value, right.Value); break;
        case 2: Lookahead.Value = engine::CheckedSubtract(left.Value, right.Value); break;
        case 4: Lookahead.Value = engine::CheckedMultiply(left.Value, right.Value); break;
        case 5: keep(engine::Divide(left.Value, right.Value)); break;
        case 7: keep(engine::Power(left.Value, right.Value)); break;
        default: keep(engine::Remainder(left.Value, right.Value)); break;
        }
        break;
    }
    case 9: {
        const StackEntry operand = PopEntry();
        PopEntry();  // the minus sign
        Lookahead.Value = -operand.Value;
        break;
    }
    case 14: {
        PopEntry();  // ')'
        Lookahead = PopEntry();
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
        Lookahead = PopEntry();
        break;
    }
    Lookahead.State = engine::GotoState(rule, Stack[StackTop - 1].State);
    PushEntry(Lookahead);
}
