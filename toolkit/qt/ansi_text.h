// The calling code's texts are bytes in Windows-1252, the ANSI code page of
// the platform the program was written for; Qt's are Unicode. Every text
// crosses here, once each way.
#pragma once

#include <QByteArray>
#include <QString>

namespace tkqt {

// A text of the calling code, all of it when len < 0, else at most len
// bytes and never past its end.
QString text_of(const char* text, int len);

// A text for the calling code: each character as its Windows-1252 byte, '?'
// for one the code page has no byte for.
QByteArray bytes_of(const QString& text);

} // namespace tkqt
