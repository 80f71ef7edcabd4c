#include "tools/imagegrab/ekpageimagecapture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace Hurno {

namespace {

// Reads every img element of the main frame in document order, with its place on the page. A
// one-pixel row fixed at the bottom of the view is left out of every grab: its colour, changed in
// the same turn as each scroll, tells which frame shows the page at the new position.
const char kReadElements[] = R"JS(
(function () {
    var de = document.documentElement;
    var pageWidth = de.scrollWidth, pageHeight = de.scrollHeight;
    var marker = document.createElement('div');
    marker.style.cssText = 'position:fixed;left:0;right:0;bottom:0;height:1px;margin:0;padding:0;border:0;'
        + 'z-index:2147483647;pointer-events:none;background:rgb(0,0,0)';
    de.appendChild(marker);
    window.__dorvuCaptureMarker = marker;
    // One more row at the end, so that the page's last row can be scrolled above the marker.
    var strip = document.createElement('div');
    strip.style.cssText = 'display:block;height:1px;margin:0;padding:0;border:0;visibility:hidden';
    de.appendChild(strip);
    var sx = window.scrollX, sy = window.scrollY;
    var list = document.getElementsByTagName('img');
    var images = [];
    for (var i = 0; i < list.length; ++i) {
        var r = list[i].getBoundingClientRect();
        images.push([list[i].getAttribute('src') || '', Math.round(r.left + sx), Math.round(r.top + sy),
                     Math.round(r.width), Math.round(r.height)]);
    }
    return { images: images, viewWidth: de.clientWidth, viewHeight: de.clientHeight,
             pageWidth: pageWidth, pageHeight: pageHeight,
             maxScrollX: Math.max(0, de.scrollWidth - de.clientWidth),
             maxScrollY: Math.max(0, de.scrollHeight - de.clientHeight) };
})()
)JS";

// Colours the marker row takes in turn: each far from the one before.
const QColor kMarks[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                         QColor(0, 255, 255), QColor(255, 0, 255)};

bool sameColour(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 48 && qAbs(a.green() - b.green()) < 48 && qAbs(a.blue() - b.blue()) < 48;
}

// A picture beyond this side is not painted: it would take gigabytes.
constexpr int kMaxPictureSide = 16384;
// How long a grab waits for the frame that shows the new scroll position before it takes what is there.
constexpr int kFrameTimeoutMs = 5000;

} // namespace

void EkPageImageCapture::prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Drawn in software: a view never put on the screen that draws through OpenGL leaves the
    // program's other windows black on X11.
    qputenv("QT_QUICK_BACKEND", "software");
    // No frame is drawn before all of its tiles are rasterised and its images decoded, so a frame
    // reported at a scroll position shows the pictures there, not placeholders.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --run-all-compositor-stages-before-draw --disable-checker-imaging";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

EkPageImageCapture::EkPageImageCapture(QWebEngineView *view, QObject *parent)
    : QObject(parent), m_view(view), m_frameTimeout(new QTimer(this))
{
    m_frameTimeout->setSingleShot(true);
    m_frameTimeout->setInterval(kFrameTimeoutMs);
    // Should no matching frame come, the last one is taken rather than none.
    connect(m_frameTimeout, &QTimer::timeout, this, [this] {
        if (!m_waiting)
            return;
        m_frameSeen = true;
        if (m_candidate.isNull())
            m_candidate = grabView();
        frameShown();
    });
}

EkPageImageCapture::~EkPageImageCapture() = default;

void EkPageImageCapture::start(const std::function<bool(const Element &)> &accept)
{
    cancel();
    m_running = true;
    m_accept = accept;
    m_grabValid = false;
    // The view paints through a child that exists once the page has been shown.
    if (QObject *proxy = m_view->focusProxy(); proxy != m_watchedProxy) {
        if (m_watchedProxy)
            m_watchedProxy->removeEventFilter(this);
        m_watchedProxy = proxy;
        if (proxy)
            proxy->installEventFilter(this);
    }
    const quint64 generation = m_generation;
    QPointer<EkPageImageCapture> self(this);
    m_view->page()->runJavaScript(QString::fromLatin1(kReadElements), QWebEngineScript::ApplicationWorld,
                                  [self, generation](const QVariant &result) {
                                      if (self && self->m_generation == generation)
                                          self->onElements(result);
                                  });
}

void EkPageImageCapture::cancel()
{
    ++m_generation;
    m_running = false;
    m_waiting = false;
    m_frameDone = nullptr;
    m_candidate = QImage();
    m_frameTimeout->stop();
    m_elements.clear();
    m_tiles.clear();
    m_next = 0;
}

void EkPageImageCapture::onElements(const QVariant &result)
{
    const QVariantMap page = result.toMap();
    m_elements.clear();
    for (const QVariant &entry : page.value(QStringLiteral("images")).toList()) {
        const QVariantList fields = entry.toList();
        if (fields.size() != 5)
            continue;
        m_elements.append({fields.at(0).toString(),
                           QRect(fields.at(1).toInt(), fields.at(2).toInt(), fields.at(3).toInt(), fields.at(4).toInt())});
    }
    // The marker row is not part of the picture area.
    m_viewport = QSize(qMax(1, page.value(QStringLiteral("viewWidth")).toInt()),
                       qMax(1, page.value(QStringLiteral("viewHeight")).toInt() - 1));
    m_maxScroll = QPoint(qMax(0, page.value(QStringLiteral("maxScrollX")).toInt()),
                         qMax(0, page.value(QStringLiteral("maxScrollY")).toInt()));
    m_pageSize = QSize(page.value(QStringLiteral("pageWidth")).toInt(), page.value(QStringLiteral("pageHeight")).toInt());
    m_next = 0;

    const quint64 generation = m_generation;
    emit elementsRead(int(m_elements.size()));
    if (generation == m_generation)
        nextElement();
}

