#pragma once
// The tests' view of which path an evaluation takes: the first evaluation of a
// text parses it (the exact path) and records it; later ones replay the record.
#include <vector>

#include "engine/Parser.h"

struct TMathParserProbe {
    // The next Evaluate meets its text for the first time: the exact path.
    // and parses it, rather than replaying the steps it has just recorded.
    static void ForgetCompiledTexts(TMathParser& parser)
    {
        parser.programs_ = engine::ProgramCache{};
        parser.current_.Clear();
        parser.replayFirstSight_ = false;
    }

    // Records ParseString now, as a first evaluation would, without evaluating
    // it: the next Evaluate replays the record when the text allows it.
    static void CompileParseString(TMathParser& parser)
    {
        if (parser.programs_.Find(parser.ParseString) != nullptr) return;
        parser.current_.Clear();  // the slot taken may hold the code it calls
        const std::uint16_t position = parser.Position;
        parser.Compile(parser.programs_.Replace(parser.ParseString));
        parser.Position = position;
    }

    // The steps recorded for ParseString (empty when it has none).
    static std::vector<engine::OpCode> CompiledSteps(TMathParser& parser)
    {
        std::vector<engine::OpCode> steps;
        const engine::Program* program = parser.programs_.Find(parser.ParseString);
        if (program != nullptr)
            for (const engine::Instruction& step : program->Code) steps.push_back(step.Code);
        return steps;
    }

    // Links ParseString's record to the bindings and makes its machine code
    // for the current angle unit now, rather than after a few replays.
    static bool GenerateMachineCode(TMathParser& parser)
    {
        CompileParseString(parser);
        engine::Program* program = parser.programs_.Find(parser.ParseString);
        if (program == nullptr || !program->Runnable) return false;
        parser.current_.Clear();  // the code it calls may be this one's, about to be remade
        if (program->LinkedTo != parser.bindingsVersion_) parser.Link(*program);
        return program->Machine.Generate(*program, parser.Angles, parser.MachineCodeOutputs());
    }

    // Whether the next Evaluate of ParseString runs machine code.
    static bool RunsMachineCode(TMathParser& parser)
    {
        const engine::Program* program = parser.programs_.Find(parser.ParseString);
        return program != nullptr && program->Runnable && program->LinkedTo == parser.bindingsVersion_ &&
               program->Machine.Code() != nullptr && program->Machine.Angles() == parser.Angles;
    }

    // Runs ParseString's machine code alone, as Evaluate would before anything
    // else, with `result` as ResultValue: 0 when it completed and wrote the
    // outcome, non-zero when it gave up (leaving ResultValue, Position and
    // Failed as they were) or when the text has no code now.
    static int RunMachineCodeAlone(TMathParser& parser, long double& result)
    {
        if (!RunsMachineCode(parser)) return -1;
        parser.ResultValue = result;
        void* const gaveUp = parser.programs_.Find(parser.ParseString)->Machine.Code()(&parser);
        result = parser.ResultValue;
        if (gaveUp != nullptr && gaveUp != &parser) return -2;  // not a valid answer
        return gaveUp != nullptr;
    }

    // The replay alone, never machine code.
    static void AllowMachineCode(TMathParser& parser, bool allowed)
    {
        parser.machineCodeAllowed_ = allowed;
        parser.current_.Clear();
        parser.replayFirstSight_ = true;
        engine::Program* program = parser.programs_.Find(parser.ParseString);
        if (!allowed && program != nullptr) program->Machine.Release();
    }

    // Whether the next Evaluate of ParseString replays a record.
    static bool RunsCompiledForm(TMathParser& parser)
    {
        const engine::Program* program = parser.programs_.Find(parser.ParseString);
        return program != nullptr && program->Runnable;
    }
};

namespace engine_test {

// Exact: the text parsed. Compiled: the recorded steps replayed. Generated:
// the machine code made for them, where the text has it (every word bound).
enum class Path { Exact, Compiled, Generated };
inline constexpr Path kBothPaths[] = {Path::Exact, Path::Compiled};
inline constexpr Path kAllPaths[] = {Path::Exact, Path::Compiled, Path::Generated};

inline const char* PathName(Path path)
{
    switch (path) {
    case Path::Exact: return "exact";
    case Path::Compiled: return "compiled";
    default: return "generated";
    }
}

// Call after setting ParseString (and Angles), just before Evaluate.
inline void PrepareFor(TMathParser& parser, Path path)
{
    TMathParserProbe::AllowMachineCode(parser, path == Path::Generated);
    if (path == Path::Exact)  // after AllowMachineCode, which lets a first sight replay
        TMathParserProbe::ForgetCompiledTexts(parser);
    else if (path == Path::Compiled)
        TMathParserProbe::CompileParseString(parser);
    else
        TMathParserProbe::GenerateMachineCode(parser);
}

}  // namespace engine_test
