/*
 * Turns a parser and an expression into a function of x, setting the bound variable before each
 * evaluation because the parser reads it while evaluating.
 */
#include "analysis/Sampler.h"

#include <utility>

#include "engine/Parser.h"

std::optional<long double> EvaluateAt(TMathParser& parser, long double& variable,
                                      const std::string& expression, long double x)
{
    variable = x;
    parser.ParseString = expression;
    parser.Evaluate();
    if (parser.Failed)
        return std::nullopt;
    return parser.ResultValue;
}

Sampler ParserSampler(TMathParser& parser, long double& variable, std::string expression)
{
    // The parser and variable are held by reference and must outlive the sampler; the expression
    // is its own copy.
    return [&parser, &variable, expression = std::move(expression)](long double x) {
        return EvaluateAt(parser, variable, expression, x);
    };
}
