#pragma once

// The rules for typed text: the forms it is stored in, the cell-text cut (one full-width or two
// half-width characters, counted in CP932 bytes) and the check that a text can be stored in a
// map file.

#include <QString>

namespace tavro {

// The text as it is stored: the characters that Japanese input methods give in their Unicode
// forms (〜 U+301C, − U+2212, — U+2014, ‖ U+2016, ¢, £, ¬) become the CP932 forms that map
// files hold for them (U+FF5E, U+FF0D, U+2015, U+2225, U+FFE0..U+FFE2).
QString storedForm(const QString &typed);

// The number of bytes the text takes in CP932 (a full-width character 2, a half-width 1; a
// character without a CP932 form counts 1, the one replacement byte an encoder puts for it).
int cp932ByteCount(const QString &text);

// The cell text kept from what was typed: the first two characters when they take at most two
// bytes, else the first character alone; "" for "".
QString cellTextFromInput(const QString &typed);

// The first character of the text that a map file cannot hold (the double quote, or anything
// CP932 cannot encode); "" when every character can be stored.
QString unstorableCharacter(const QString &text);

// The message that refuses a text holding the character ch.
QString unstorableMessage(const QString &ch);

} // namespace tavro
