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
    Generator(Assembler& a, std::uint16_t angles) : a_(a), angles_(angles)
    {
        bail0_ = a_.newLabel();
        bail1_ = a_.newLabel();
        bail2_ = a_.newLabel();
        exit_ = a_.newLabel();
    }

    bool Emit(const Program& program)
    {
        a_.push(rbx);
        a_.sub(rsp, kFrame);
        a_.mov(rbx, rdi);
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
        a_.add(rsp, kFrame);
        a_.pop(rbx);
        a_.ret();
        for (const auto& [label, value] : constants_) {
            a_.align(AlignMode::kData, 16);
            a_.bind(label);
            a_.embed(&value, 10);
        }
        return true;
    }

private:
    Mem Slot(int i) const { return tword_ptr(rsp, 16 + 16 * i); }

    Mem Constant(long double value)
    {
        const Label label = a_.newLabel();
        constants_.push_back({label, value});
        return tword_ptr(label);
    }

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
        a_.fld(Constant(limit));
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
            a_.fld(Constant(step.Constant));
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
            a_.fld(Constant(step.Constant));
            if (step.Code == OpCode::AddConstant) a_.faddp(st1);
            else if (step.Code == OpCode::SubtractConstant) a_.fsubp(st1);  // value - literal
            else a_.fmulp(st1);
            RequireFinite();
            return true;
        case OpCode::DivideConstant:
            NeedValue();
            // A literal divisor that fails fails every time: the replay's case.
            if (std::isnan(step.Constant) || step.Constant == 0.0L) {
                a_.jmp(bail1_);
                return true;
            }
            a_.fld(Constant(step.Constant));
            a_.fdivp(st1);  // value / literal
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
            a_.fstp(tword_ptr(rbx));
            live_ = false;
            a_.xor_(eax, eax);
            a_.jmp(exit_);
            return true;
        default:
            // A word the host is asked for: only the replay can ask.
            return false;
        }
    }

    Assembler& a_;
    std::uint16_t angles_;
    Label bail0_, bail1_, bail2_, exit_;
    std::vector<std::pair<Label, long double>> constants_;
    bool live_ = false;
    int pending_ = 0;
};

}  // namespace

bool MachineCode::Available() { return true; }

bool MachineCode::Generate(const Program& program, std::uint16_t angles)
{
    Release();
    if (!program.Runnable || program.Code.empty()) return false;
    CodeHolder holder;
    if (holder.init(Runtime().environment()) != kErrorOk) return false;
    Assembler assembler(&holder);
    Generator generator(assembler, angles);
    if (!generator.Emit(program)) return false;
    Entry entry = nullptr;
    if (Runtime().add(&entry, &holder) != kErrorOk) return false;
    entry_ = entry;
    angles_ = angles;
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
