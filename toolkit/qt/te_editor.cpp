// The look and the interaction of a text-edit object's widget.
#include "toolkit/qt/te_record.h"

#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>
#include <QTextDocument>

namespace tkqt {

void te_style(QPlainTextEdit& edit, std::uint32_t attrs)
{
    edit.setReadOnly(true);
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.document()->setDocumentMargin(0);
    // Nothing is typed into it: an undo record of every fill is waste.
    edit.document()->setUndoRedoEnabled(false);

    // The border is the classic two-pixel sunken edge, in fixed colours so
    // that it reads as sunken on grey and on white alike.
    edit.setFrameStyle(attrs & TE_BORDER ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    QPalette pal = edit.palette();
    pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Shadow, Qt::black);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, (attrs & TE_TRANSPARENT) ? QColor(Qt::transparent) : QColor(Qt::white));
    edit.setPalette(pal);
    if (attrs & TE_TRANSPARENT) {
        edit.setAutoFillBackground(false);
        edit.viewport()->setAutoFillBackground(false);
    }

    if (attrs & TE_SELECTABLE) {
        edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit.setFocusPolicy(Qt::ClickFocus);
    } else {
        edit.setTextInteractionFlags(Qt::NoTextInteraction);
        edit.setFocusPolicy(Qt::NoFocus);
        edit.setContextMenuPolicy(Qt::NoContextMenu);
    }
}

void te_mark_focus(QPlainTextEdit& edit)
{
    // Two pixels of the selection's navy over the sunken edge: as plain on
    // the white of a document as on the grey around it.
    QPainter painter(&edit);
    const int width = std::max(2, edit.frameWidth());
    QPen pen(QColor(0x00, 0x00, 0x80), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = width / 2.0;
    painter.drawRect(QRectF(edit.rect()).adjusted(half, half, -half, -half));
}

} // namespace tkqt
