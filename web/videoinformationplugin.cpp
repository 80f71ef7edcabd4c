/*
 * Loads video-site plug-in scripts and runs them to find the media address of a page. The
 * constructor evaluates the script once in a bare engine, lets it register itself, reads its
 * details from global variables and marks it valid only if all of that succeeds. Each later
 * request evaluates the stored code again in a new engine that also has the host's globals, then
 * turns the answer into a VideoDefinition. Through the shared registry one plug-in can call
 * another, which runs in an engine of its own.
 */
#include "web/videoinformationplugin.h"

#include "core/base/ektextutilities.h"
#include "core/base/programoptions.h"
#include "web/ekscriptinterrupt.h"
#include "web/httpscriptclass.h"
#include "web/toolsscriptclass.h"

#include <QAtomicPointer>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QJSValue>
#include <QStringList>

namespace {

// Acquire and release order only the pointer itself; the list behind it has no lock, so it must
// not change while a script may be searching it.
QAtomicPointer<VideoPluginRegistry> pluginRegistry;

// An engine for one load or one request, interruptible by the run it belongs to.
class ScopedEngine
{
public:
    ScopedEngine()
        : m_engine(new QJSEngine), m_interrupt(EkScriptInterrupt::current())
    {
        if (m_interrupt)
            m_interrupt->attach(m_engine);
    }
    ~ScopedEngine()
    {
        // Detaching comes before the delete, so the interrupt never holds a pointer to an engine
        // that is gone.
        if (m_interrupt)
            m_interrupt->detach(m_engine);
        delete m_engine;
    }
    // A copy would delete the same engine a second time.
    ScopedEngine(const ScopedEngine &) = delete;
    ScopedEngine &operator=(const ScopedEngine &) = delete;

    QJSEngine *get() const { return m_engine; }
    bool isInterrupted() const { return m_engine->isInterrupted(); }

    // False with the exception's text when the code threw (or the run was interrupted).
    bool evaluate(const QString &code, QJSValue *result, QString *error) const
    {
        QStringList trace;
        *result = m_engine->evaluate(code, QString(), 1, &trace);
        // Interruption is tested before the trace, so a stopped run is reported as such whatever
        // else the evaluation left behind.
        if (m_engine->isInterrupted()) {
            *error = QStringLiteral("Interrupted");
            return false;
        }
        // A thrown value always leaves a trace, even a thrown undefined; a completion value that
        // merely is an error object does not.
        if (!trace.isEmpty()) {
            *error = result->toString();
            return false;
        }
        return true;
    }

    // Evaluates the name as code instead of reading a property of the global object, so functions
    // bound with let or const are found too. An unknown name throws inside the script, which
    // evaluate reports as false; callers then see undefined.
    QJSValue function(const QString &name) const
    {
        QJSValue value;
        QString error;
        if (!evaluate(name, &value, &error) || !value.isCallable())
            return QJSValue();
        return value;
    }

private:
    QJSEngine *m_engine;
    EkScriptInterrupt *m_interrupt;
};

// Reads a property of the global object, so it sees var and undeclared assignments but not let or
// const. Undefined and null become empty instead of the words.
QString globalText(QJSEngine *engine, const QString &name)
{
    const QJSValue value = engine->globalObject().property(name);
    return value.isUndefined() || value.isNull() ? QString() : value.toString();
}

bool globalFlag(QJSEngine *engine, const QString &name)
{
    return engine->globalObject().property(name).toBool();
}

// Plug-ins are matched by script file name, not by their ID: "abc" finds "abc.js" in whatever
// folder it lies. The comparison is case-sensitive.
VideoInformationPlugin *registeredPlugin(const QString &name)
{
    VideoPluginRegistry *registry = pluginRegistry.loadAcquire();
    if (!registry)
        return nullptr;
    const QString fileName = name + QStringLiteral(".js");
    for (VideoInformationPlugin *plugin : std::as_const(registry->plugins)) {
        if (plugin->fileName(true) == fileName)
            return plugin;
    }
    return nullptr;
}

// The wrappers pass arguments.length along because String turns a missing argument into the text
// "undefined", which the native side could not tell from a real one. VideoDefinition returns an
// object literal, so it works with or without new.
const char kGlobalsInstaller[] = R"JS(
(function (host, version, versionNumber, global) {
    global.VideoDefinition = function () {
        return { title: '', URL: '', extension: '.flv', isAudioFile: false, needLogin: false,
                 cookies: '', headers: '', userAgent: '' };
    };
    global.isPluginInstalled = function () {
        return host.isPluginInstalled(arguments.length, String(arguments[0]));
    };
    global.executePlugin = function () {
        return host.executePlugin(arguments.length, String(arguments[0]), String(arguments[1]));
    };
    global.programVersion = function () { return version; };
    global.programVersionShort = function () { return version; };
    global.programVersionNumber = function () { return versionNumber; };
})
)JS";

} // namespace

