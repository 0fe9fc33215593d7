#include "app/main_toolbar.h"

#include "app/arrange.h"
#include "app/documents.h"
#include "app/kiosk.h"
#include "app/reviews.h"
#include "app/slides.h"
#include "toolbar/toolbar.h"
#include "toolkit/tk_app.h"

void main_toolbar_event(event* ev)
{
    // Document toolbars report to their own windows; only the main
    // toolbar's notices arrive here with its id.
    const auto* note = static_cast<const toolbar_notice*>(ev->v.user.ptr);
    if (ev->v.user.id == MAIN_TOOLBAR_ID && note != nullptr)
        main_toolbar_pressed(note->ctl_id);
}

void main_toolbar_pressed(std::int16_t button)
{
    // Every button halts the show; Previous and Next start it again.
    slide_timer_stop();
    switch (button) {
    case MAIN_BUTTON_PREVIOUS:
        slide_previous();
        break;
    case MAIN_BUTTON_EXIT:
        kiosk_exit(tk_task_window());
        break;
    case MAIN_BUTTON_NEXT:
        slide_next();
        break;
    case MAIN_BUTTON_INFO:
        doc_toggle(MAIN_BUTTON_INFO, "Information about Tavimor ", DOC_INFO);
        doc_button_sync(MAIN_BUTTON_INFO, DOC_INFO);
        break;
    case MAIN_BUTTON_QUESTIONS:
        doc_toggle(MAIN_BUTTON_QUESTIONS, "Questions about Tavimor ", DOC_QUESTIONS);
        doc_button_sync(MAIN_BUTTON_QUESTIONS, DOC_QUESTIONS);
        break;
    case MAIN_BUTTON_REVIEWS:
        reviews_toggle(MAIN_BUTTON_REVIEWS);
        // The dialog's resource places its client area, so its frame can
        // stand a border's width outside the task window.
        docs_keep_inside();
        break;
    default:
        break;
    }
}
