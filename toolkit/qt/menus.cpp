// Menu items that change while the program runs: check marks, a list of
// items the program fills as its menu opens (the Window menu's list of
// open windows), and items added to a framed window's own window menu.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// Marks the items a list put into a menu, so that the next fill replaces
// them and nothing else.
constexpr const char* LIST_MARK = "tk_menu_list";

QMenu* menu_holding(win_id win, std::int16_t tag)
{
    QAction* action = tkqt::menu_action(win, tag);
    return action != nullptr ? qobject_cast<QMenu*>(action->parent()) : nullptr;
}

QAction* add_item(tkqt::window_rec& w, QMenu& menu, const QString& text, std::int16_t tag)
{
    QAction* action = menu.addAction(text);
    const win_id win = w.id;
    QObject::connect(action, &QAction::triggered, action, [win, tag] { tkqt::send_command(win, tag); });
    w.menu_items[tag] = action;
    return action;
}

} // namespace

void tk_menu_check(win_id win, std::int16_t tag, bool checked)
{
    if (QAction* action = tkqt::menu_action(win, tag)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void tk_menu_on_open(win_id win, std::int16_t tag, tk_menu_fill fill)
{
    QMenu* menu = menu_holding(win, tag);
    if (menu == nullptr || fill == nullptr) {
        tkqt::refuse();
        return;
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [win, fill] {
        if (tk_win_is_valid(win))
            fill(win);
    });
}

void tk_menu_set_list(win_id win, std::int16_t tag, const tk_slist* items, int checked)
{
    QMenu* menu = menu_holding(win, tag);
    tkqt::window_rec* w = tkqt::find_window(win);
    if (menu == nullptr || w == nullptr) {
        tkqt::refuse();
        return;
    }
    for (QAction* old : menu->actions()) {
        if (!old->property(LIST_MARK).toBool())
            continue;
        for (auto it = w->menu_items.begin(); it != w->menu_items.end();)
            it = it->second == old ? w->menu_items.erase(it) : std::next(it);
        menu->removeAction(old);
        old->deleteLater();
    }
    const int count = items != nullptr ? tk_slist_count(items) : 0;
    if (count == 0)
        return;
    menu->addSeparator()->setProperty(LIST_MARK, true);
    for (int i = 0; i < count; ++i) {
        tk_data data = 0;
        const char* text = tk_slist_get(items, i, &data);
        QAction* item = add_item(*w, *menu, tkqt::text_of(text, -1), static_cast<std::int16_t>(data));
        item->setProperty(LIST_MARK, true);
        item->setCheckable(true);
        item->setChecked(i == checked);
    }
}

bool tk_win_menu_add(win_id win, std::int16_t tag, const char* text)
{
    tkqt::window_rec* w = tkqt::checked_window(win);
    auto* sub = w != nullptr ? qobject_cast<QMdiSubWindow*>(w->frame.data()) : nullptr;
    if (sub == nullptr || text == nullptr)
        return tkqt::refuse();
    QMenu* menu = sub->systemMenu();
    if (menu == nullptr)
        return tkqt::refuse();
    if (w->menu_items.empty())
        menu->addSeparator();
    add_item(*w, *menu, tkqt::text_of(text, -1), tag);
    return true;
}
