/*
 * Keeps a notebook of the links, nodes and label boxes of one slide and finds the labels that hide
 * something. The notes are turned into device pixels as they come in, so that boxes drawn under
 * different transforms can be compared. sheet_begin has to empty the three lists before a slide,
 * the drawing code fills them, and sheet_faults reads them afterwards without changing them. The
 * lists are shared by the whole program and have no locking.
 */
#include "map_sheet.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// The ends are in device pixels, but the width is kept as given and does not follow the painter's
// scale.
struct noted_link {
    QPoint a, b;
    int width;
};

struct noted_label {
    QRect box;
    std::string text;
};

// One slide at a time, drawn on one thread: the generator's own notebook.
std::vector<noted_link> sheet_links;
std::vector<QRect> sheet_nodes;
std::vector<noted_label> sheet_labels;

QRect on_device(const QPainter& p, QRect r)
{
    return p.transform().mapRect(r);
}

QPoint on_device(const QPainter& p, QPoint at)
{
    return p.transform().map(at);
}

// Liang-Barsky: whether the segment from a to b enters the rectangle
// [x0, x1] x [y0, y1].
bool segment_enters(QPointF a, QPointF b, double x0, double y0, double x1, double y1)
{
    // The part of the segment inside the box is narrowed side by side as a range t0 to t1. From
    // (0,0) to (10,0) against [4,6] x [-1,1], the left side raises t0 to 0.4 and the right lowers
    // t1 to 0.6, so it enters.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - x0, x1 - a.x(), a.y() - y0, y1 - a.y()};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side, and dividing would be by zero. It is outside if
        // q is negative; lying on the edge counts as inside. When a equals b, all four sides come
        // here and the test is for a point.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

std::string describe(QRect r)
{
    return "(" + std::to_string(r.left()) + "," + std::to_string(r.top()) + ")-(" + std::to_string(r.right()) +
           "," + std::to_string(r.bottom()) + ")";
}

} // namespace

void sheet_begin()
{
    sheet_links.clear();
    sheet_nodes.clear();
    sheet_labels.clear();
}

void sheet_note_link(const QPainter& p, QPoint a, QPoint b, int width)
{
    sheet_links.push_back({on_device(p, a), on_device(p, b), width});
}

void sheet_note_node(const QPainter& p, QRect box)
{
    sheet_nodes.push_back(on_device(p, box));
}

void sheet_note_label(const QPainter& p, QRect box, const QString& text)
{
    sheet_labels.push_back({on_device(p, box), text.toStdString()});
}

QRect sheet_ink_box(const QPainter& p, QRect r, int flags, const QString& text)
{
    const QPaintDevice* device = p.device();
    // The image has the size of the device, so ink that would fall outside the device is not
    // counted. Each call scans the whole image.
    QImage ink(device->width(), device->height(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixels are read.
        QPainter q(&ink);
        q.setTransform(p.transform());
        q.setFont(p.font());
        q.setPen(Qt::black);
        q.drawText(r, flags, text);
    }
    // The limits start inside out, so the first inked pixel sets all four, and right stays at -1
    // when there is none.
    int left = ink.width(), top = ink.height(), right = -1, bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return p.transform().inverted().mapRect(QRect(QPoint(left, top), QPoint(right, bottom)));
}

bool sheet_box_meets_link(QRect box, QPoint a, QPoint b, int width)
{
    // The band of the link reaches half its width to either side of the
    // centre line; the box grows by that much and meets the bare line.
    const double half = width / 2.0;
    return segment_enters(QPointF(a), QPointF(b), box.left() - half, box.top() - half, box.right() + half,
                          box.bottom() + half);
}

// Starting j after i reports a pair of labels once. Links and nodes are compared only with labels,
// so a link crossing another link or a node is no fault.
std::vector<std::string> sheet_faults()
{
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < sheet_labels.size(); ++i)
        for (std::size_t j = i + 1; j < sheet_labels.size(); ++j)
            if (sheet_labels[i].box.intersects(sheet_labels[j].box))
                faults.push_back("label \"" + sheet_labels[i].text + "\" at " + describe(sheet_labels[i].box) +
                                 " overlaps label \"" + sheet_labels[j].text + "\"");
    for (const noted_label& l : sheet_labels) {
        for (const noted_link& k : sheet_links)
            if (sheet_box_meets_link(l.box, k.a, k.b, k.width))
                faults.push_back("label \"" + l.text + "\" at " + describe(l.box) + " covers the link from (" +
                                 std::to_string(k.a.x()) + "," + std::to_string(k.a.y()) + ") to (" +
                                 std::to_string(k.b.x()) + "," + std::to_string(k.b.y()) + ")");
        for (const QRect& n : sheet_nodes)
            if (l.box.intersects(n))
                faults.push_back("label \"" + l.text + "\" at " + describe(l.box) + " covers the node at " +
                                 describe(n));
    }
    return faults;
}
