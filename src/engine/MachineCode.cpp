// The generator of MachineCode, with asmjit. The running value lives in st(0)
// from step to step; pending left operands in slots of the frame. Every
// failure of a check jumps to an exit that empties the x87 stack and returns
// 1, so the replay takes over; no exception ever crosses the generated code
// (the rules computed by a call are wrapped in functions that catch).
#include "engine/MachineCode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Arithmetic.h"
#include "engine/Functions.h"
#include "engine/Program.h"

#ifdef COURBIX_MACHINE_CODE
#include <asmjit/x86.h>
#endif

namespace engine {

#ifdef COURBIX_MACHINE_CODE
namespace {

// The rules that call into the library, as the replay computes them: 0 and
// the result in place, or 1 when the rule fails or would fault.
int PowerStep(long double* operands) noexcept
{
    try {
        const std::optional<long double> r = Power(operands[0], operands[1]);
        if (!r) return 1;
        operands[1] = *r;
        return 0;
    } catch (...) {
        return 1;
    }
}

int RemainderStep(long double* operands) noexcept
{
    try {
        const std::optional<long double> r = Remainder(operands[0], operands[1]);
        if (!r) return 1;
        operands[1] = *r;
        return 0;
    } catch (...) {
        return 1;
    }
}

int PowerOfLiteralStep(long double* value, const Instruction* step) noexcept
{
    try {
        const LiteralExponent exponent{step->Constant, step->ConstantHasFraction,
                                       step->ConstantEven};
        const std::optional<long double> r = PowerOfLiteral(*value, exponent);
        if (!r) return 1;
        *value = *r;
        return 0;
    } catch (...) {
        return 1;
    }
}

int FunctionStep(long double* argument, int function, int angles) noexcept
{
    try {
        const std::optional<long double> r = ApplyFunction(
            static_cast<FunctionId>(function), *argument, static_cast<std::uint16_t>(angles));
        if (!r) return 1;
        *argument = *r;
        return 0;
    } catch (...) {
        return 1;
    }
}

// The library's own routines, those the replay calls.
long double (*const kSine)(long double) = ::sinl;
long double (*const kCosine)(long double) = ::cosl;
long double (*const kExponential)(long double) = ::expl;
long double (*const kLogarithm)(long double) = ::logl;

// Never destroyed: a parser that outlives the others at exit still releases
// its code into it.
asmjit::JitRuntime& Runtime()
{
    static asmjit::JitRuntime* const runtime = new asmjit::JitRuntime();
    return *runtime;
}

using namespace asmjit;
using namespace asmjit::x86;

constexpr int kSlots = static_cast<int>(kMostPending) + 2;
constexpr int kFrame = 16 + 16 * kSlots;  // the argument of a call, then the slots
constexpr int kRegisters = 8;              // the x87 unit's stack

// What the code knows of a value where it is computed: finite, with a
// magnitude of at most 2^bound, or nothing. The replay checks every result of
// an addition, subtraction, multiplication or division for an overflow or an
// invalid operation; with finite operands neither can happen (the divisor is
// checked first) unless the result leaves the range, so where the bounds show
// it stays inside, the check could never fail and is left out.
struct Magnitude {
    bool finite = false;
    int bound = 0;
};

constexpr int kTiny = -16500;          // below the smallest denormal
constexpr int kLargestSafe = 16383;    // 2^16383 is below the largest long double
constexpr int kAnyFinite = 16384;      // the largest long double is below 2^16384
// Bound words are checked on entry to be finite (and no encoding the x87 unit
// refuses) with a magnitude below 2^kWordBound; any other value gives up.
constexpr int kWordBound = 1024;
constexpr int kSmallestNormal = -16382;  // the smallest normal long double is 2^-16382
constexpr int kExponentBias = 0x3FFF;

Magnitude OfConstant(long double value)
{
    if (!std::isfinite(value)) return {};
    if (value == 0.0L) return {true, kTiny};
    return {true, std::ilogb(value) + 1};
}

Magnitude Sum(Magnitude a, Magnitude b)
{
    if (!a.finite || !b.finite) return {};
    return {true, std::max(a.bound, b.bound) + 1};
}

Magnitude Product(Magnitude a, Magnitude b)
{
    if (!a.finite || !b.finite) return {};
    return {true, std::max(a.bound + b.bound, kTiny)};
}

// The bound words a text reads, in the order first read.
std::vector<const long double*> WordsRead(const Program& program)
{
    std::vector<const long double*> words;
    for (const Instruction& step : program.Code) {
        if (step.Bound == nullptr || !ReadsAWord(step.Code)) continue;
        if (std::find(words.begin(), words.end(), step.Bound) == words.end())
            words.push_back(step.Bound);
    }
    return words;
}

bool ReadsAngles(const Program& program);

// Whether a step divides by the bound word at `address` itself.
bool IsDivisor(const Program& program, const long double* address)
{
    for (const Instruction& step : program.Code)
        if (step.Code == OpCode::DivideBound && step.Bound == address) return true;
    return false;
}

// How the generated code holds what the replay keeps in memory.
struct Layout {
    // Calls a library routine or a rule out of line: the x87 stack is empty at
    // each call, so pending left operands wait in slots of a frame.
    bool callsOut = false;
    // Pending left operands stay on the x87 stack beneath the running value.
    bool pendingInRegisters = false;
    // Bound words read more than once, loaded once at the start and kept at
    // the bottom of the x87 stack. Nothing the code calls can write the host's
    // storage, so reading it earlier reads the same value.
    std::vector<const long double*> cached;
};

class Generator {
public:
    Generator(Assembler& a, std::uint16_t angles, const Layout& layout,
              const MachineCode::Outputs& outputs)
        : a_(a), angles_(angles), layout_(layout), outputs_(outputs)
    {
        for (Label& label : bail_) label = a_.newLabel();
        exit_ = a_.newLabel();
    }

