#pragma once
// TMathParser: scans, parses and evaluates one expression text in extended
// precision. The public members below are the interface every window uses.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ArithmeticFault.h"
#include "engine/Program.h"
#include "engine/Tokens.h"

class TMathParser;

using TGetVarEvent = std::function<void(TMathParser& Sender, const std::string& VarName,
                                        long double& Value, bool& Found)>;
using TParseErrorEvent = std::function<void(TMathParser& Sender, int ParseError)>;

// Evaluate throws ArithmeticFault for the faults the engine does not foresee
// (overflow, logarithm of zero, a remainder operand out of the 32-bit range),
// and std::logic_error when called again from inside its own OnGetVar or
// OnParseError handler.

// The message shown for syntax error 1..7; empty outside that range.
std::string ParseErrorMessage(int ParseError);

class TMathParser {
public:
    std::string ParseString;   // code page 1252, one byte per character
    std::uint16_t Angles = 0;  // 0 radians, 1 degrees, 2 grades
    TGetVarEvent OnGetVar;
    TParseErrorEvent OnParseError;

    void Evaluate();

    // Binds a variable name (compared ignoring ASCII case) to a value the host
    // keeps: the word reads *value when the scanner meets it, instead of asking
    // OnGetVar. A null address unbinds the name.
    void BindVariable(const std::string& name, const long double* value);

    long double ResultValue = 0.0L;
    bool Failed = false;
    std::uint16_t Position = 0;

private:
    // Scanner (Scanner.cpp).
    engine::Token ReadToken();
    engine::Token ReadNumber();
    engine::Token ReadWord();
    bool MatchFunctionName(std::uint16_t wordStart, std::uint16_t wordEnd);
    bool LookUpVariable(std::uint16_t wordStart, std::uint16_t wordEnd);
    unsigned char CharAt(std::size_t position) const;

    // Parser (Parser.cpp).
    void Parse();
    void EvaluateWithoutMachineCode(engine::Program* program);
    void EvaluateWithoutProgram(bool firstTime);
    void RunParser();
    void ShiftTo(std::uint8_t state);
    void Reduce(std::uint8_t rule);
    void PushEntry(const engine::StackEntry& entry);
    engine::StackEntry PopEntry();

    static constexpr std::uint8_t kStackSize = 15;

    std::array<engine::StackEntry, kStackSize> stack_{};
    std::uint8_t stackTop_ = 0;
    engine::StackEntry lookahead_{};
    engine::Token tokenKind_ = engine::Token::EndOfText;
    std::uint16_t tokenLength_ = 0;
    std::uint8_t errorCode_ = 0;
    bool calcError_ = false;
    bool evaluating_ = false;  // refuses an Evaluate started from one of the events

    // Compiled forms (Compiler.cpp, Executor.cpp): a text is parsed once more
    // without the host to record its steps, and later evaluations of the same
    // text replay them.
    bool Compile(engine::Program& program);
    void EmitOperandRead(engine::Program& program);
    void RunProgram(const engine::Program& program);
    bool AskHost(const engine::VariableWord& word, long double& answer,
                 const long double* pending, std::size_t depth, bool calcError);
    void HandOverToParser(const engine::VariableWord& word, const long double* pending,
                          std::size_t pendingCount, long double value, bool found, bool calcError);

    // Where a bound word's value lives, or null for a word the host is asked.
    const long double* BoundAddress(std::string_view word) const;
    void Link(engine::Program& program);
    void GenerateMachineCode(engine::Program& program);
    engine::MachineCode::Outputs MachineCodeOutputs() const;

    std::vector<engine::Binding> bindings_;
    std::uint32_t bindingsVersion_ = 1;  // counts the changes of bindings_

    bool machineCodeAllowed_ = true;  // off: the replay alone (the tests compare both)
    bool replayFirstSight_ = true;    // off: a text met for the first time is parsed

    bool compiling_ = false;                      // the scanner takes every variable word as known
    const engine::Program* replaying_ = nullptr;  // the program RunProgram is replaying
    bool faultFromOutside_ = false;               // the replay's fault came from the host or the exact parser
    engine::ProgramCache programs_;

    // The program the last evaluations ran, linked to the bindings as they
    // are, and its machine code: the code itself checks that ParseString and
    // Angles are still what it was made for, so an evaluation is a call.
    // Without code, `code` gives up at once. Forgotten (cleared) while an
    // evaluation is under way, and before anything can release the code; a
    // copied parser starts without it (it points into this one).
    struct CurrentProgram {
        engine::Program* program = nullptr;
        engine::MachineCode::Entry code = &engine::MachineCode::GiveUp;
        CurrentProgram() = default;
        CurrentProgram(const CurrentProgram&) {}
        CurrentProgram& operator=(const CurrentProgram&)
        {
            Clear();
            return *this;
        }
        void Clear()
        {
            program = nullptr;
            code = &engine::MachineCode::GiveUp;
        }
        void Set(engine::Program* p)
        {
            program = p;
            const engine::MachineCode::Entry made = p->Machine.Code();
            code = made != nullptr ? made : &engine::MachineCode::GiveUp;
        }
    } current_;
    void EvaluateSlowly();

    friend struct TMathParserProbe;  // lets the engine tests see which path ran
};

// Here with machine code, which is what nearly every evaluation comes down to:
// the same text as last time, the same angle unit, code that completes. Inline,
// so that a host's loop pays no call for it. Machine code asks no host and
// never faults (it gives up first), and it writes the outcome only when it
// completes: nothing to guard. It gives up too on another text or angle unit;
// while an evaluation is under way (an Evaluate from one of the parser's own
// events) there is no code to call.
inline void TMathParser::Evaluate()
{
    // The code hands back the parser only when it gave up: nothing of this
    // call has to survive the call.
    if (void* const gaveUp = current_.code(this); gaveUp != nullptr) [[unlikely]]
        static_cast<TMathParser*>(gaveUp)->EvaluateSlowly();
}
