// The in-process anchors: what a plain Qt program does for the same thing,
// in a main window of its own beside the program's, the same size, with an
// MDI area for its documents.
#pragma once

#include <QString>
#include <QStringList>

class QMdiSubWindow;

// Builds the anchor's window on first use.
void plain_show();

// The picture of slide `index` (0 to 13) decoded and shown, and a two-line
// caption under it.
void plain_slide(int index, const QString& caption);

// A document window holding a QPlainTextEdit given its text with one
// setPlainText, of the client size given.
QMdiSubWindow* plain_doc_open(const QString& text, int width, int height);
// The same with what the program's document window has beside its text: a
// toolbar of two buttons and two lists, and a vertical scroll bar.
QMdiSubWindow* plain_doc_window_open(const QString& text, int width, int height);
void plain_doc_close(QMdiSubWindow* doc);
void plain_doc_font(QMdiSubWindow* doc, int points);
void plain_doc_resize(QMdiSubWindow* doc, int width, int height);
// QPlainTextEdit::find of `word` from the start of the text; whether found.
bool plain_doc_find(QMdiSubWindow* doc, const QString& word);
// QPlainTextEdit::setLineWrapMode: at the widget's width, or none.
void plain_doc_wrap(QMdiSubWindow* doc, bool wrap);

void plain_tile();
void plain_cascade();

// The lines printed to a PDF file with QPdfWriter at `dpi`, each line drawn
// with QPainter::drawText in Courier 10 at the program's margins; the file's
// size in bytes.
qint64 plain_print(const QStringList& lines, const QString& file, int dpi);

// A page of the show's handout: the slides it shows, each picture at twice
// its size, and the texts under them, each on a line of its own.
struct plain_handout_page {
    QList<int> slides; // 0 to 13
    QStringList texts;
};
// The pages printed to a PDF file with QPdfWriter at `dpi`, the pictures
// as they are, without JPEG's loss; the file's size in bytes.
qint64 plain_print_handout(const QList<plain_handout_page>& pages, const QString& file, int dpi);