    bool Emit(const Program& program)
    {
        // A text that calls nothing keeps its slots below the stack pointer
        // (the 128 bytes no signal handler touches) and needs no frame.
        if (layout_.callsOut) {
            a_.push(rbx);
            a_.sub(rsp, kFrame);
            a_.mov(rbx, rdi);
        }
        if (!RequireSameState(program.Text, ReadsAngles(program))) return false;
        for (const long double* address : WordsRead(program))
            GuardWord(address, IsDivisor(program, address));
        for (const long double* address : layout_.cached) {
            LoadFromMemory(address);
            ++height_;
        }
        if (height_ > kRegisters) return false;
        const std::vector<Instruction>& code = program.Code;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const OpCode next = i + 1 < code.size() ? code[i + 1].Code : OpCode::Finish;
            if (!Step(code[i], next)) return false;
        }
        for (const auto& block : outOfTheWay_) block();
        // The exits: empty the x87 stack, say so, and leave.
        for (int i = kRegisters; i > 0; --i) {
            a_.bind(bail_[i]);
            a_.fstp(st0);
        }
        a_.bind(bail_[0]);
        a_.mov(rax, Parser());
        a_.bind(exit_);
        if (layout_.callsOut) {
            a_.add(rsp, kFrame);
            a_.pop(rbx);
        }
        a_.ret();
        for (const Literal& literal : constants_) {
            a_.align(AlignMode::kData, 16);
            a_.bind(literal.label);
            if (literal.size == 4) {
                const float narrow = static_cast<float>(literal.value);
                a_.embed(&narrow, 4);
            } else if (literal.size == 8) {
                const double narrow = static_cast<double>(literal.value);
                a_.embed(&narrow, 8);
            } else {
                a_.embed(&literal.value, 10);
            }
        }
        return true;
    }

private:
    Mem Slot(int i) const
    {
        return layout_.callsOut ? tword_ptr(rsp, 16 + 16 * i) : tword_ptr(rsp, -16 * (i + 1));
    }

    // The exit for a failed check, `extra` entries above the tracked ones.
    const Label& Bail(int extra = 0) const
    {
        return bail_[std::min(height_ + extra, kRegisters)];  // Room keeps it within
    }

    // Room for `extra` more entries on the x87 stack.
    bool Room(int extra) const { return height_ + extra <= kRegisters; }

