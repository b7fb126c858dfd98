#pragma once

// The number rules of typed sizes and of the pixel arithmetic: the leading-number reader, whole
// division and rounding half to even.

#include <QString>
#include <QtGlobal>

namespace tavro {

// Reads the number a typed text begins with: blanks and tabs are ignored wherever they stand,
// then an optional sign, digits with at most one decimal point and an optional exponent, or a
// hexadecimal number after &H or an octal one after &O. A text that does not begin with a number
// reads as 0.
double Val(const QString &text);

// a \ b: both operands rounded to whole numbers (half to even), quotient truncated toward zero.
qint64 IntDiv(double a, double b);
// Nearest whole number, halves to the even one.
qint64 RoundHalfEven(double v);

} // namespace tavro
