#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QTimer;
class QWebEngineView;

namespace Hurno {

// Paints the pictures of the page a web view has loaded, as the page shows them. The page's own
// script tells where each img element stands; the view, which has a real size but is never put on
// the screen, is scrolled over each picture and grabbed, and the grabs are cropped and put together.
class EkPageImageCapture : public QObject
{
    Q_OBJECT
public:
    struct Element
    {
        QString src; // the "src" attribute as written, empty when missing
        QRect rect;  // on the page, in CSS pixels
    };

    explicit EkPageImageCapture(QWebEngineView *view, QObject *parent = nullptr);
    ~EkPageImageCapture() override;

    // Call before the application object exists: every grab must show a frame whose pictures
    // are drawn in full.
    static void prepareApplication();

    // The view size the capture is made for: the pictures larger than it are put together from
    // several grabs.
    static QSize viewSize() { return {1280, 1024}; }

    // Reads the img elements of the page (its main frame, in document order) and then captures
    // each one accept() keeps. A running capture is cancelled first.
    void start(const std::function<bool(const Element &)> &accept);
    // No further signal of the running capture arrives.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void elementsRead(int total);
    void imageCaptured(const QString &src, const QImage &picture);
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onElements(const QVariant &result);
    void nextElement();
    void nextTile();
    void showAt(const QPoint &position, const std::function<void()> &done);
    void checkFrame();
    void frameShown();
    QImage grabView();
    void finish();

    QWebEngineView *m_view;
    QObject *m_watchedProxy = nullptr;
    quint64 m_generation = 0;
    bool m_running = false;
    std::function<bool(const Element &)> m_accept;

    QList<Element> m_elements;
    int m_next = 0;
    QSize m_viewport;    // the part of the page's visible area a grab is taken from
    QPoint m_maxScroll;
    QSize m_pageSize;

    // The element being painted and the tiles still to grab.
    Element m_current;
    QImage m_picture;
    QList<QPoint> m_tiles;

    // The last grab and the scroll position it shows, reused while pictures share one screen.
    QImage m_grab;
    QPoint m_grabScroll;
    bool m_grabValid = false;

    // A grab is taken from the first frame whose marker row shows the colour set together with
    // the scroll: that frame shows the page at the new position.
    bool m_grabbing = false;
    bool m_waiting = false;
    bool m_frameSeen = false;
    bool m_scrollKnown = false;
    int m_markCount = 0;
    QColor m_mark;
    QPoint m_reached;
    QImage m_candidate;
    std::function<void()> m_frameDone;
    QTimer *m_frameTimeout;
};

} // namespace Hurno