    // A literal in the narrowest form that holds it exactly: the x87 unit
    // reads 32 and 64 bits faster than 80, and widens them exactly.
    Mem Constant(long double value, bool narrow = false)
    {
        const Label label = a_.newLabel();
        std::uint32_t size = 10;
        if (narrow && !std::isnan(value)) {
            if (static_cast<long double>(static_cast<float>(value)) == value) size = 4;
            else if (static_cast<long double>(static_cast<double>(value)) == value) size = 8;
        }
        constants_.push_back({label, value, size});
        const Mem memory(label, 0, size);
        return memory;
    }

    void LoadConstant(long double value)
    {
        if (value == 0.0L && !std::signbit(value)) a_.fldz();
        else if (value == 1.0L) a_.fld1();
        else a_.fld(Constant(value, true));
    }

    Gp Parser() const { return layout_.callsOut ? rbx : rdi; }

    // The running value in st(0): 0 before the first step that sets it.
    void NeedValue()
    {
        if (!live_) {
            a_.fldz();
            ++height_;
            value_ = {true, kTiny};
        }
        live_ = true;
    }

    void DropValue()
    {
        if (live_) {
            a_.fstp(st0);
            --height_;
        }
        live_ = false;
    }

    void LoadFromMemory(const long double* address)
    {
        LoadAddress(address);
        a_.fld(tword_ptr(rax));
    }

    // Where the copy of a bound word sits now, `above` entries pushed on top
    // of the tracked ones; -1 when it is read from memory.
    int CachedIndex(const long double* address, int above = 0) const
    {
        for (std::size_t j = 0; j < layout_.cached.size(); ++j)
            if (layout_.cached[j] == address) return height_ - 1 - static_cast<int>(j) + above;
        return -1;
    }

    // Pushes a bound word's value.
    void LoadBound(const long double* address)
    {
        const int index = CachedIndex(address);
        if (index >= 0) a_.fld(st(index));
        else LoadFromMemory(address);
        ++height_;
    }

