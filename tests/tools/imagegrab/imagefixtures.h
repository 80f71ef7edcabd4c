#pragma once

#include "tests/support/testhttpserver.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

// Pictures of one colour (or four, one per quarter) as a server hands them out.
namespace ImageFixtures {

inline QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Top-left, top-right, bottom-left, bottom-right.
inline QImage quarters(int width, int height, const QColor (&colours)[4])
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, colours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)]);
    }
    return image;
}

inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, format == QByteArray("jpg") ? 100 : -1);
    return bytes;
}

// Qt writes no GIF: a one-colour GIF whose LZW stream is literal codes with a clear code after
// every two, so the code width never grows past three bits.
inline QByteArray gif(int width, int height, const QColor &colour)
{
    QByteArray out("GIF89a");
    const auto word = [&out](int value) {
        out.append(char(value & 0xff));
        out.append(char((value >> 8) & 0xff));
    };
    word(width);
    word(height);
    out.append(char(0x80)); // a global table of two colours
    out.append(char(0));
    out.append(char(0));
    out.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    out.append(char(0)).append(char(0)).append(char(0));
    out.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    out.append(char(0));
    out.append(char(2)); // minimum code size: clear 4, end 5
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](int value) {
        bits |= quint32(value) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            code(4);
        code(0);
    }
    code(5);
    if (count > 0)
        data.append(char(bits & 0xff));
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    return out;
}

} // namespace ImageFixtures

// Served with the type its name says: the web engine saves what it takes for a download.
inline void serve(TestHttpServer *server, const QString &path, const QByteArray &body)
{
    TestHttpServer::Resource resource;
    resource.body = body;
    resource.contentType = path.endsWith(QLatin1String(".html")) ? "text/html; charset=utf-8" : "image/png";
    server->setResource(path, resource);
}
