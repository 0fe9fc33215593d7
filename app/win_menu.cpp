#include "app/win_menu.h"

#include "app/documents.h"
#include "app/main_buttons.h"
#include "app/win_list.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <string>
#include <vector>

namespace {

constexpr int TITLE_BUFFER = 256;

// The windows of the list as it was last shown, by item position.
std::vector<win_id> listed;

// Document windows and dialogs of the task window, in the order they
// opened (the toolkit lists windows in creation order).
std::vector<win_id> open_windows()
{
    std::vector<win_id> wins;
    const win_id task = tk_task_window();
    for (const win_id win : win_list()) {
        const std::int16_t type = tk_win_type(win);
        if (tk_win_parent(win) == task && (type == W_DOC || type == W_MODELESS))
            wins.push_back(win);
    }
    return wins;
}

// "&1 Information about Tavimor": the title without its trailing blanks,
// an ampersand of its own doubled, numbered with a mnemonic up to 9.
std::string item_text(win_id win, std::size_t k)
{
    char title[TITLE_BUFFER];
    std::string text = (k < 9 ? "&" : "") + std::to_string(k + 1) + " ";
    if (tk_win_get_title(win, title, sizeof title) == nullptr)
        title[0] = '\0';
    std::string name(title);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (const char c : name) {
        if (c == '&')
            text += '&';
        text += c;
    }
    return text;
}

// Brings a window to the front with the keyboard; a document becomes the
// one new windows go next to.
void bring_forward(win_id win)
{
    if (!tk_win_is_valid(win))
        return;
    const int doc = doc_find(win);
    if (doc >= 0)
        doc_show(doc, "");
    else
        tk_win_raise(win);
}

} // namespace

void win_menu_reset() { listed.clear(); }

void win_menu_fill(win_id task)
{
    listed = open_windows();
    tk_slist* items = tk_slist_create();
    const win_id front = tk_win_front(0);
    int checked = -1;
    for (std::size_t k = 0; items != nullptr && k < listed.size(); ++k) {
        if (!tk_slist_add(items, item_text(listed[k], k).c_str(), CMD_WINDOW_FIRST + static_cast<tk_data>(k)))
            break;
        if (listed[k] == front)
            checked = static_cast<int>(k);
    }
    tk_menu_set_list(task, CMD_CLOSE_ALL, items, checked);
    tk_slist_destroy(items);
}

bool win_menu_choose(std::int16_t command)
{
    const int k = command - CMD_WINDOW_FIRST;
    if (k < 0 || k >= static_cast<int>(listed.size()))
        return false;
    bring_forward(listed[static_cast<std::size_t>(k)]);
    return true;
}

void win_menu_step(bool forward)
{
    const std::vector<win_id> wins = open_windows();
    if (wins.empty())
        return;
    const win_id front = tk_win_front(0);
    const auto n = static_cast<int>(wins.size());
    int at = forward ? -1 : 0; // none in front: the first, or the last
    for (int i = 0; i < n; ++i)
        if (wins[static_cast<std::size_t>(i)] == front)
            at = i;
    bring_forward(wins[static_cast<std::size_t>((at + (forward ? 1 : -1) + n) % n)]);
}