    // Gives up unless the parser is where the code was made for: the same
    // angle unit, and `text` as ParseString, its
    // length and then its bytes compared with the text's own, eight at a time
    // with two overlapping reads at the ends, as SameText compares them.
    bool RequireSameState(const std::string& text, bool readsAngles)
    {
        const std::size_t n = text.size();
        if (outputs_.textData < 0 || outputs_.textSize < 0 || n > 0x7FFFFFFF) return false;
        const Gp parser = Parser();
        // A text whose value owes nothing to the angle unit gives the same
        // value under any unit: no need to look at it.
        if (readsAngles) {
            a_.cmp(word_ptr(parser, outputs_.angles), angles_);
            a_.jne(Bail());
        }
        a_.cmp(qword_ptr(parser, outputs_.textSize), static_cast<std::int32_t>(n));
        a_.jne(Bail());
        if (n == 0) return true;
        a_.mov(rcx, qword_ptr(parser, outputs_.textData));
        const auto same = [&](std::size_t at, std::size_t size) {
            const std::int32_t displacement = static_cast<std::int32_t>(at);
            if (size == 8) {
                std::uint64_t word;
                std::memcpy(&word, text.data() + at, 8);
                a_.mov(rax, word);
                raxHolds_ = nullptr;
                a_.cmp(qword_ptr(rcx, displacement), rax);
            } else if (size == 4) {
                std::int32_t word;
                std::memcpy(&word, text.data() + at, 4);
                a_.cmp(dword_ptr(rcx, displacement), word);
            } else if (size == 2) {
                std::int16_t word;
                std::memcpy(&word, text.data() + at, 2);
                a_.cmp(word_ptr(rcx, displacement), word);
            } else {
                a_.cmp(byte_ptr(rcx, displacement), static_cast<std::int8_t>(text[at]));
            }
            a_.jne(Bail());
        };
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8) same(i, 8);
            same(n - 8, 8);
        } else if (n == 1 || n == 3 || n == 7) {
            // With the terminating zero std::string keeps after the text
            // (there: the length was compared first): one read.
            same(0, n + 1);
        } else {
            const std::size_t size = n >= 4 ? 4 : n >= 2 ? 2 : 1;
            same(0, size);
            if (n > size) same(n - size, size);
        }
        return true;
    }

    // Gives up unless the word at `address` is an ordinary value: zero, or a
    // number with its integer bit set (a normal number, or the denormal the
    // x87 unit takes as one) of magnitude below 2^kWordBound, and so at
    // least 2^kSmallestNormal unless zero. A word some step divides by gives
    // up at zero too (that step would fail), so that the step need not look.
    // Read from its exponent and integer bit; a clear integer bit (zero, a
    // denormal or an encoding the x87 unit refuses) is looked at out of the
    // way. Leaves the address in rax.
    void GuardWord(const long double* address, bool divisor)
    {
        const Label ordinary = a_.newLabel();
        const Label noIntegerBit = a_.newLabel();
        LoadAddress(address);
        // The exponent, the sign shifted out: below 2^kWordBound, or give up
        // (which also covers infinities and NaNs).
        a_.movzx(ecx, word_ptr(rax, 8));
        a_.shl(ecx, 17);
        a_.cmp(ecx, (kExponentBias + kWordBound) << 17);
        a_.jae(Bail());
        // The integer bit is the significand's sign.
        a_.cmp(qword_ptr(rax), 0);
        a_.jge(noIntegerBit);
        a_.bind(ordinary);
        // Out of the way: only a zero goes on (all of it zero but the sign).
        outOfTheWay_.push_back([this, noIntegerBit, ordinary, divisor, bail = Bail()] {
            a_.bind(noIntegerBit);
            if (divisor) {
                a_.jmp(bail);
                return;
            }
            a_.jne(bail);  // the significand is not zero
            a_.test(ecx, ecx);
            a_.jnz(bail);
            a_.jmp(ordinary);
        });
    }

    // rax := address, unless it holds it already.
    void LoadAddress(const long double* address)
    {
        if (raxHolds_ != address) a_.mov(rax, reinterpret_cast<std::uint64_t>(address));
        raxHolds_ = address;
    }

    // The running value checked unless it is known to be finite.
    void CheckUnlessKnown(Magnitude result)
    {
        if (result.finite && result.bound <= kLargestSafe) {
            value_ = result;
            return;
        }
        RequireFinite();
        value_ = {true, kAnyFinite};
    }

    Magnitude PopPending()
    {
        const Magnitude left = pendingMagnitudes_.back();
        pendingMagnitudes_.pop_back();
        return left;
    }

    // Not finite exactly when r - r is a NaN, unordered with itself.
    void RequireFinite()
    {
        a_.fld(st0);
        a_.fsub(st0, st0);
        a_.fucomip(st0);
        a_.jp(Bail());
    }

    // st(0) a divisor: a NaN (a fault) or a zero (a calculation error) gives up.
    void RequireNonZeroDivisor(int extra)
    {
        a_.fldz();
        a_.fucomip(st1);
        a_.jp(Bail(extra));
        a_.je(Bail(extra));
    }

    // The value not a NaN, and its magnitude within `limit`.
    void RequireWithin(long double limit)
    {
        a_.fld(st0);
        a_.fabs();
        a_.fld(Constant(limit, true));
        a_.fucomip(st1);
        a_.jp(Bail(1));
        a_.jb(Bail(1));
        a_.fstp(st0);
    }

    // The running value handed to a library routine, its result the new value.
    void CallWithValue(long double (*routine)(long double))
    {
        a_.fstp(tword_ptr(rsp));
        raxHolds_ = nullptr;
        a_.mov(rax, reinterpret_cast<std::uint64_t>(routine));
        a_.call(rax);
    }

    // A rule computed by one of the Step functions on slot `operands`.
    void CallStep(const void* function, int operands)
    {
        a_.lea(rdi, Slot(operands));
        raxHolds_ = nullptr;
        a_.mov(rax, reinterpret_cast<std::uint64_t>(function));
        a_.call(rax);
        a_.test(eax, eax);
        a_.jnz(Bail());
    }

    // A left operand set aside for a rule to come.
    bool PushPending(bool copy)
    {
        pendingMagnitudes_.push_back(value_);
        if (layout_.pendingInRegisters) {
            // The value itself becomes the pending operand, in place; a copy
            // above it stays the running value when the next step reads it.
            if (copy) {
                if (!Room(2)) return false;
                a_.fld(st0);
                ++height_;
            } else {
                live_ = false;
            }
            ++pending_;
            return Room(2);
        }
        if (pending_ >= kSlots - 2) return false;
        if (copy) {
            a_.fld(st0);
            a_.fstp(Slot(pending_++));
        } else {
            a_.fstp(Slot(pending_++));
            --height_;
            live_ = false;
        }
        return true;
    }

    // A binary rule with the pending left operand and the running value.
    // `registerForm` computes st(1) := st(1) op st(0) and pops (left op right);
    // `memoryForm` st(1) := st(0) op st(1) and pops, with the left operand
    // loaded on top.
    template <typename RegisterForm, typename MemoryForm>
    bool PendingRule(RegisterForm registerForm, MemoryForm memoryForm)
    {
        if (pending_ == 0 || !Room(1)) return false;
        --pending_;
        if (layout_.pendingInRegisters) {
            registerForm();
            --height_;
        } else {
            a_.fld(Slot(pending_));
            memoryForm();
        }
        return true;
    }

    bool Step(const Instruction& step, OpCode next)
    {
        using namespace function_detail;
        // Whether the running value is, unchanged, the word just read.
        const long double* const valueIsWord = valueWord_;
        valueWord_ = nullptr;
        switch (step.Code) {
        case OpCode::Constant:
            DropValue();
            if (!Room(1)) return false;
            LoadConstant(step.Constant);
            ++height_;
            live_ = true;
            value_ = OfConstant(step.Constant);
            return true;
        case OpCode::LoadBound:
            DropValue();
            if (!Room(1)) return false;
            LoadBound(step.Bound);
            live_ = true;
            value_ = {true, kWordBound};
            valueWord_ = step.Bound;
            return true;
        case OpCode::Push:
            NeedValue();
            // The next operand overwrites the value: no copy to keep.
            return PushPending(next != OpCode::Constant && next != OpCode::LoadBound);
        case OpCode::PushBound:
            NeedValue();
            if (!PushPending(false) || !Room(1)) return false;
            LoadBound(step.Bound);
            live_ = true;
            value_ = {true, kWordBound};
            valueWord_ = step.Bound;
            return true;
        case OpCode::AddBound:
        case OpCode::SubtractBound:
        case OpCode::MultiplyBound:
        case OpCode::DivideBound: {
            NeedValue();
            if (!Room(2)) return false;
            const Magnitude word{true, kWordBound};
            // A word is checked on entry to be zero or at least
            // 2^kSmallestNormal: a divisor that is not zero bounds the quotient.
            const Magnitude result =
                step.Code == OpCode::MultiplyBound ? Product(value_, word)
                : step.Code == OpCode::DivideBound
                    ? (value_.finite ? Magnitude{true, value_.bound - kSmallestNormal} : Magnitude{})
                    : Sum(value_, word);
            if (step.Code == OpCode::MultiplyBound && valueIsWord == step.Bound) {
                // The word times itself: the value it was just read into
                // squared, rather than read again.
                a_.fmul(st0, st0);
                CheckUnlessKnown(result);
                return true;
            }
            // A divisor word is never zero here: its check on entry gave up.
            if (const int index = CachedIndex(step.Bound); index >= 0) {
                // st(0) := value op word, the word read where it is kept.
                switch (step.Code) {
                case OpCode::AddBound: a_.fadd(st0, st(index)); break;
                case OpCode::SubtractBound: a_.fsub(st0, st(index)); break;
                case OpCode::MultiplyBound: a_.fmul(st0, st(index)); break;
                default: a_.fdiv(st0, st(index)); break;
                }
                CheckUnlessKnown(result);
                return true;
            }
            LoadFromMemory(step.Bound);  // st(0) the word, st(1) the value
            switch (step.Code) {
            case OpCode::AddBound: a_.faddp(st1); break;
            case OpCode::SubtractBound: a_.fsubp(st1); break;  // value - word
            case OpCode::MultiplyBound: a_.fmulp(st1); break;
            default:
                a_.fdivp(st1);  // value / word
                break;
            }
            CheckUnlessKnown(result);
            return true;
        }
        case OpCode::Negate:
            NeedValue();
            a_.fchs();
            return true;
        case OpCode::Add:
            NeedValue();
            if (!PendingRule([&] { a_.faddp(st1); }, [&] { a_.faddp(st1); })) return false;
            CheckUnlessKnown(Sum(PopPending(), value_));
            return true;
        case OpCode::Subtract:
            NeedValue();
            if (!PendingRule([&] { a_.fsubp(st1); }, [&] { a_.fsubrp(st1); })) return false;
            CheckUnlessKnown(Sum(PopPending(), value_));
            return true;
        case OpCode::Multiply:
            NeedValue();
            if (!PendingRule([&] { a_.fmulp(st1); }, [&] { a_.fmulp(st1); })) return false;
            CheckUnlessKnown(Product(PopPending(), value_));
            return true;
        case OpCode::Divide:
            NeedValue();
            if (!Room(1)) return false;
            RequireNonZeroDivisor(0);
            if (!PendingRule([&] { a_.fdivp(st1); }, [&] { a_.fdivrp(st1); })) return false;
            PopPending();
            CheckUnlessKnown({});
            return true;
        case OpCode::AddConstant:
        case OpCode::SubtractConstant:
        case OpCode::MultiplyConstant:
            NeedValue();
            if (!Room(1)) return false;
            if (const Mem literal = Constant(step.Constant, true); literal.size() != 10) {
                // The operation reads the literal itself, widened exactly.
                if (step.Code == OpCode::AddConstant) a_.fadd(literal);
                else if (step.Code == OpCode::SubtractConstant) a_.fsub(literal);  // value - literal
                else a_.fmul(literal);
            } else {
                a_.fld(literal);
                if (step.Code == OpCode::AddConstant) a_.faddp(st1);
                else if (step.Code == OpCode::SubtractConstant) a_.fsubp(st1);  // value - literal
                else a_.fmulp(st1);
            }
            CheckUnlessKnown(step.Code == OpCode::MultiplyConstant
                                 ? Product(value_, OfConstant(step.Constant))
                                 : Sum(value_, OfConstant(step.Constant)));
            return true;
        case OpCode::DivideConstant:
            NeedValue();
            if (!Room(1)) return false;
            // A literal divisor that fails fails every time: the replay's case.
            if (std::isnan(step.Constant) || step.Constant == 0.0L) {
                a_.jmp(Bail());
                return true;
            }
            if (const Mem literal = Constant(step.Constant, true); literal.size() != 10) {
                a_.fdiv(literal);  // value / literal
            } else {
                a_.fld(literal);
                a_.fdivp(st1);  // value / literal
            }
            // |value / literal| <= 2^bound / 2^ilogb(literal)
            CheckUnlessKnown(value_.finite && std::isfinite(step.Constant)
                                 ? Magnitude{true, value_.bound - std::ilogb(step.Constant)}
                                 : Magnitude{});
            return true;
        case OpCode::Power:
        case OpCode::Remainder:
            NeedValue();
            if (!layout_.callsOut || pending_ == 0) return false;
            a_.fstp(Slot(pending_));  // just above the left operand
            --height_;
            --pending_;
            PopPending();
            value_ = {};
            CallStep(step.Code == OpCode::Power ? reinterpret_cast<const void*>(&PowerStep)
                                                : reinterpret_cast<const void*>(&RemainderStep),
                     pending_);
            a_.fld(Slot(pending_ + 1));
            ++height_;
            return true;
        case OpCode::PowerConstant:
            NeedValue();
            if (!layout_.callsOut) return false;
            a_.fstp(Slot(pending_));
            --height_;
            value_ = {};
            a_.mov(rsi, reinterpret_cast<std::uint64_t>(&step));
            CallStep(reinterpret_cast<const void*>(&PowerOfLiteralStep), pending_);
            a_.fld(Slot(pending_));
            ++height_;
            return true;
        case OpCode::RemainderConstant:
            NeedValue();
            if (!layout_.callsOut) return false;
            a_.fstp(Slot(pending_));
            a_.fld(Constant(step.Constant));
            a_.fstp(Slot(pending_ + 1));
            --height_;
            value_ = {};
            CallStep(reinterpret_cast<const void*>(&RemainderStep), pending_);
            a_.fld(Slot(pending_ + 1));
            ++height_;
            return true;
        case OpCode::Function:
            NeedValue();
            if (!layout_.callsOut) return false;
            a_.fstp(Slot(pending_));
            --height_;
            value_ = {};
            a_.mov(esi, static_cast<int>(step.Function));
            a_.mov(edx, static_cast<int>(angles_));
            CallStep(reinterpret_cast<const void*>(&FunctionStep), pending_);
            a_.fld(Slot(pending_));
            ++height_;
            return true;
        case OpCode::AbsoluteValue:
            NeedValue();
            a_.fabs();
            return true;
        case OpCode::SquareRoot:
            NeedValue();
            if (!Room(1)) return false;
            // 0 compared with the value: a NaN or a value below 0 gives up.
            a_.fldz();
            a_.fucomip(st1);
            a_.jp(Bail());
            a_.ja(Bail());
            a_.fsqrt();
            value_ = value_.finite ? Magnitude{true, (value_.bound + 1) / 2} : Magnitude{};
            return true;
        case OpCode::Sine:
        case OpCode::Cosine:
            NeedValue();
            if (!Room(2)) return false;
            RequireWithin(kTrigonometryLimit);
            if (IsAngleUnit(angles_)) {
                if (!layout_.callsOut) return false;
                // As ToRadians: the angle times pi, then times the unit's fraction.
                if (angles_ != kRadians) {
                    a_.fld(Constant(kPi));
                    a_.fmulp(st1);
                    a_.fld(Constant(angles_ == kDegrees ? kOneOver180 : kOneOver200));
                    a_.fmulp(st1);
                }
                CallWithValue(step.Code == OpCode::Sine ? kSine : kCosine);
                value_ = {true, 1};
            }
            return true;
        case OpCode::Exponential:
            NeedValue();
            if (!layout_.callsOut || !Room(2)) return false;
            RequireWithin(kExpLimit);
            CallWithValue(kExponential);
            value_ = {true, kAnyFinite};  // e^11356 is below 2^16384
            return true;
        case OpCode::NaturalLogarithm:
            NeedValue();
            if (!layout_.callsOut || !Room(1)) return false;
            // 0 compared with the value: a NaN or a value at or below 0 gives up.
            a_.fldz();
            a_.fucomip(st1);
            a_.jp(Bail());
            a_.jae(Bail());
            CallWithValue(kLogarithm);
            // |ln v| <= 11357 for a finite v
            value_ = value_.finite ? Magnitude{true, 14} : Magnitude{};
            return true;
        case OpCode::Finish:
            NeedValue();
            if (pending_ != 0) return false;
            a_.fstp(tword_ptr(Parser(), outputs_.result));
            for (std::size_t j = 0; j < layout_.cached.size(); ++j) a_.fstp(st0);
            a_.mov(word_ptr(Parser(), outputs_.position), step.Position);  // the whole text read
            a_.mov(byte_ptr(Parser(), outputs_.failed), 0);
            live_ = false;
            height_ = 0;
            a_.xor_(eax, eax);
            if (layout_.callsOut) a_.jmp(exit_);
            else a_.ret();
            return true;
        default:
            // A word the host is asked for: only the replay can ask.
            return false;
        }
    }

    struct Literal {
        Label label;
        long double value;
        std::uint32_t size;
    };

    Assembler& a_;
    std::uint16_t angles_;
    const Layout& layout_;
    const MachineCode::Outputs& outputs_;
    std::array<Label, kRegisters + 1> bail_;  // bail_[n]: n entries to pop
    Label exit_;
    std::vector<Literal> constants_;
    bool live_ = false;
    int pending_ = 0;
    Magnitude value_{true, kTiny};  // what is known of the running value
    std::vector<Magnitude> pendingMagnitudes_;
    int height_ = 0;  // entries on the x87 stack, temporaries aside
    const long double* valueWord_ = nullptr;  // the word the running value is a copy of
    const long double* raxHolds_ = nullptr;    // the address rax holds now
    std::vector<std::function<void()>> outOfTheWay_;  // blocks placed after the exits
};

