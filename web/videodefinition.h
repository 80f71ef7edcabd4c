#pragma once

#include <QMetaType>
#include <QString>

class QJSEngine;
class QJSValue;

// What a video plug-in answers for one page: the media address and what a downloader would need
// to fetch it. The program itself uses only URL.
struct VideoDefinition
{
    QString URL;
    QString title;
    QString extension = QStringLiteral(".flv");
    bool needLogin = false;
    bool isAudioFile = false;
    QString cookies;
    QString headers;
    QString userAgent;

    bool operator==(const VideoDefinition &other) const = default;

    // A plain script object with the eight properties, in the order plug-ins have always seen them.
    static QJSValue toScriptValue(QJSEngine *engine, const VideoDefinition &definition);
    // Whatever a plug-in returned: each field from the property of its name; a missing property
    // (or a value that is no object at all, such as a thrown exception) gives "" or false.
    static VideoDefinition fromScriptValue(const QJSValue &value);

    // Registers the type under its own name for queued signals.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(VideoDefinition)
