#pragma once
// The tests' view of which path an evaluation takes: the first evaluation of a
// text parses it (the exact path) and records it; later ones replay the record.
#include <vector>

#include "engine/Parser.h"

struct TMathParserProbe {
    // The next Evaluate meets its text for the first time: the exact path.
    static void ForgetCompiledTexts(TMathParser& parser) { parser.Programs = engine::ProgramCache{}; }

    // Records ParseString now, as a first evaluation would, without evaluating
    // it: the next Evaluate replays the record when the text allows it.
    static void CompileParseString(TMathParser& parser)
    {
        if (parser.Programs.Find(parser.ParseString) != nullptr) return;
        const std::uint16_t position = parser.Position;
        parser.Compile(parser.Programs.Replace(parser.ParseString));
        parser.Position = position;
    }

    // The steps recorded for ParseString (empty when it has none).
    static std::vector<engine::OpCode> CompiledSteps(TMathParser& parser)
    {
        std::vector<engine::OpCode> steps;
        const engine::Program* program = parser.Programs.Find(parser.ParseString);
        if (program != nullptr)
            for (const engine::Instruction& step : program->Code) steps.push_back(step.Code);
        return steps;
    }

    // Whether the next Evaluate of ParseString replays a record.
    static bool RunsCompiledForm(TMathParser& parser)
    {
        const engine::Program* program = parser.Programs.Find(parser.ParseString);
        return program != nullptr && program->Runnable;
    }
};

namespace engine_test {

enum class Path { Exact, Compiled };
inline constexpr Path kBothPaths[] = {Path::Exact, Path::Compiled};

inline const char* PathName(Path path) { return path == Path::Exact ? "exact" : "compiled"; }

// Call after setting ParseString, just before Evaluate.
inline void PrepareFor(TMathParser& parser, Path path)
{
    if (path == Path::Exact)
        TMathParserProbe::ForgetCompiledTexts(parser);
    else
        TMathParserProbe::CompileParseString(parser);
}

}  // namespace engine_test
