// Copying texts into the fixed text fields of the controls' models.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Copies at most N - 1 characters of src into dst and terminates it, so the
// field never overflows whatever the caller hands in; a null src empties it.
// src may point into the field itself.
template <std::size_t N>
void controls_copy_text(char (&dst)[N], const char* src)
{
    static_assert(N > 0);
    const std::string_view text = src ? std::string_view(src) : std::string_view();
    const std::size_t len = text.size() < N - 1 ? text.size() : N - 1;
    // An empty view of a null text has no data to move from.
    if (len > 0)
        std::memmove(dst, text.data(), len);
    dst[len] = '\0';
}

// Whether src, cut as controls_copy_text would cut it for a field of N,
// equals the field's text.
template <std::size_t N>
bool controls_text_equals(const char (&field)[N], const char* src)
{
    const std::string_view text = src ? std::string_view(src) : std::string_view();
    return text.substr(0, N - 1) == std::string_view(field);
}

// Copies at most size - 1 characters of text into the caller's buffer and
// terminates it; null for a null buffer or a size below 1.
inline char* controls_copy_out(char* buf, int size, const char* text)
{
    if (buf == nullptr || size < 1)
        return nullptr;
    const std::string_view src(text);
    const std::size_t len = src.size() < static_cast<std::size_t>(size - 1)
                                ? src.size()
                                : static_cast<std::size_t>(size - 1);
    std::memcpy(buf, src.data(), len);
    buf[len] = '\0';
    return buf;
}