// Whether the code for `program` calls a function.
bool CallsOut(const Program& program, std::uint16_t angles)
{
    for (const Instruction& step : program.Code) {
        switch (step.Code) {
        case OpCode::Power: case OpCode::Remainder: case OpCode::PowerConstant:
        case OpCode::RemainderConstant: case OpCode::Function: case OpCode::Exponential:
        case OpCode::NaturalLogarithm:
            return true;
        case OpCode::Sine: case OpCode::Cosine:
            if (function_detail::IsAngleUnit(angles)) return true;
            break;
        default: break;
        }
    }
    return false;
}

// Whether the value of the text depends on the angle unit.
bool ReadsAngles(const Program& program)
{
    for (const Instruction& step : program.Code) {
        switch (step.Code) {
        case OpCode::Function: case OpCode::Sine: case OpCode::Cosine: return true;
        default: break;
        }
    }
    return false;
}

// The bound words a text reads more than once, in the order first read. A
// word multiplied by itself just after it is read is read once.
std::vector<const long double*> WordsReadAgain(const Program& program)
{
    std::vector<const long double*> seen, again;
    const Instruction* previous = nullptr;
    for (const Instruction& step : program.Code) {
        const Instruction* const prior = previous;
        previous = &step;
        if (step.Bound == nullptr || !ReadsAWord(step.Code)) continue;
        if (step.Code == OpCode::MultiplyBound && prior != nullptr &&
            (prior->Code == OpCode::LoadBound || prior->Code == OpCode::PushBound) &&
            prior->Bound == step.Bound)
            continue;
        bool before = false;
        for (const long double* address : seen) before |= address == step.Bound;
        bool listed = false;
        for (const long double* address : again) listed |= address == step.Bound;
        if (!before) seen.push_back(step.Bound);
        else if (!listed) again.push_back(step.Bound);
    }
    return again;
}

