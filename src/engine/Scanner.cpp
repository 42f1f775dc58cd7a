// The scanner: cuts ParseString into tokens, one per call, from Position on.
// Variables are resolved here through OnGetVar, so the parser only ever sees
// numbers.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/Functions.h"
#include "engine/NumberLiteral.h"
#include "engine/Parser.h"

using engine::Token;

namespace {

// Position is 16-bit and must still be able to point one past the last
// character it reads; characters beyond this are not read, so an overlong text
// ends in a bad token there instead of wrapping Position round.
constexpr std::size_t kLongestText = 65534;

// A literal's text keeps at most this many characters; the rest of a longer
// literal starts the next token.
constexpr std::size_t kLongestLiteral = 80;

constexpr std::size_t kLongestExponent = 4;

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsWordCharacter(unsigned char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
unsigned char ToUpper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; }

constexpr engine::FunctionId kFunctionsInScanOrder[] = {
    engine::FunctionId::ABS,   engine::FunctionId::ATAN, engine::FunctionId::ACOS,
    engine::FunctionId::ASIN,  engine::FunctionId::COS,  engine::FunctionId::EXP,
    engine::FunctionId::LN,    engine::FunctionId::LOG,  engine::FunctionId::ROUND,
    engine::FunctionId::SIN,   engine::FunctionId::SQRT, engine::FunctionId::SQR,
    engine::FunctionId::TAN,   engine::FunctionId::TRUNC,
};

bool SameWordIgnoringCase(std::string_view word, std::string_view upperName)
{
    if (word.size() != upperName.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (ToUpper(static_cast<unsigned char>(word[i])) != static_cast<unsigned char>(upperName[i]))
            return false;
    }
    return true;
}

}  // namespace

// The character at 1-based `position`, or 0 past the readable text. A 0 ends
// every run (number, word, blanks) and reads as an unknown character.
unsigned char TMathParser::CharAt(std::size_t position) const
{
    if (position == 0 || position > std::min(ParseString.size(), kLongestText)) return 0;
    return static_cast<unsigned char>(ParseString[position - 1]);
}

Token TMathParser::ReadToken()
{
    while (CharAt(Position) == ' ') ++Position;
    tokenLength_ = 0;
    if (Position == 0 || Position > ParseString.size()) {
        // Position 0 only if a handler moved it; treat it as the end like any
        // other place outside the text.
        return Token::EndOfText;
    }
    const unsigned char c = ToUpper(CharAt(Position));
    if (c == '!') return Token::ErrorMark;
    if (IsDigit(c) || c == '.') return ReadNumber();
    if (IsLetter(c)) return ReadWord();

    Token kind;
    switch (c) {
    case '+': kind = Token::Plus; break;
    case '-': kind = Token::Minus; break;
    case '*': kind = Token::Times; break;
    case '/': kind = Token::Divide; break;
    case '^': kind = Token::Power; break;
    case '(': kind = Token::OpenParen; break;
    case ')': kind = Token::CloseParen; break;
    default: return Token::BadToken;
    }
    ++Position;
    tokenLength_ = 1;
    return kind;
}

Token TMathParser::ReadNumber()
{
    const std::size_t start = Position;
    std::size_t next = start;
    bool seenPoint = false;
    for (;;) {
        const unsigned char c = CharAt(next);
        if (IsDigit(c)) {
            ++next;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            ++next;
        } else {
            break;
        }
    }
    if (next - start == 1 && CharAt(start) == '.') return Token::BadToken;

    char text[kLongestLiteral + 1];
    std::size_t textLength = 0;
    auto keep = [&](char c) {
        if (textLength < kLongestLiteral) text[textLength++] = c;
    };
    for (std::size_t i = start; i < next; ++i) keep(static_cast<char>(CharAt(i)));
    if (ToUpper(CharAt(next)) == 'E') {
        keep('E');
        ++next;
        if (CharAt(next) == '+' || CharAt(next) == '-') keep(static_cast<char>(CharAt(next++)));
        for (std::size_t digits = 0; digits < kLongestExponent && IsDigit(CharAt(next)); ++digits)
            keep(static_cast<char>(CharAt(next++)));
    }

    const engine::LiteralConversion converted = engine::ConvertNumberText({text, textLength});
    if (!converted.Ok) {
        calcError_ = true;
        errorCode_ = 7;
        Position = static_cast<std::uint16_t>(start + converted.FailIndex);
        return Token::BadToken;
    }
    lookahead_.Value = converted.Value;
    tokenLength_ = static_cast<std::uint16_t>(std::min(next - start, kLongestLiteral));
    Position = static_cast<std::uint16_t>(start + tokenLength_);
    return Token::Number;
}

Token TMathParser::ReadWord()
{
    const std::uint16_t start = Position;
    std::uint16_t end = start;
    while (IsWordCharacter(CharAt(end))) ++end;

    if (MatchFunctionName(start, end)) return Token::FunctionName;
    const std::string_view word(ParseString.data() + start - 1, end - start);
    if (SameWordIgnoringCase(word, "MOD")) {
        Position = end;
        tokenLength_ = end - start;
        return Token::ModOperator;
    }
    if (LookUpVariable(start, end)) {
        tokenLength_ = end - start;
        return Token::Number;
    }
    return Token::BadToken;
}

bool TMathParser::MatchFunctionName(std::uint16_t wordStart, std::uint16_t wordEnd)
{
    const std::string_view word(ParseString.data() + wordStart - 1, wordEnd - wordStart);
    for (engine::FunctionId function : kFunctionsInScanOrder) {
        if (SameWordIgnoringCase(word, engine::FunctionName(function))) {
            lookahead_.Function = function;
            Position = wordEnd;
            tokenLength_ = wordEnd - wordStart;
            return true;
        }
    }
    return false;
}

void TMathParser::BindVariable(const std::string& name, const long double* value)
{
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(ToUpper(static_cast<unsigned char>(c)));
    auto binding = std::find_if(bindings_.begin(), bindings_.end(),
                                [&upper](const engine::Binding& b) { return b.Name == upper; });
    if (binding == bindings_.end()) {
        if (value == nullptr) return;
        bindings_.push_back(engine::Binding{std::move(upper), value});
    } else if (value == nullptr) {
        bindings_.erase(binding);
    } else if (binding->Address == value) {
        return;
    } else {
        binding->Address = value;
    }
    // Compiled texts notice this at their next evaluation and link again.
    if (++bindingsVersion_ == 0) bindingsVersion_ = 1;
    current_.Clear();
}

const long double* TMathParser::BoundAddress(std::string_view word) const
{
    for (const engine::Binding& binding : bindings_)
        if (SameWordIgnoringCase(word, binding.Name)) return binding.Address;
    return nullptr;
}

bool TMathParser::LookUpVariable(std::uint16_t wordStart, std::uint16_t wordEnd)
{
    Position = wordEnd;
    if (compiling_) return true;
    if (!bindings_.empty()) {
        const std::string_view word(ParseString.data() + wordStart - 1, wordEnd - wordStart);
        if (const long double* bound = BoundAddress(word)) {
            lookahead_.Value = *bound;
            return true;
        }
    }
    bool found = false;
    if (OnGetVar) {
        const std::string name(ParseString, wordStart - 1, wordEnd - wordStart);
        OnGetVar(*this, name, lookahead_.Value, found);
    }
    return found;
}
