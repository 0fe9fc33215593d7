/*
 * Builds, runs and removes a row of controls for searching a document window's text. Key commands
 * and control events arrive by separate entry points and meet in the same helpers, which open the
 * bar, close it or run one search. No state is kept here: the bar counts as open while its edit
 * field exists, and each search reads the word afresh from that field. Every window can therefore
 * have a bar of its own.
 */
#include "app/find_bar.h"

#include "app/doc_scroll.h"
#include "app/doc_text.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_input.h"

#include <initializer_list>

namespace {

// Longer than any line of the documents, so that no word that could be
// found is cut.
constexpr int WORD_BUFFER = 256;

win_id part(win_id win, std::int16_t id) { return tk_ctl_find(win, id); }

void bar_create(win_id win)
{
    rect client{};
    tk_win_client_rect(win, &client);
    const doc_find_parts parts = doc_find_layout(client);
    const win_id field = tk_ctl_create(WC_EDIT, &parts.field, "", win, 0, 0, DOC_FIND_FIELD_ID);
    tk_win_set_accessible(field, TK_ROLE_NONE, "Find", "The word to find in the document; Return finds the next");
    const win_id previous = tk_ctl_create(WC_PUSHBUTTON, &parts.previous, "Previous", win, 0, 0, DOC_FIND_PREVIOUS_ID);
    tk_win_set_accessible(previous, TK_ROLE_NONE, "Previous", "Finds the word before this one (Shift+F3)");
    const win_id next = tk_ctl_create(WC_PUSHBUTTON, &parts.next, "Next", win, 0, 0, DOC_FIND_NEXT_ID);
    tk_win_set_accessible(next, TK_ROLE_NONE, "Next", "Finds the word after this one (F3)");
    const win_id close = tk_ctl_create(WC_PUSHBUTTON, &parts.close, "Close", win, 0, 0, DOC_FIND_CLOSE_ID);
    tk_win_set_accessible(close, TK_ROLE_NONE, "Close the find bar", "Closes the find bar (Escape)");
    const win_id note = tk_ctl_create(WC_TEXT, &parts.note, "", win, 0, 0, DOC_FIND_NOTE_ID);
    tk_win_set_accessible(note, TK_ROLE_NONE, "Find result", "What the last search met");
    // The note is left out, since it only shows text and takes no input.
    for (const win_id w : {field, previous, next, close})
        tk_win_set_tab_stop(w, true);
    // The text moves down below the bar.
    doc_relayout(win);
}

void bar_open(win_id win)
{
    if (!find_bar_open(win))
        bar_create(win);
    // Runs for an open bar too, so Ctrl+F pressed again returns the keyboard to the field and
    // leaves its word as it was.
    tk_win_set_focus(part(win, DOC_FIND_FIELD_ID));
}

void bar_close(win_id win)
{
    if (!find_bar_open(win))
        return;
    // The controls go before the relayout, so find_bar_open is already false when the text is laid
    // out again.
    for (const std::int16_t id :
         {DOC_FIND_FIELD_ID, DOC_FIND_PREVIOUS_ID, DOC_FIND_NEXT_ID, DOC_FIND_CLOSE_ID, DOC_FIND_NOTE_ID})
        if (const win_id w = part(win, id); w != NULL_WIN)
            tk_win_destroy(w);
    const te_id te = doc_text(win);
    tk_te_mark(te, nullptr);
    doc_relayout(win);
    // The match stays selected where the reader goes on.
    tk_te_focus(te);
}

// `again` is false while the word is being typed and true when a further match is asked for.
void search(win_id win, bool forward, bool again)
{
    char word[WORD_BUFFER];
    if (tk_ctl_get_text(part(win, DOC_FIND_FIELD_ID), word, sizeof word) == nullptr)
        word[0] = '\0';
    const std::int16_t found = tk_te_find(doc_text(win), word, forward, again);
    const char* note = "";
    // An empty field gets no message, and a plain match clears the note left by an earlier search.
    // A backward search that wraps says it continued from the end.
    if (found == TE_NOT_FOUND && word[0] != '\0')
        note = FIND_NOTE_NOT_FOUND;
    else if (found == TE_FOUND_WRAPPED)
        note = forward ? FIND_NOTE_FROM_TOP : FIND_NOTE_FROM_END;
    tk_ctl_set_text(part(win, DOC_FIND_NOTE_ID), note);
}

} // namespace

// The field stands for the whole bar, so it must be created and destroyed together with the other
// controls.
bool find_bar_open(win_id win) { return part(win, DOC_FIND_FIELD_ID) != NULL_WIN; }

void find_bar_keys(win_id win)
{
    tk_key_command_in(win, "Ctrl+F", CMD_FIND_OPEN);
    tk_key_command_in(win, "F3", CMD_FIND_NEXT);
    tk_key_command_in(win, "Shift+F3", CMD_FIND_PREVIOUS);
}

bool find_bar_command(win_id win, std::int16_t command)
{
    switch (command) {
    case CMD_FIND_OPEN:
        bar_open(win);
        return true;
    case CMD_FIND_NEXT:
    case CMD_FIND_PREVIOUS:
        // With the bar closed the keys open it, for a word to find.
        if (!find_bar_open(win))
            bar_open(win);
        else
            search(win, command == CMD_FIND_NEXT, true);
        return true;
    case CMD_FIND_CLOSE:
        bar_close(win);
        return true;
    default:
        return false;
    }
}

bool find_bar_control(win_id win, const control_info& ctl)
{
    switch (ctl.id) {
    case DOC_FIND_FIELD_ID:
        // Return with Shift gives a nonzero `shift` and so searches backward. Other edit actions
        // do nothing but still count as handled.
        if (ctl.v.edit.action == EDIT_CHANGED)
            search(win, true, false);
        else if (ctl.v.edit.action == EDIT_ENTER)
            search(win, ctl.v.edit.shift == 0, true);
        else if (ctl.v.edit.action == EDIT_ESCAPE)
            bar_close(win);
        return true;
    case DOC_FIND_NEXT_ID:
    case DOC_FIND_PREVIOUS_ID:
        search(win, ctl.id == DOC_FIND_NEXT_ID, true);
        return true;
    case DOC_FIND_CLOSE_ID:
        bar_close(win);
        return true;
    default:
        return false;
    }
}
