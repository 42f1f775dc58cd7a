// The generator of MachineCode, with asmjit. The running value lives in st(0)
// from step to step; pending left operands in slots of the frame. Every
// failure of a check jumps to an exit that empties the x87 stack and returns
// 1, so the replay takes over; no exception ever crosses the generated code
// (the rules computed by a call are wrapped in functions that catch).
#include "engine/MachineCode.h"

#include <cmath>
#include <optional>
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

class Generator {
public:
    Generator(Assembler& a, std::uint16_t angles, bool leaf) : a_(a), angles_(angles), leaf_(leaf)
    {
        bail0_ = a_.newLabel();
        bail1_ = a_.newLabel();
        bail2_ = a_.newLabel();
        exit_ = a_.newLabel();
    }

    bool Emit(const Program& program)
    {
        // A text that calls nothing keeps its slots below the stack pointer
        // (the 128 bytes no signal handler touches) and needs no frame.
        if (!leaf_) {
            a_.push(rbx);
            a_.sub(rsp, kFrame);
            a_.mov(rbx, rdi);
        }
        const std::vector<Instruction>& code = program.Code;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const OpCode next = i + 1 < code.size() ? code[i + 1].Code : OpCode::Finish;
            if (!Step(code[i], next)) return false;
        }
        // The exits: empty the x87 stack, say so, and leave.
        a_.bind(bail2_);
        a_.fstp(st0);
        a_.bind(bail1_);
        a_.fstp(st0);
        a_.bind(bail0_);
        a_.mov(eax, 1);
        a_.bind(exit_);
        if (!leaf_) {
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
        return leaf_ ? tword_ptr(rsp, -16 * (i + 1)) : tword_ptr(rsp, 16 + 16 * i);
    }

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

    Gp Result() const { return leaf_ ? rdi : rbx; }

    // The running value in st(0): 0 before the first step that sets it.
    void NeedValue()
    {
        if (!live_) a_.fldz();
        live_ = true;
    }

    void DropValue()
    {
        if (live_) a_.fstp(st0);
        live_ = false;
    }

    void LoadBound(const long double* address)
    {
        a_.mov(rax, reinterpret_cast<std::uint64_t>(address));
        a_.fld(tword_ptr(rax));
    }

    // Not finite exactly when r - r is a NaN, unordered with itself.
    void RequireFinite()
    {
        a_.fld(st0);
        a_.fsub(st0, st0);
        a_.fucomip(st0);
        a_.jp(bail1_);
    }

    // st(0) a divisor: a NaN (a fault) or a zero (a calculation error) gives up.
    void RequireNonZeroDivisor(const Label& bail)
    {
        a_.fldz();
        a_.fucomip(st1);
        a_.jp(bail);
        a_.je(bail);
    }

    // The value not a NaN, and its magnitude within `limit`.
    void RequireWithin(long double limit)
    {
        a_.fld(st0);
        a_.fabs();
        a_.fld(Constant(limit, true));
        a_.fucomip(st1);
        a_.jp(bail2_);
        a_.jb(bail2_);
        a_.fstp(st0);
    }

    // The running value handed to a library routine, its result the new value.
    void CallWithValue(long double (*routine)(long double))
    {
        a_.fstp(tword_ptr(rsp));
        a_.mov(rax, reinterpret_cast<std::uint64_t>(routine));
        a_.call(rax);
    }

    // A rule computed by one of the Step functions on slot `operands`.
    void CallStep(const void* function, int operands)
    {
        a_.lea(rdi, Slot(operands));
        a_.mov(rax, reinterpret_cast<std::uint64_t>(function));
        a_.call(rax);
        a_.test(eax, eax);
        a_.jnz(bail0_);
    }

