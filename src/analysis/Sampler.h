#pragma once
// What the numerical tools sample: the value of an expression at one x, or
// nothing when the evaluation failed (a syntax error or a value outside a
// function's domain). The tools' numeric routines take one of these so they
// can run on a parser inside a window, or on plain C++ in tests and benchmarks.
#include <functional>
#include <optional>
#include <string>

class TMathParser;

using Sampler = std::function<std::optional<long double>(long double x)>;

// Samples expression with parser, binding x to variable (the tool's own X,
// which its OnGetVar handler answers) before each evaluation.
std::optional<long double> EvaluateAt(TMathParser& parser, long double& variable,
                                      const std::string& expression, long double x);
Sampler ParserSampler(TMathParser& parser, long double& variable, std::string expression);
