// The whole factor the program is drawn at when it is asked to fit a
// screen. Only whole factors: the pictures are enlarged pixel for pixel,
// and lines set pixel by pixel stay one block wide.
#include "toolkit/core/tk_core.h"

namespace tkcore {

int scale_fit(int width, int height)
{
    if (width < TASK_DESIGN_WIDTH || height < TASK_DESIGN_HEIGHT)
        return 1;
    const int across = width / TASK_DESIGN_WIDTH;
    const int down = height / TASK_DESIGN_HEIGHT;
    return across < down ? across : down;
}

} // namespace tkcore