void EkPageImageCapture::nextElement()
{
    while (m_next < m_elements.size()) {
        const Element element = m_elements.at(m_next++);
        if (!m_accept(element))
            continue;
        const QSize size = element.rect.size();
        if (size.isEmpty() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
            continue;
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (m_picture.isNull())
            continue;
        m_picture.fill(Qt::transparent);
        m_current = element;
        m_tiles.clear();
        for (int y = 0; y < size.height(); y += m_viewport.height()) {
            for (int x = 0; x < size.width(); x += m_viewport.width())
                m_tiles.append(QPoint(x, y));
        }
        nextTile();
        return;
    }
    finish();
}

void EkPageImageCapture::nextTile()
{
    const quint64 generation = m_generation;
    const QRect page(QPoint(0, 0), m_pageSize);
    while (!m_tiles.isEmpty()) {
        const QPoint offset = m_tiles.takeFirst();
        const QRect tile = QRect(m_current.rect.topLeft() + offset, m_viewport) & m_current.rect;
        // What lies outside the page cannot be shown; it stays transparent.
        const QRect wanted = tile & page;
        if (wanted.isEmpty())
            continue;
        const auto paint = [this, wanted] {
            QPainter painter(&m_picture);
            const QRect source = wanted.translated(-m_grabScroll);
            const qreal ratio = m_grab.devicePixelRatio();
            const QRectF sourceInPixels(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                                        source.height() * ratio);
            painter.drawImage(QRectF(wanted.translated(-m_current.rect.topLeft())), m_grab, sourceInPixels);
        };
        if (m_grabValid && QRect(m_grabScroll, m_viewport).contains(wanted)) {
            paint();
            continue;
        }
        const QPoint position(qBound(0, wanted.x(), m_maxScroll.x()), qBound(0, wanted.y(), m_maxScroll.y()));
        showAt(position, [this, generation, paint] {
            if (generation != m_generation)
                return;
            paint();
            nextTile();
        });
        return;
    }
    emit imageCaptured(m_current.src, m_picture);
    if (generation != m_generation)
        return;
    // One picture per turn of the event loop: the window stays alive and the list grows meanwhile.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation)
            nextElement();
    });
}

void EkPageImageCapture::showAt(const QPoint &position, const std::function<void()> &done)
{
    m_mark = kMarks[m_markCount++ % std::size(kMarks)];
    m_waiting = true;
    m_frameSeen = false;
    m_scrollKnown = false;
    m_candidate = QImage();
    m_frameDone = done;
    m_frameTimeout->start();
    const quint64 generation = m_generation;
    QPointer<EkPageImageCapture> self(this);
    const QString script = QStringLiteral("window.__dorvuCaptureMarker.style.background = 'rgb(%1,%2,%3)';"
                                          "window.scrollTo({left: %4, top: %5, behavior: 'instant'});"
                                          "[window.scrollX, window.scrollY]")
                               .arg(m_mark.red())
                               .arg(m_mark.green())
                               .arg(m_mark.blue())
                               .arg(position.x())
                               .arg(position.y());
    m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                  [self, generation, position](const QVariant &result) {
                                      if (!self || self->m_generation != generation)
                                          return;
                                      const QVariantList xy = result.toList();
                                      self->m_reached = xy.size() == 2
                                                            ? QPoint(qRound(xy.at(0).toDouble()), qRound(xy.at(1).toDouble()))
                                                            : position;
                                      self->m_scrollKnown = true;
                                      self->frameShown();
                                  });
}

void EkPageImageCapture::checkFrame()
{
    if (!m_waiting || m_frameSeen)
        return;
    const QImage image = grabView();
    const qreal ratio = image.devicePixelRatio();
    const QPoint markPixel(int(ratio), int(m_viewport.height() * ratio + ratio / 2));
    if (!image.rect().contains(markPixel) || !sameColour(image.pixelColor(markPixel), m_mark))
        return;
    m_candidate = image;
    m_frameSeen = true;
    frameShown();
}

void EkPageImageCapture::frameShown()
{
    // Both the frame and the position it was scrolled to are needed, in whichever order they come.
    if (!m_waiting || !m_frameSeen || !m_scrollKnown)
        return;
    m_waiting = false;
    m_frameTimeout->stop();
    m_grab = std::exchange(m_candidate, QImage());
    m_grabScroll = m_reached;
    m_grabValid = true;
    if (const auto done = std::exchange(m_frameDone, nullptr))
        done();
}

QImage EkPageImageCapture::grabView()
{
    m_grabbing = true;
    QImage image = m_view->grab().toImage();
    m_grabbing = false;
    return image;
}

bool EkPageImageCapture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedProxy && event->type() == QEvent::Paint && !m_grabbing) {
        // Grabbing inside the view's own paint would paint it again: look once the paint is over.
        QMetaObject::invokeMethod(this, &EkPageImageCapture::checkFrame, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void EkPageImageCapture::finish()
{
    m_running = false;
    m_accept = nullptr;
    emit finished();
}

} // namespace Hurno