Error Assemble(const Program& program, std::uint16_t angles, const Layout& layout,
               const MachineCode::Outputs& outputs, MachineCode::Entry& entry)
{
    CodeHolder holder;
    if (Error error = holder.init(Runtime().environment()); error != kErrorOk) return error;
    Assembler assembler(&holder);
    Generator generator(assembler, angles, layout, outputs);
    if (!generator.Emit(program)) return kErrorInvalidState;
    return Runtime().add(&entry, &holder);
}

}  // namespace

bool MachineCode::Available() { return true; }

bool MachineCode::Generate(const Program& program, std::uint16_t angles, const Outputs& outputs)
{
    Release();
    if (!program.Runnable || program.Code.empty()) return false;
    // The roomiest layout first; one that does not fit on the x87 stack gives
    // way to the next.
    std::vector<Layout> layouts;
    if (CallsOut(program, angles)) {
        layouts.push_back(Layout{true, false, {}});
    } else {
        layouts.push_back(Layout{false, true, WordsReadAgain(program)});
        layouts.push_back(Layout{false, true, {}});
        if (program.Depth + 2 <= 8) layouts.push_back(Layout{false, false, {}});
        layouts.push_back(Layout{true, false, {}});
    }
    for (const Layout& layout : layouts) {
        Entry entry = nullptr;
        if (Assemble(program, angles, layout, outputs, entry) != kErrorOk) continue;
        entry_ = entry;
        angles_ = angles;
        return true;
    }
    return false;
}

void MachineCode::Release()
{
    if (entry_ != nullptr) Runtime().release(entry_);
    entry_ = nullptr;
}

#else  // built without asmjit: the replay serves every text

bool MachineCode::Available() { return false; }
bool MachineCode::Generate(const Program&, std::uint16_t, const Outputs&) { return false; }
void MachineCode::Release() { entry_ = nullptr; }

#endif

}  // namespace engine