    bool Step(const Instruction& step, OpCode next)
    {
        using namespace function_detail;
        switch (step.Code) {
        case OpCode::Constant:
            DropValue();
            LoadConstant(step.Constant);
            live_ = true;
            return true;
        case OpCode::LoadBound:
            DropValue();
            LoadBound(step.Bound);
            live_ = true;
            return true;
        case OpCode::Push:
            NeedValue();
            if (pending_ >= kSlots - 2) return false;
            // The next operand overwrites the value: no copy to keep.
            if (next == OpCode::Constant || next == OpCode::LoadBound) {
                a_.fstp(Slot(pending_++));
                live_ = false;
            } else {
                a_.fld(st0);
                a_.fstp(Slot(pending_++));
            }
            return true;
        case OpCode::PushBound:
            NeedValue();
            if (pending_ >= kSlots - 2) return false;
            a_.fstp(Slot(pending_++));
            LoadBound(step.Bound);
            return true;
        case OpCode::AddBound:
        case OpCode::SubtractBound:
        case OpCode::MultiplyBound:
            NeedValue();
            LoadBound(step.Bound);  // st(0) the word, st(1) the value
            if (step.Code == OpCode::AddBound) a_.faddp(st1);
            else if (step.Code == OpCode::SubtractBound) a_.fsubp(st1);  // value - word
            else a_.fmulp(st1);
            RequireFinite();
            return true;
        case OpCode::DivideBound:
            NeedValue();
            LoadBound(step.Bound);
            RequireNonZeroDivisor(bail2_);
            a_.fdivp(st1);  // value / word
            RequireFinite();
            return true;
        case OpCode::Negate:
            NeedValue();
            a_.fchs();
            return true;
        case OpCode::Add:
        case OpCode::Subtract:
        case OpCode::Multiply:
            NeedValue();
            if (pending_ == 0) return false;
            a_.fld(Slot(--pending_));  // st(0) the left operand, st(1) the right
            if (step.Code == OpCode::Add) a_.faddp(st1);
            else if (step.Code == OpCode::Subtract) a_.fsubrp(st1);  // left - right
            else a_.fmulp(st1);
            RequireFinite();
            return true;
        case OpCode::Divide:
            NeedValue();
            if (pending_ == 0) return false;
            RequireNonZeroDivisor(bail1_);
            a_.fld(Slot(--pending_));
            a_.fdivrp(st1);  // left / right
            RequireFinite();
            return true;
        case OpCode::AddConstant:
        case OpCode::SubtractConstant:
        case OpCode::MultiplyConstant:
            NeedValue();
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
            RequireFinite();
            return true;
        case OpCode::DivideConstant:
            NeedValue();
            // A literal divisor that fails fails every time: the replay's case.
            if (std::isnan(step.Constant) || step.Constant == 0.0L) {
                a_.jmp(bail1_);
                return true;
            }
            if (const Mem literal = Constant(step.Constant, true); literal.size() != 10) {
                a_.fdiv(literal);  // value / literal
            } else {
                a_.fld(literal);
                a_.fdivp(st1);  // value / literal
            }
            RequireFinite();
            return true;
        case OpCode::Power:
        case OpCode::Remainder:
            NeedValue();
            if (pending_ == 0) return false;
            a_.fstp(Slot(pending_));  // just above the left operand
            --pending_;
            CallStep(step.Code == OpCode::Power ? reinterpret_cast<const void*>(&PowerStep)
                                                : reinterpret_cast<const void*>(&RemainderStep),
                     pending_);
            a_.fld(Slot(pending_ + 1));
            return true;
        case OpCode::PowerConstant:
            NeedValue();
            a_.fstp(Slot(pending_));
            a_.mov(rsi, reinterpret_cast<std::uint64_t>(&step));
            CallStep(reinterpret_cast<const void*>(&PowerOfLiteralStep), pending_);
            a_.fld(Slot(pending_));
            return true;
        case OpCode::RemainderConstant:
            NeedValue();
            a_.fstp(Slot(pending_));
            a_.fld(Constant(step.Constant));
            a_.fstp(Slot(pending_ + 1));
            CallStep(reinterpret_cast<const void*>(&RemainderStep), pending_);
            a_.fld(Slot(pending_ + 1));
            return true;
        case OpCode::Function:
            NeedValue();
            a_.fstp(Slot(pending_));
            a_.mov(esi, static_cast<int>(step.Function));
            a_.mov(edx, static_cast<int>(angles_));
            CallStep(reinterpret_cast<const void*>(&FunctionStep), pending_);
            a_.fld(Slot(pending_));
            return true;
        case OpCode::AbsoluteValue:
            NeedValue();
            a_.fabs();
            return true;
        case OpCode::SquareRoot:
            NeedValue();
            // 0 compared with the value: a NaN or a value below 0 gives up.
            a_.fldz();
            a_.fucomip(st1);
            a_.jp(bail1_);
            a_.ja(bail1_);
            a_.fsqrt();
            return true;
        case OpCode::Sine:
        case OpCode::Cosine:
            NeedValue();
            RequireWithin(kTrigonometryLimit);
            if (IsAngleUnit(angles_)) {
                // As ToRadians: the angle times pi, then times the unit's fraction.
                if (angles_ != kRadians) {
                    a_.fld(Constant(kPi));
                    a_.fmulp(st1);
                    a_.fld(Constant(angles_ == kDegrees ? kOneOver180 : kOneOver200));
                    a_.fmulp(st1);
                }
                CallWithValue(step.Code == OpCode::Sine ? kSine : kCosine);
            }
            return true;
        case OpCode::Exponential:
            NeedValue();
            RequireWithin(kExpLimit);
            CallWithValue(kExponential);
            return true;
        case OpCode::NaturalLogarithm:
            NeedValue();
            // 0 compared with the value: a NaN or a value at or below 0 gives up.
            a_.fldz();
            a_.fucomip(st1);
            a_.jp(bail1_);
            a_.jae(bail1_);
            CallWithValue(kLogarithm);
            return true;
        case OpCode::Finish:
            NeedValue();
            a_.fstp(tword_ptr(Result()));
            live_ = false;
            a_.xor_(eax, eax);
            a_.jmp(exit_);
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
    bool leaf_;
    Label bail0_, bail1_, bail2_, exit_;
    std::vector<Literal> constants_;
    bool live_ = false;
    int pending_ = 0;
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

}  // namespace

bool MachineCode::Available() { return true; }

bool MachineCode::Generate(const Program& program, std::uint16_t angles)
{
    Release();
    if (!program.Runnable || program.Code.empty()) return false;
    CodeHolder holder;
    if (holder.init(Runtime().environment()) != kErrorOk) return false;
    Assembler assembler(&holder);
    Generator generator(assembler, angles, !CallsOut(program, angles) && program.Depth + 2 <= 8);
    if (!generator.Emit(program)) return false;
    Entry entry = nullptr;
    if (Runtime().add(&entry, &holder) != kErrorOk) return false;
    entry_ = entry;
    angles_ = angles;
    finish_ = program.Code.back().Position;
    return true;
}

void MachineCode::Release()
{
    if (entry_ != nullptr) Runtime().release(entry_);
    entry_ = nullptr;
}

#else  // built without asmjit: the replay serves every text

bool MachineCode::Available() { return false; }
bool MachineCode::Generate(const Program&, std::uint16_t) { return false; }
void MachineCode::Release() { entry_ = nullptr; }

#endif

}  // namespace engine
