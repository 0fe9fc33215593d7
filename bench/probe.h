// The stopping point every start-up child shares: the first time one of its
// windows is flushed to the screen (the backing store, on the offscreen
// platform). Loaded into the plain-Qt anchors and into the program alike,
// before main, so that each stops at the same moment and ends the same way.
#pragma once

// What happens right after the first flush; by default the process ends at
// once with _exit(0), so that no child pays for its tear-down.
using probe_action = void (*)();
void probe_set_first_flush_action(probe_action action);

// Runs the event loop until the next flush of a window that painted, for a
// child that goes on after its first flush.
void probe_wait_for_flush();
