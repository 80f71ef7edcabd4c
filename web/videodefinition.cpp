/*
 * Converts a VideoDefinition to a script object and back, field by field under fixed property
 * names. Both directions must use the same names, since a property that is not found is silently
 * read as empty or false.
 */
#include "web/videodefinition.h"

#include <QJSEngine>
#include <QJSValue>

namespace {

// Undefined and null are caught first because toString would turn them into the words "undefined"
// and "null".
QString textProperty(const QJSValue &object, const QString &name)
{
    const QJSValue value = object.property(name);
    if (value.isUndefined() || value.isNull())
        return QString();
    return value.toString();
}

} // namespace

QJSValue VideoDefinition::toScriptValue(QJSEngine *engine, const VideoDefinition &definition)
{
    QJSValue object = engine->newObject();
    object.setProperty(QStringLiteral("title"), definition.title);
    object.setProperty(QStringLiteral("URL"), definition.URL);
    object.setProperty(QStringLiteral("extension"), definition.extension);
    object.setProperty(QStringLiteral("isAudioFile"), definition.isAudioFile);
    object.setProperty(QStringLiteral("needLogin"), definition.needLogin);
    object.setProperty(QStringLiteral("cookies"), definition.cookies);
    object.setProperty(QStringLiteral("headers"), definition.headers);
    object.setProperty(QStringLiteral("userAgent"), definition.userAgent);
    return object;
}

VideoDefinition VideoDefinition::fromScriptValue(const QJSValue &value)
{
    // The ".flv" default does not survive: a missing extension overwrites it with an empty text.
    // The two flags follow script truthiness, so the non-empty text "false" counts as true.
    VideoDefinition d;
    d.URL = textProperty(value, QStringLiteral("URL"));
    d.title = textProperty(value, QStringLiteral("title"));
    d.extension = textProperty(value, QStringLiteral("extension"));
    d.needLogin = value.property(QStringLiteral("needLogin")).toBool();
    d.isAudioFile = value.property(QStringLiteral("isAudioFile")).toBool();
    d.cookies = textProperty(value, QStringLiteral("cookies"));
    d.headers = textProperty(value, QStringLiteral("headers"));
    d.userAgent = textProperty(value, QStringLiteral("userAgent"));
    return d;
}

void VideoDefinition::registerMetaType()
{
    // Has to run before the first queued emission that carries this type by name.
    qRegisterMetaType<VideoDefinition>("VideoDefinition");
}
