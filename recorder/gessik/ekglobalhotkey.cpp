/*
 * Grabs Ctrl with the key that types "p" on the X11 root window and turns its presses into
 * activated(). setGrabbed switches between grab() and ungrab(), and the key events come back
 * through nativeEventFilter. The filter is installed by the first successful grab and stays until
 * destruction; in between, m_grabbed decides whether it looks at events.
 */
#include "recorder/gessik/ekglobalhotkey.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

#include <cstdlib>

namespace Gessik {

namespace {

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : 0;
}

// The key code that types "p"; 0 when the keyboard has none.
quint8 keycodeForP(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *reply =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
    // The reply is a flat table with perCode symbols for each key code, so row i belongs to
    // min_keycode + i: with a minimum of 8, row 25 is key code 33. Only the first two columns,
    // plain and shifted, are searched.
    const int perCode = reply->keysyms_per_keycode;
    quint8 found = 0;
    for (int i = 0; i < count && !found; ++i) {
        for (int j = 0; j < perCode && j < 2; ++j) {
            if (syms[i * perCode + j] == 0x70 || syms[i * perCode + j] == 0x50) { // XK_p, XK_P
                found = quint8(setup->min_keycode + i);
                break;
            }
        }
    }
    std::free(reply);
    return found;
}

// Caps Lock and Num Lock must not stop the key from working.
const quint16 kLockCombinations[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

} // namespace

EkGlobalHotKey::EkGlobalHotKey(QObject *parent)
    : QObject(parent)
{
}

EkGlobalHotKey::~EkGlobalHotKey()
{
    setGrabbed(false);
    if (m_filterInstalled && qApp)
        qApp->removeNativeEventFilter(this);
}

bool EkGlobalHotKey::setGrabbed(bool grabbed)
{
    // Asking for the state already held does nothing; a failed grab leaves m_grabbed false, so a
    // later call tries again.
    if (grabbed && !m_grabbed)
        m_grabbed = grab();
    else if (!grabbed && m_grabbed)
        ungrab();
    return m_grabbed;
}

bool EkGlobalHotKey::grab()
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return false;
    // The key code is looked up once and kept; 0 means not found yet.
    if (!m_keycode)
        m_keycode = keycodeForP(c);
    const xcb_window_t root = rootWindow(c);
    if (!m_keycode || !root)
        return false;
    bool ok = true;
    // X11 matches a grab's modifiers exactly, so each lock combination needs its own grab. The
    // checked request waits for the server's answer, and the caller has to free the error.
    for (quint16 locks : kLockCombinations) {
        xcb_void_cookie_t cookie = xcb_grab_key_checked(c, 1, root, XCB_MOD_MASK_CONTROL | locks, m_keycode,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
            std::free(error);
            ok = false;
        }
    }
    if (!ok) {
        // Another program holds the key: take none of the combinations.
        for (quint16 locks : kLockCombinations)
            xcb_ungrab_key(c, m_keycode, root, XCB_MOD_MASK_CONTROL | locks);
        xcb_flush(c);
        return false;
    }
    if (!m_filterInstalled) {
        qApp->installNativeEventFilter(this);
        m_filterInstalled = true;
    }
    return true;
}

void EkGlobalHotKey::ungrab()
{
    m_grabbed = false;
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    const xcb_window_t root = rootWindow(c);
    for (quint16 locks : kLockCombinations)
        xcb_ungrab_key(c, m_keycode, root, XCB_MOD_MASK_CONTROL | locks);
    // The ungrab requests may wait in the output buffer until it is flushed.
    xcb_flush(c);
}

bool EkGlobalHotKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_grabbed || eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by another client; the type is in the lower seven.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    // The state also carries lock bits, so Ctrl is tested as a bit, not by equality.
    if (key->detail != m_keycode || !(key->state & XCB_MOD_MASK_CONTROL))
        return false;
    emit activated();
    return true;
}

} // namespace Gessik
