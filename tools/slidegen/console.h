// The frame every console slide shares: the station's main window with
// its menu bar and a row of tool buttons.
#pragma once

#include "icons.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include <initializer_list>

// Draws the main window over the whole picture. A gap separates the tool
// buttons after each count listed in gaps_after. Returns the client area
// under the tool bar.
QRect console_frame(QPainter& p, QSize size, const QString& title, std::initializer_list<glyph_kind> tools,
                    std::initializer_list<int> gaps_after);