// The natives behind the host's own globals of one request's engine.
class VideoPluginGlobals : public QObject
{
    Q_OBJECT
public:
    explicit VideoPluginGlobals(QJSEngine *engine)
        : m_engine(engine)
    {
        // The object lives on the stack of getVideoInformation, so the garbage collector must
        // never delete it.
        QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
        const QJSValue installer = engine->evaluate(QString::fromLatin1(kGlobalsInstaller));
        installer.call({engine->newQObject(this), VideoInformationPlugin::interfaceVersion(),
                        VideoInformationPlugin::interfaceVersionNumber(), engine->globalObject()});
    }

    Q_INVOKABLE QJSValue isPluginInstalled(int count, const QString &name)
    {
        // Without a registry the answer is undefined, not false; false means that a registry
        // exists but holds no such plug-in.
        if (count != 1 || !pluginRegistry.loadAcquire())
            return QJSValue();
        return registeredPlugin(name) != nullptr;
    }

    Q_INVOKABLE QJSValue executePlugin(int count, const QString &pluginId, const QString &url)
    {
        if (count != 2)
            return QJSValue();
        VideoInformationPlugin *plugin = registeredPlugin(pluginId);
        if (!plugin)
            return QJSValue();
        // The other plug-in runs to its end in this thread before the calling script goes on. Its
        // answer is rebuilt as an object of the caller's engine, since script values cannot be
        // shared between engines.
        return VideoDefinition::toScriptValue(m_engine, plugin->getVideoInformation(url));
    }

private:
    QJSEngine *m_engine;
};

VideoPluginRegistry *VideoInformationPlugin::registry()
{
    return pluginRegistry.loadAcquire();
}

void VideoInformationPlugin::setRegistry(VideoPluginRegistry *registry)
{
    pluginRegistry.storeRelease(registry);
}

VideoInformationPlugin::VideoInformationPlugin(VideoPluginRegistry *owner, const QString &scriptFile,
                                               const CodeCheck &codeCheck)
    : m_owner(owner), m_scriptFile(scriptFile)
{
    setObjectName(QStringLiteral("VideoInformationPlugin"));
    load(codeCheck);
    // Joining comes after loading, so a script that failed to load can never be found through the
    // registry.
    if (m_owner && m_valid)
        m_owner->plugins.append(this);
}

VideoInformationPlugin::~VideoInformationPlugin() = default;

QString VideoInformationPlugin::fileName(bool onlyFileName) const
{
    return onlyFileName ? QFileInfo(m_scriptFile).fileName() : m_scriptFile;
}

