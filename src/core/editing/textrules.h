#pragma once

// The rules for typed text: the cell-text cut (one full-width or two half-width characters,
// counted in CP932 bytes) and the check that a text can be stored in a map file.

#include <QString>

namespace tavro {

// The number of bytes the text takes in CP932 (a full-width character 2, a half-width 1).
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
