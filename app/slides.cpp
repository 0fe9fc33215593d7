/*
 * Steps through a ring of pictures on the task window, each with a title for screen readers and
 * two caption lines. The button and timer steps move slide_index, draw and announce the picture,
 * then move caption_index and refill the caption; slide_go_to sets both indexes before drawing.
 * Both must move together, as caption_index stays at twice slide_index between steps. slide_timer
 * holds the id of the running timer, and picture_shown keeps where the last picture went for hit
 * tests and the screen reader.
 */
#include "app/slides.h"

#include "app/doc_text.h"
#include "app/probes.h"
#include "controls/bitmap.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

std::array<std::int16_t, SLIDE_COUNT> slide_list{};
std::int16_t slide_index = 0;
std::int16_t caption_index = 0;
std::int32_t slide_timer = 0;
// Where slide_picture_draw put the picture last; empty before the first.
rect picture_shown{};

constexpr std::int16_t LAST_SLIDE = SLIDE_COUNT - 1;
// Offset of the last slide's first caption string: 2 * 13 = 26, with its second line at 27.
constexpr std::int16_t LAST_CAPTION = 2 * LAST_SLIDE;

// The picture band starts under the 37-pixel toolbar and ends over the
// caption area.
constexpr int BAND_TOP = 40;
constexpr int BAND_BOTTOM_GAP = 43;

// The caption area: 45 pixels above the bottom edge down to 3 above it,
// 2 pixels in from the sides.
constexpr int CAPTION_TOP_GAP = 45;
constexpr int CAPTION_BOTTOM_GAP = 3;
constexpr int CAPTION_SIDE_GAP = 2;
constexpr std::uint32_t CAPTION_ATTRS =
    TE_READONLY | TE_NO_WRAP | TE_BORDER | TE_TRANSPARENT | TE_SELECTABLE;

// In a client area of 640 by 480 starting at 0, 0 the caption spans 2 to 638 across and 435 to 477
// down.
rect caption_rect(const rect& client)
{
    rect r{};
    r.top = static_cast<std::int16_t>(client.bottom - CAPTION_TOP_GAP);
    r.left = static_cast<std::int16_t>(client.left + CAPTION_SIDE_GAP);
    r.bottom = static_cast<std::int16_t>(client.bottom - CAPTION_BOTTOM_GAP);
    r.right = static_cast<std::int16_t>(client.right - CAPTION_SIDE_GAP);
    return r;
}

// Slides 1, 2 and 13 have no caption text: their caption area is put
// below the client area, where nothing of it shows.
bool slide_has_caption(std::int16_t index) { return index != 1 && index != 2 && index != LAST_SLIDE; }

} // namespace

