// The program with a full round of the slide show after its first screen:
// the peak memory of a demonstration that has shown every picture once.
// The program's own main routine runs it; the probe, at the first flush,
// steps through the fourteen slides, each flushed to the screen, and ends.
#include "app/slides.h"
#include "bench/probe.h"
#include "toolkit/tk_app.h"

#include <unistd.h>

namespace {

void full_round()
{
    for (int i = 0; i < SLIDE_COUNT; ++i) {
        slide_next();
        probe_wait_for_flush();
    }
    _exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    probe_set_first_flush_action(full_round);
    app_main(argc, argv);
    return 0;
}
