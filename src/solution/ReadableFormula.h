#pragma once

#include <QString>

// A solution formula as a screen reader can read it: the LaTeX the solution
// steps use, written out as plain text on one line ("\frac{20}{\text{whole}}"
// becomes "20/whole", a product "20 × 100", line breaks "; ").
QString readableFormula(const QString &latex);
