// What the toolkit takes from its surroundings: memory, the clock, and a
// person who reads its messages and answers its modal dialogs. The program
// runs on the defaults, which its entry installs; the test support installs
// stand-ins of its own (a clock moved by hand, an allocator that fails on
// demand, a sink for the messages, an answerer of the dialogs).
#pragma once

#include <cstddef>
#include <cstdint>

enum class tk_message_kind { error, note, internal };

struct tk_host {
    // A zero-filled block of `size` bytes (at least 1), or null; and its release.
    void* (*zalloc)(std::size_t size);
    void (*release)(void* block);
    // Asked once for every allocation the toolkit makes for the application
    // (tk_zalloc's blocks, windows' backing images) before it is tried:
    // false makes it fail as if memory had run out.
    bool (*grant)(std::size_t size);
    // Milliseconds from a fixed moment, for the timers. Null: the clock
    // stands still until it is moved on by hand, and the event loop is never
    // woken for a timer.
    std::int64_t (*clock)();
    // Shows a message that has already gone to stderr: errors and notes in
    // a box; internal errors are not shown.
    void (*present)(tk_message_kind kind, const char* text);
    // Runs the modal dialog titled `title`; the default calls run(dialog),
    // which shows it and returns whether it was accepted.
    bool (*run_modal)(const char* title, bool (*run)(void* dialog), void* dialog);
};

const tk_host& tk_host_defaults();
const tk_host& tk_host_current();
// Every member must be set but `clock`. The timers' clock goes on from where
// it stands when the clock changes.
void tk_host_install(const tk_host& host);
