#pragma once
// Machine code for a compiled text whose words are all bound: the replay's
// steps as x87 instructions in the same order, with the same checks, calling
// the same library routines. The code only ever takes the quiet path: on
// anything else (a calculation error, a value that is not finite, a fault in
// the making) it gives up before writing anything, and the replay evaluates
// the text from the start and finds out exactly what happens. Reading bound
// storage has no effect a host can see, so running the text twice is invisible.
#include <cstdint>

namespace engine {

struct Program;

class MachineCode {
public:
    // Writes the value of the text to *result and returns 0, or returns
    // non-zero with *result untouched: the replay must evaluate it.
    using Entry = int (*)(long double* result);

    MachineCode() = default;
    // A copied program has no code of its own yet; it is generated again.
    MachineCode(const MachineCode&) {}
    MachineCode& operator=(const MachineCode& other)
    {
        if (this != &other) Release();
        return *this;
    }
    ~MachineCode() { Release(); }

    // The code for `program` as linked now, with the angle unit `angles`:
    // false (and no code) when a step is not covered or memory for code is
    // not to be had.
    bool Generate(const Program& program, std::uint16_t angles);
    void Release();

    Entry Code() const { return entry_; }
    std::uint16_t Angles() const { return angles_; }
    // Position after a complete evaluation, which the code does not write.
    std::uint16_t FinishPosition() const { return finish_; }

    // Whether this build can generate code at all.
    static bool Available();

private:
    Entry entry_ = nullptr;
    std::uint16_t angles_ = 0;
    std::uint16_t finish_ = 0;
};

}  // namespace engine
