#include "core/ui/BorderIcons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#ifdef HALMEX_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace ui {
namespace {

#ifdef HALMEX_HAVE_XCB
// The Motif window manager hints, as window managers read them.
constexpr uint32_t HintsFunctions = 1u << 0;
constexpr uint32_t HintsDecorations = 1u << 1;
constexpr uint32_t FunctionMove = 1u << 2;
constexpr uint32_t DecorationBorder = 1u << 1;
constexpr uint32_t DecorationTitle = 1u << 3;

void writeMotifHints(const QWidget &window)
{
    // Only the X11 platform itself: others (offscreen) may answer with no connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.windowHandle())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    const uint32_t hints[5] = {HintsFunctions | HintsDecorations, FunctionMove, DecorationBorder | DecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom->atom, atom->atom, 32, 5,
                        hints);
    xcb_flush(connection);
    std::free(atom);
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
    window.installEventFilter(new BorderIconsFilter(&window));
}

} // namespace ui
