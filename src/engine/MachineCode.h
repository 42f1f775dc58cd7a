#pragma once
// Machine code for a compiled text whose words are all bound: the replay's
// steps as x87 instructions in the same order, with the same checks, calling
// the same library routines. The code only ever takes the quiet path: on
// anything else (a calculation error, a value that is not finite, a fault in
// the making) it gives up before writing anything, and the replay evaluates
// the text from the start and finds out exactly what happens. Reading bound
// storage has no effect a host can see, so running the text twice is invisible.
#include <cstddef>
#include <cstdint>

namespace engine {

struct Program;

class MachineCode {
public:
    // Called with the parser's address: writes the text's value, Position
    // and Failed into the parser and returns null, or returns the parser's
    // address with nothing written: the replay must evaluate the text. (The
    // caller then needs nothing kept across the call.)
    using Entry = void* (*)(void* parser);

    // Where in the parser the code writes its outcome, and what it reads to
    // know that it still serves: the text's length and the address of its
    // characters (within the std::string; -1 when they could not be found,
    // and then there is no code), and the angle unit.
    struct Outputs {
        std::ptrdiff_t result = 0;     // long double
        std::ptrdiff_t position = 0;   // std::uint16_t
        std::ptrdiff_t failed = 0;     // bool
        std::ptrdiff_t textData = -1;  // const char*
        std::ptrdiff_t textSize = -1;  // std::size_t
        std::ptrdiff_t angles = 0;     // std::uint16_t
    };

    // An Entry that always gives up: what a parser calls while it has no code.
    static void* GiveUp(void* parser) { return parser; }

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
    // not to be had. The code gives up, before anything else, unless the
    // parser's text is program.Text and (where the text's value depends on
    // it) its angle unit `angles`.
    bool Generate(const Program& program, std::uint16_t angles, const Outputs& outputs);
    void Release();

    Entry Code() const { return entry_; }
    std::uint16_t Angles() const { return angles_; }

    // Whether this build can generate code at all.
    static bool Available();

private:
    Entry entry_ = nullptr;
    std::uint16_t angles_ = 0;
};

}  // namespace engine
