#pragma once

// How the given values are written into the solution.
enum class FormatMode {
    formula,   // one format text; "%0", "%1", ... stand for the inputs in field order
    variables, // one "key = ... %0 ..." text per input; keys come from the symbol catalog
};
