// The program's icon: bitmap resources of one picture at several sizes,
// handed to the application object so that every window shows it.
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Kept as numbers: a pixmap can only be made once the application object
// exists, and the main routine names the icon before that.
std::vector<std::int32_t> icon_bitmaps;

// The icon of bitmaps `ids`, read and made into pixmaps only when a size
// of it is first asked for: a window system that shows the icon asks as
// the first window is shown, one that shows none (offscreen) never does,
// and the start-up does not wait for eight pictures nobody sees.
class bitmap_icon_engine final : public QIconEngine {
public:
    explicit bitmap_icon_engine(std::vector<std::int32_t> ids) : ids_(std::move(ids)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return made().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    // Asked before any size is wanted; the bitmaps are the program's own.
    bool isNull() override { return ids_.empty(); }
    QString key() const override { return QStringLiteral("tav3demo-bitmaps"); }
    QIconEngine* clone() const override { return new bitmap_icon_engine(*this); }

private:
    const QIcon& made()
    {
        if (!icon_) {
            icon_.emplace();
            for (const std::int32_t id : ids_)
                if (const QImage image = tkqt::bitmap_resource_image(id); !image.isNull())
                    icon_->addPixmap(QPixmap::fromImage(image));
        }
        return *icon_;
    }

    std::vector<std::int32_t> ids_;
    std::optional<QIcon> icon_;
};

} // namespace

namespace tkqt {

void apply_app_icon()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QApplication::setWindowIcon(icon_bitmaps.empty() ? QIcon() : QIcon(new bitmap_icon_engine(icon_bitmaps)));
}

} // namespace tkqt

void tk_app_set_icon(const std::int32_t* bitmap_ids, int count)
{
    if (count < 0 || (bitmap_ids == nullptr && count > 0)) {
        tkqt::refuse();
        return;
    }
    icon_bitmaps.assign(bitmap_ids, bitmap_ids + count);
    tkqt::apply_app_icon();
}