// Each early return leaves m_valid false, which keeps the plug-in out of the registry and makes
// getVideoInformation return a default record.
void VideoInformationPlugin::load(const CodeCheck &codeCheck)
{
    QFile file(m_scriptFile);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray code = file.readAll();
    // The check sees the very bytes that are run afterwards, because the file is not read a second
    // time.
    if (codeCheck && !codeCheck(m_scriptFile, code))
        return;
    // Each byte becomes exactly one character, so decoding cannot fail.
    m_scriptCode = QString::fromLatin1(code);

    // This engine has none of the host's globals: loading may use plain script only.
    ScopedEngine engine;
    QJSValue result;
    QString error;
    if (!engine.evaluate(m_scriptCode, &result, &error))
        return;
    const QJSValue regist = engine.function(QStringLiteral("RegistVideoService"));
    if (regist.isUndefined())
        return;
    // The return value is ignored; what counts is the globals the function leaves behind, which
    // are read next.
    regist.call();
    if (engine.isInterrupted())
        return;

    QJSEngine *e = engine.get();
    m_version = globalText(e, QStringLiteral("version"));
    m_minVersion = globalText(e, QStringLiteral("minVersion"));
    m_author = globalText(e, QStringLiteral("author"));
    m_website = globalText(e, QStringLiteral("website"));
    m_ID = globalText(e, QStringLiteral("ID"));
    m_caption = globalText(e, QStringLiteral("caption"));
    m_adultContent = globalFlag(e, QStringLiteral("adultContent"));
    m_musicSite = globalFlag(e, QStringLiteral("musicSite"));
    // These four are required, while author and website may stay empty.
    if (m_version.isEmpty() || m_minVersion.isEmpty() || m_ID.isEmpty() || m_caption.isEmpty())
        return;
    // Negative: the plug-in needs a newer interface than ours.
    if (EkUtilities::compareVersions(m_minVersion, interfaceVersion()) < 0)
        return;

    m_hasSearch = !engine.function(QStringLiteral("searchVideos")).isUndefined();
    const QJSValue iconFunction = engine.function(QStringLiteral("getVideoServiceIcon"));
    if (!iconFunction.isUndefined()) {
        // An answer that is neither an array nor a string costs the plug-in its icon, not its
        // validity.
        const QJSValue icon = iconFunction.call();
        if (icon.isArray()) {
            const quint32 length = icon.property(QStringLiteral("length")).toUInt();
            // The length comes from the script, so at most 1,048,576 bytes are reserved in
            // advance; a longer array still grows as it is filled. The loop tests for interruption
            // itself because it is native code. Each element keeps its low byte: 300 becomes 44.
            m_icon.reserve(qMin<quint32>(length, 1 << 20));
            for (quint32 i = 0; i < length && !engine.isInterrupted(); ++i)
                m_icon.append(char(icon.property(i).toInt() & 0xff));
        } else if (icon.isString()) {
            m_iconUrl = icon.toString();
            loadCachedIcon();
        }
    }
    // Set last, so an interruption during the icon step also leaves the plug-in invalid.
    m_valid = !engine.isInterrupted();
}

void VideoInformationPlugin::loadCachedIcon()
{
    if (!m_icon.isEmpty() || m_iconUrl.isEmpty())
        return;
    // The cached file is named after the script without its last suffix: "abc.def.js" looks for
    // "abc.def". If it is absent the icon stays empty and only iconUrl tells where it would come
    // from.
    QFile cached(ProgramOptions::instance()->optionsDir() + QStringLiteral("/plugins-cache/")
                 + QFileInfo(m_scriptFile).completeBaseName());
    if (cached.open(QIODevice::ReadOnly))
        m_icon = cached.readAll();
}

VideoDefinition VideoInformationPlugin::getVideoInformation(const QString &url)
{
    // Returned unchanged on the early exits below: the URL is empty, but the extension is still
    // ".flv".
    VideoDefinition result;
    if (!m_valid)
        return result;

    // Declared first so that it is destroyed last: the three objects after it refer to the engine
    // and must go before it.
    ScopedEngine engine;
    VideoPluginGlobals globals(engine.get());
    ToolsScriptClass tools(engine.get());
    HttpScriptClass http(engine.get());

    QJSValue evaluated;
    QString error;
    // Running the script again recreates its functions and top-level variables, but the
    // registration function is not called here, so values set only there are missing during a
    // request.
    if (!engine.evaluate(m_scriptCode, &evaluated, &error)) {
        qWarning("Plugin error : %s", qUtf8Printable(error));
        return result;
    }
    const QJSValue entry = engine.function(QStringLiteral("getVideoInformation"));
    if (entry.isUndefined())
        return result;
    // A throw comes back as the thrown value, which holds none of the fields: an empty record.
    const QJSValue answer = entry.call({url});
    // An interrupted call has no usable answer, so the default record is returned instead.
    if (engine.isInterrupted())
        return result;
    result = VideoDefinition::fromScriptValue(answer);
    // Only these three are trimmed; cookies, headers and user agent stay exactly as the script
    // gave them.
    result.title = result.title.trimmed();
    result.URL = result.URL.trimmed();
    result.extension = result.extension.trimmed();
    return result;
}

#include "videoinformationplugin.moc"
