#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace Gessik {

// Ctrl+P for the whole desktop, grabbed on the X11 root window only while it is wanted (while a
// recording runs), so that the key belongs to the other programs the rest of the time. Other
// platforms (Wayland, offscreen) have no global keys: grabbing then does nothing and the pause
// button and the tray icon remain.
class EkGlobalHotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit EkGlobalHotKey(QObject *parent = nullptr);
    ~EkGlobalHotKey() override;

    // True when the key is grabbed now (false on a platform without global keys or when another
    // program holds Ctrl+P).
    bool setGrabbed(bool grabbed);
    bool isGrabbed() const { return m_grabbed; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void activated();

private:
    bool grab();
    void ungrab();

    bool m_grabbed = false;
    bool m_filterInstalled = false;
    quint8 m_keycode = 0;
};

} // namespace Gessik
