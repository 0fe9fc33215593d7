// Pictures a window's handler draws, told to a screen reader as images of
// their own: a drawn picture has no widget, so its face is registered with
// Qt by hand and lives as long as its window.
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_app.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>

#include <map>

namespace tkqt {
namespace {

// Gives a window's drawn picture an accessible interface of its own, one per window. The first
// tk_win_set_accessible_picture call makes the face, registers it with Qt and keeps its id in
// `pictures`; later calls reach the same face through picture_of and update it with tell. The face
// holds the window's handle, not a widget, and looks the client up at each question, so it turns
// invalid once the window is dying or gone. accessible_forget ends both the registration and the
// map entry.
class picture_face : public QAccessibleInterface, public QAccessibleImageInterface {
public:
    explicit picture_face(win_id win) : win_(win) {}

    void tell(const QString& name, const QString& description, const QRect& box)
    {
        // Compared before the fields are overwritten, or no change would ever be seen. A new face
        // starts with empty texts and a null box.
        const bool renamed = name != name_;
        const bool redescribed = description != description_;
        const bool moved = box != box_;
        name_ = name;
        description_ = description;
        box_ = box;
        // The new values are already stored, so a screen reader that starts later still reads the
        // current ones.
        if (!QAccessible::isActive())
            return;
        if (moved) {
            // The event is built from the interface, as object() is null and there is no QObject
            // to name.
            QAccessibleEvent ev(this, QAccessible::LocationChanged);
            QAccessible::updateAccessibility(&ev);
        }
        if (renamed) {
            QAccessibleEvent ev(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&ev);
        }
        if (redescribed) {
            QAccessibleEvent ev(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&ev);
        }
    }
    const QRect& box() const { return box_; }

    QWidget* client() const
    {
        const window_rec* w = find_window(win_);
        // A dying window is still in the table but counts as gone here.
        return w != nullptr && !w->dying ? w->client.data() : nullptr;
    }

    bool isValid() const override { return client() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        QWidget* c = client();
        return c != nullptr ? c->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(client()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return name_;
        if (t == QAccessible::Description)
            return description_;
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QWidget* c = client();
        // The box is in client coordinates: with the client's corner at 100, 50 on the screen, a
        // box at 10, 20 is reported at 110, 70, its size unchanged.
        return c != nullptr ? QRect(c->mapToGlobal(box_.topLeft()), box_.size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* c = client();
        s.invisible = c == nullptr || !c->isVisible();
        s.offscreen = s.invisible;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the image base lies at another address than the object's first base,
        // and the void pointer must carry the image base's.
        return t == QAccessible::ImageInterface ? static_cast<QAccessibleImageInterface*>(this) : nullptr;
    }
    QString imageDescription() const override { return description_; }
    QSize imageSize() const override { return box_.size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

private:
    win_id win_;
    QString name_;
    QString description_;
    QRect box_;
};

// Ids rather than pointers, since Qt owns a registered interface and deletes it.
std::map<win_id, QAccessible::Id> pictures;

picture_face* picture_of(win_id win)
{
    const auto it = pictures.find(win);
    return it != pictures.end() ? static_cast<picture_face*>(QAccessible::accessibleInterface(it->second)) : nullptr;
}

} // namespace

told_picture accessible_picture_of(win_id win)
{
    picture_face* face = picture_of(win);
    return face != nullptr ? told_picture{face, face->box()} : told_picture{};
}

void accessible_forget(win_id win)
{
    const auto it = pictures.find(win);
    if (it == pictures.end())
        return;
    // This destroys the face too, so pointers taken from picture_of or accessible_picture_of end
    // here.
    QAccessible::deleteAccessibleInterface(it->second);
    pictures.erase(it);
}

} // namespace tkqt

void tk_win_set_accessible_picture(win_id win, const char* name, const char* description, const rect* where)
{
    if (tkqt::client_widget(win) == nullptr)
        return;
    // Refused before a face is looked up or made, so a picture told earlier stays as it was.
    if (where == nullptr) {
        tkqt::refuse();
        return;
    }
    tkqt::picture_face* face = tkqt::picture_of(win);
    if (face == nullptr) {
        face = new tkqt::picture_face(win);
        tkqt::pictures[win] = QAccessible::registerAccessibleInterface(face);
    }
    face->tell(tkqt::text_of(name, -1), tkqt::text_of(description, -1), tkqt::from_rect(*where));
}
