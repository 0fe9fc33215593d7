#include "toolkit/qt/ansi_text.h"
#include "toolkit/tk_app.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tkqt {

namespace {

// 0x80 to 0x9F, where Windows-1252 departs from Latin-1; 0 where it has no
// character (those bytes stay the C1 controls Latin-1 reads them as).
constexpr std::array<char16_t, 32> ansi_upper = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t unicode_of(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && ansi_upper[byte - 0x80] != 0)
        return ansi_upper[byte - 0x80];
    return byte;
}

char byte_of(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < ansi_upper.size(); ++i)
        if (ansi_upper[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString text_of(const char* text, int len)
{
    if (text == nullptr)
        return QString();
    const std::size_t n = len < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(len));
    QString out(static_cast<qsizetype>(n), Qt::Uninitialized);
    for (std::size_t i = 0; i < n; ++i)
        out[static_cast<qsizetype>(i)] = QChar(unicode_of(static_cast<unsigned char>(text[i])));
    return out;
}

QByteArray bytes_of(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = byte_of(text[i].unicode());
    return out;
}

} // namespace tkqt

char* tk_text_utf8(const char* text, char* buf, int size)
{
    if (buf == nullptr || size < 1)
        return nullptr;
    const QByteArray utf8 = tkqt::text_of(text, -1).toUtf8();
    std::size_t n = std::min(static_cast<std::size_t>(utf8.size()), static_cast<std::size_t>(size - 1));
    while (n > 0 && n < static_cast<std::size_t>(utf8.size()) && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n; // not inside a character
    std::memcpy(buf, utf8.constData(), n);
    buf[n] = '\0';
    return buf;
}