// This forgets the timer's id without killing the timer, which is why slides_restart calls
// slide_timer_stop first, while the id is still known.
void slides_reset()
{
    for (int i = 0; i < SLIDE_COUNT; ++i)
        slide_list[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(SLIDE_FIRST_BITMAP + i);
    slide_index = 0;
    caption_index = 0;
    slide_timer = 0;
    picture_shown = rect{};
}

std::int32_t slide_timer_get() { return slide_timer; }

// For the tests (app/probes.h).
std::int16_t slide_index_get() { return slide_index; }
std::int16_t caption_index_get() { return caption_index; }

void caption_create(win_id task)
{
    rect client{};
    tk_win_client_rect(task, &client);
    const rect r = caption_rect(client);
    const font_desc font = tk_font_make(0, 0, 0);
    const te_id caption = tk_te_create(task, &r, CAPTION_ATTRS, &font, 0, 0);
    tk_te_set_accessible(caption, TK_ROLE_LABEL, "");
    tk_win_set_data(task, caption);
}

void caption_destroy(win_id task)
{
    const te_id caption = doc_text(task);
    if (caption != NULL_TE) {
        tk_te_destroy(caption);
        // Cleared so that the window does not keep the id of a destroyed object.
        tk_win_set_data(task, 0);
    }
}

// A screen reader hears which slide is shown and what it shows: its title
// and its caption lines, told again at every step.
static void slide_tell()
{
    char title[256];
    tk_string_load(SLIDE_TITLE_FIRST_STRING + slide_index, title, sizeof title);
    char name[320];
    std::snprintf(name, sizeof name, "Slide %d of %d: %s", slide_index + 1, SLIDE_COUNT, title);
    std::string description;
    for (int i = 0; i < 2; ++i) {
        char line[256];
        // The offset comes from slide_index rather than caption_index: the button and timer steps
        // draw before they move caption_index, which at this point still belongs to the slide
        // being left.
        tk_string_load(CAPTION_FIRST_STRING + 2 * slide_index + i, line, sizeof line);
        if (line[0] == '\0')
            continue;
        if (!description.empty())
            description += '\n';
        description += line;
    }
    tk_win_set_accessible_picture(tk_task_window(), name, description.c_str(), &picture_shown);
}

void slide_draw()
{
    slide_picture_draw(slide_list[static_cast<std::size_t>(slide_index)]);
    // This has to follow the drawing, which sets the picture_shown that slide_tell passes on as
    // the picture's place.
    slide_tell();
}

void slide_picture_draw(std::int16_t resource)
{
    const win_id task = tk_task_window();
    tk_clear(task, TASK_BACK_COLOR);

    const bitmap_handle picture = bitmap_load_resource(resource);
    if (picture == 0)
        tk_error("Cannot load bitmap picture %d", resource);

    rect size{};
    bitmap_get_rect(picture, &size);
    rect client{};
    tk_win_client_rect(task, &client);

    // Each half is taken on its own, truncating toward zero as 16-bit
    // arithmetic does; a picture larger than the band gets negative offsets.
    const auto x = static_cast<std::int16_t>(static_cast<std::int16_t>(client.right - client.left) / 2 -
                                             size.right / 2);
    // With a client area of 640 by 480 from 0, 0 and a picture of 320 by 240, x is 320 - 160 =
    // 160, band is 480 - 43 - 40 = 397 and y is 198 + 40 - 120 = 118.
    const auto band = static_cast<std::int16_t>(client.bottom - BAND_BOTTOM_GAP - (client.top + BAND_TOP));
    const auto y = static_cast<std::int16_t>(band / 2 + BAND_TOP - size.bottom / 2);

    tk_rect_set(&picture_shown, x, y, static_cast<std::int16_t>(x + size.right),
                static_cast<std::int16_t>(y + size.bottom));
    if (!bitmap_draw_at(task, picture, x, y))
        tk_note("Cannot draw this picture");
    // A handle of 0 means the load failed and there is nothing to release; otherwise the low 16
    // bits of the handle name the bitmap.
    if (picture != 0)
        tk_bitmap_release(static_cast<std::uint16_t>(picture & 0xFFFF));
}

void caption_place(win_id task)
{
    rect client{};
    tk_win_client_rect(task, &client);
    rect r = caption_rect(client);
    // The choice depends on slide_index, so a step must have moved it before the caption is
    // placed.
    if (!slide_has_caption(slide_index)) {
        r.top = static_cast<std::int16_t>(client.bottom + CAPTION_TOP_GAP);
        r.bottom = static_cast<std::int16_t>(client.top + 30);
    }
    tk_te_move(doc_text(task), &r);
}

void caption_show(win_id task)
{
    caption_place(task);
    const te_id caption = doc_text(task);
    tk_te_suspend(caption);
    tk_te_clear(caption);
    for (int i = 0; i < 2; ++i) {
        char line[256];
        tk_string_load(CAPTION_FIRST_STRING + caption_index + i, line, sizeof line);
        tk_te_append(caption, line);
    }
    tk_te_resume(caption);
}

void slide_previous()
{
    // From slide 0 the decrement gives -1, which wraps to 13 and starts no timer; from slide 5 it
    // gives 4, shown with a new timer. The caption offset wraps alongside, from 0 by way of -2 to
    // 26.
    if (--slide_index < 0)
        slide_index = LAST_SLIDE; // the show stays stopped on the last slide
    else
        slide_timer_start();
    slide_draw();
    caption_index = static_cast<std::int16_t>(caption_index - 2);
    if (caption_index < 0)
        caption_index = LAST_CAPTION;
    caption_show(tk_task_window());
}

static void step_forward()
{
    if (++slide_index >= SLIDE_COUNT)
        slide_index = 0;
}

static void caption_forward()
{
    // Keeps pace with step_forward: slide 12 to 13 takes the offset from 24 to 26, and the next
    // step makes 28, past LAST_CAPTION, so it returns to 0 as the slide does.
    caption_index = static_cast<std::int16_t>(caption_index + 2);
    if (caption_index > LAST_CAPTION)
        caption_index = 0;
}

void slide_next()
{
    step_forward();
    if (slide_index != LAST_SLIDE)
        slide_timer_start();
    slide_draw();
    caption_forward();
    caption_show(tk_task_window());
}

void slide_go_to(std::int16_t index)
{
    // An index such as -1 or 14 changes nothing, neither the slide nor the timer.
    if (index < 0 || index > LAST_SLIDE)
        return;
    slide_index = index;
    caption_index = static_cast<std::int16_t>(2 * index);
    if (index != LAST_SLIDE)
        slide_timer_start();
    else
        slide_timer_stop();
    slide_draw();
    caption_show(tk_task_window());
}

bool slide_picture_covers(pnt where)
{
    // Right and bottom edges are outside: a picture from 160 to 480 covers 479 but not 480. The
    // empty rect before the first drawing therefore covers no point.
    return where.h >= picture_shown.left && where.h < picture_shown.right && where.v >= picture_shown.top &&
           where.v < picture_shown.bottom;
}

void slides_restart()
{
    slide_timer_stop();
    slides_reset();
    slide_timer_start();
    slide_draw();
    caption_show(tk_task_window());
}

void slide_advance()
{
    // Unlike slide_next, this step leaves the timer alone, and from slide 13 it goes round to
    // slide 0.
    step_forward();
    slide_draw();
    caption_forward();
    caption_show(tk_task_window());
}

void slide_timer_start()
{
    // Stopping first keeps the old timer's id from being overwritten while it runs, and gives the
    // slide a full 20-second interval from now.
    slide_timer_stop();
    slide_timer = tk_timer_create(tk_task_window(), SLIDE_INTERVAL_MS);
}

void slide_timer_stop()
{
    if (slide_timer != 0)
        tk_timer_kill(slide_timer);
    // With the id back at 0 a second stop kills nothing, and show_input_command takes the show as
    // paused.
    slide_timer = 0;
}
