#pragma once

// A failed property of a fuzz target: stops the run as a crash, which the
// fuzzer records together with the input that led to it.
inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}
