/*
 * Asks the X server for atoms, the root window and window properties through Qt's own connection.
 * Callers get the connection first and pass it to the other functions, which don't check it for
 * null; Atom and Values wait for the server's reply.
 */
#include "platform/windows/XDesktop.h"

#if KIYO_HAVE_XCB
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

#include <QtGui/qguiapplication_platform.h>

namespace XDesktop {

xcb_connection_t* Connection()
{
    auto* app = qGuiApp;
    if (app == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* c)
{
    // Takes the first screen in the setup data.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

std::vector<uint32_t> Values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type)
{
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 4096), &error);
    std::vector<uint32_t> values;
    // The length below is in bytes, so 8 bytes make two values; the request asks for at most 4096
    // of them.
    if (reply != nullptr && reply->format == 32 && reply->type == type) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    std::free(error);
    return values;
}

}  // namespace XDesktop
#endif
