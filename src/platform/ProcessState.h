#pragma once
// Some values live for the whole run of the program: the stored view, the
// evaluators' shared values, each tool's last entries, the equation file's
// name. Tests must start every case from the values the program starts with.
//
// Each file that keeps such a value registers, beside the value, the function
// that puts it back; ResetProcessState() runs every registered one. The list
// lives here, below every layer that keeps state, so a tools test resets the
// tools' state without linking the workspace, and a new value cannot be
// forgotten in some fixture. A file that a program does not link keeps no
// state in it, and its reset is simply not there to run.

// Puts back every process-wide value the linked program keeps.
void ResetProcessState();

// Registers reset, at static initialisation: `const ProcessStateReset r{Fn};`
// at namespace scope in the file that defines the state.
struct ProcessStateReset {
    explicit ProcessStateReset(void (*reset)());
};
