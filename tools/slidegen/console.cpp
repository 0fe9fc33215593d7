/*
 * Builds the shared window frame from top to bottom, since each bar claims its strip of the client
 * area before the remainder is returned.
 */
#include "console.h"

#include "widgets.h"

#include <algorithm>

QRect console_frame(QPainter& p, QSize size, const QString& title, std::initializer_list<glyph_kind> tools,
                    std::initializer_list<int> gaps_after)
{
    QRect client = ui_window(p, QRect(QPoint(0, 0), size), title);
    ui_menu_bar(p, client, {"&File", "&Edit", "&View", "&Map", "&Alarms", "&Tools", "&Window", "&Help"});
    const QRect bar = ui_toolbar(p, client, 28);
    int x = bar.left() + 5;
    int count = 0;
    for (const glyph_kind g : tools) {
        icon_glyph(p, ui_tool_button(p, QRect(x, bar.top() + 3, 24, 22)), g);
        x += 24;
        ++count;
        // Gaps {2, 4} with five tools put the buttons at offsets 5, 29, 60, 84 and 115.
        if (std::find(gaps_after.begin(), gaps_after.end(), count) != gaps_after.end())
            x += 7;
    }
    return client;
}
