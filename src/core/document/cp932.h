#pragma once

// The program's one text codec: CP932 exactly as Japanese Windows reads and writes it, for the
// map file, the note list and the byte count of typed text. Every byte 0x00..0x7F stands for
// itself, 0x80, 0xA0 and 0xFD..0xFF for the code points Windows gives them, and a byte sequence
// that no table maps is an error, never a replacement character. Encoding never substitutes:
// a character without a CP932 form is reported.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace tavro {

// False when the system's table of the double-byte characters could not be read; then no
// double-byte character is decoded or encoded.
bool cp932Available();

// Decodes bytes. On success returns true with the text in *text; on failure returns false with
// the offset of the first byte that no table maps (a lead byte without a valid trail byte, or
// a lead byte as the last byte) in *badOffset.
bool decodeCp932(QByteArrayView bytes, QString *text, qsizetype *badOffset);

// Encodes text, appending to *out. On failure returns false with the index of the first
// character that has no CP932 form in *badIndex; *out then holds the bytes before it.
bool encodeCp932(QStringView text, QByteArray *out, qsizetype *badIndex);

// The bytes one character (a code point, given by its first UTF-16 unit and, for a surrogate
// pair, its second) takes in CP932: 1 or 2, or 0 when it has no CP932 form.
int cp932CharBytes(char32_t codePoint);

// The line of a byte offset, counting CR LF, a lone CR and a lone LF as one line end each, as
// the map reader counts them.
int lineOfOffset(QByteArrayView bytes, qsizetype offset);

} // namespace tavro
