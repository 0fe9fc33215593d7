#include "toolbar/private.h"

#include "toolkit/tk_app.h"

namespace {

// One bold font of a list control, kept until its toolbar goes. Nodes come
// from the toolkit's allocator, whose failure the caller reports.
struct toolbar_font_node {
    toolbar_font_node* next;
    win_id toolbar;
    win_handle font;
};

toolbar_font_node* toolbar_fonts = nullptr;

} // namespace

bool toolbar_list_font_add(win_id toolbar, win_handle font)
{
    auto* n = static_cast<toolbar_font_node*>(tk_zalloc(sizeof(toolbar_font_node)));
    if (n == nullptr)
        return false;
    *n = toolbar_font_node{toolbar_fonts, toolbar, font};
    toolbar_fonts = n;
    return true;
}

void toolbar_list_fonts_release(win_id toolbar)
{
    toolbar_font_node** link = &toolbar_fonts;
    while (*link != nullptr) {
        toolbar_font_node* n = *link;
        if (n->toolbar != toolbar) {
            link = &n->next;
            continue;
        }
        *link = n->next;
        win_delete_object(n->font);
        tk_free(n);
    }
}
