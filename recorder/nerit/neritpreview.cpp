/*
 * Reads fixed-size frames from a descriptor and paints them into an X window, all on one thread
 * that the constructor starts. Each pass takes in a whole frame, looks up the window's geometry
 * again if a refit was requested, scales into a second buffer and sends that in bands of rows.
 * Other threads reach the loop only through the atomics m_refit and m_shown; the X connection and
 * the buffers are local to run(). The thread ends when the stream does, so the writing side must
 * be closed before the object is destroyed, or the join in the destructor keeps waiting.
 */
#include "recorder/nerit/neritpreview.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <unistd.h>
#include <xcb/xcb.h>

namespace nerit {

namespace {

// A pipe may hand over any part of a frame per read, so this loops until the buffer is full. A
// stream that ends in mid-frame gives false, and the partial frame is not drawn.
bool readFull(int fd, unsigned char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// X's 24- and 32-bit depths keep a pixel in 32 bits on every server this runs on; anything else
// gets no picture rather than a wrong one.
bool thirtyTwoBitsPerPixel(xcb_connection_t *connection, std::uint8_t depth)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(setup);
    for (; it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth)
            return it.data->bits_per_pixel == 32;
    }
    return false;
}

} // namespace

Preview::Preview(int frameFd, std::uint64_t window)
    : m_fd(frameFd)
    , m_window(window)
{
    m_thread = std::thread([this] { run(); });
}

Preview::~Preview()
{
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_fd);
}

void Preview::run()
{
    const std::size_t frameBytes = std::size_t(FrameWidth) * FrameHeight * 4;
    std::vector<unsigned char> frame(frameBytes);
    std::vector<unsigned char> scaled;

    xcb_connection_t *connection = nullptr;
    xcb_gcontext_t gc = 0;
    const xcb_window_t window = static_cast<xcb_window_t>(m_window);
    if (m_window != 0 && std::getenv("DISPLAY")) {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
        } else {
            gc = xcb_generate_id(connection);
            xcb_create_gc(connection, gc, window, 0, nullptr);
        }
    }
    int width = 0;
    int height = 0;
    std::uint8_t depth = 0;
    bool drawable = false;
    const std::uint32_t maxRequestBytes = connection ? xcb_get_maximum_request_length(connection) * 4u : 0;

    while (readFull(m_fd, frame.data(), frameBytes)) {
        if (!connection)
            continue;
        // The flag is cleared before the geometry is asked for, so a refit() that arrives during
        // the query stays set for the next frame.
        if (m_refit.exchange(false)) {
            xcb_get_geometry_reply_t *geometry
                = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
            drawable = false;
            if (geometry) {
                width = std::min<int>(geometry->width, 8192);
                height = std::min<int>(geometry->height, 8192);
                depth = geometry->depth;
                drawable = width > 0 && height > 0 && thirtyTwoBitsPerPixel(connection, depth);
                std::free(geometry);
            }
            if (drawable)
                scaled.assign(std::size_t(width) * height * 4, 0);
        }
        if (!drawable)
            continue;
        for (int y = 0; y < height; ++y) {
            // Nearest row, always inside the frame because y < height: at height 480, y = 479
            // gives 479 * 240 / 480 = 239, the last one.
            const unsigned char *source = frame.data() + std::size_t(y * FrameHeight / height) * FrameWidth * 4;
            unsigned char *target = scaled.data() + std::size_t(y) * width * 4;
            for (int x = 0; x < width; ++x) {
                const unsigned char *pixel = source + std::size_t(x * FrameWidth / width) * 4;
                target[x * 4 + 0] = pixel[0];
                target[x * 4 + 1] = pixel[1];
                target[x * 4 + 2] = pixel[2];
                target[x * 4 + 3] = 0xFF;
            }
        }
        const std::size_t rowBytes = std::size_t(width) * 4;
        // The 64 bytes leave room for the request's header. With a limit of 262140 bytes and a
        // width of 640, a row is 2560 bytes and 102 rows fit, so 480 rows go out as four bands of
        // 102 and one of 72.
        const int rowsPerRequest = std::max<int>(1, int((maxRequestBytes - 64) / rowBytes));
        for (int y = 0; y < height; y += rowsPerRequest) {
            const int rows = std::min(rowsPerRequest, height - y);
            xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, std::uint16_t(width),
                          std::uint16_t(rows), 0, std::int16_t(y), 0, depth,
                          std::uint32_t(rows * rowBytes), scaled.data() + std::size_t(y) * rowBytes);
        }
        xcb_flush(connection);
        // A window that went away makes the connection fail; the frames are drained all the same.
        if (xcb_connection_has_error(connection))
            drawable = false;
        // Frames that were drained without drawing never get here and are not counted.
        ++m_shown;
    }
    if (connection) {
        xcb_free_gc(connection, gc);
        xcb_disconnect(connection);
    }
}

} // namespace nerit
