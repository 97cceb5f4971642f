/*
 * Talks to the X11 server directly when built with HALMEX_HAVE_XCB, and otherwise reduces to a
 * filter that does nothing and a fixed answer of true. One path writes the window's decoration
 * hints from an event filter at each Show event; the other asks whether a compositing manager is
 * running. Both get their connection from x11Connection and look up atoms by name, and both cope
 * with having no connection.
 */
#include "core/ui/WindowManager.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#ifdef HALMEX_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace ui {
namespace {

#ifdef HALMEX_HAVE_XCB
// The X11 connection, only on the X11 platform itself: others (offscreen) may answer with none.
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's answer. The 0 asks for the atom to be created if it does not exist, so
// XCB_ATOM_NONE here means that the request failed. The reply belongs to the caller and is freed
// once the atom is copied out.
xcb_atom_t atomNamed(xcb_connection_t *connection, const QByteArray &name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The Motif window manager hints, as window managers read them.
constexpr uint32_t HintsFunctions = 1u << 0;
constexpr uint32_t HintsDecorations = 1u << 1;
constexpr uint32_t FunctionMove = 1u << 2;
constexpr uint32_t DecorationBorder = 1u << 1;
constexpr uint32_t DecorationTitle = 1u << 3;

void writeMotifHints(const QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    // Without a window handle there is no native window yet, and winId would force one into being.
    if (!connection || !window.windowHandle())
        return;
    const xcb_atom_t atom = atomNamed(connection, QByteArrayLiteral("_MOTIF_WM_HINTS"));
    if (atom == XCB_ATOM_NONE)
        return;
    // The first value says which of the following fields count. The array works out as {3, 4, 10,
    // 0, 0}: both fields valid, move as the one function, border and title as the decorations.
    const uint32_t hints[5] = {HintsFunctions | HintsDecorations, FunctionMove, DecorationBorder | DecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom, atom, 32, 5, hints);
    // xcb only queues the property change; the flush sends it now, ahead of later requests.
    xcb_flush(connection);
}
#endif

// Writes the hints after Qt wrote its own and before the window is mapped.
class BorderIconsFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
#ifdef HALMEX_HAVE_XCB
        if (event->type() == QEvent::Show)
            writeMotifHints(*static_cast<QWidget *>(watched));
#else
        Q_UNUSED(watched)
        Q_UNUSED(event)
#endif
        return false;
    }
};

} // namespace

void WithoutBorderIcons(QWidget &window)
{
    // The window is the filter's parent, so the filter is destroyed with it.
    window.installEventFilter(new BorderIconsFilter(&window));
}

bool TranslucentWindowsDrawn()
{
#ifdef HALMEX_HAVE_XCB
    xcb_connection_t *connection = x11Connection();
    // Off X11 there is no selection to ask about, and translucency is taken as available.
    if (!connection)
        return true;
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    const int screen = 0;
    const xcb_atom_t selection = atomNamed(connection, QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(screen));
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    // The owner is none when no compositing manager holds the selection. A failed request gives a
    // null reply, which counts as not composited and may still be passed to free.
    const bool composited = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return composited;
#else
    return true;
#endif
}

} // namespace ui
