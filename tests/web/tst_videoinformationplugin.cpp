/*
 * Writes small plug-in scripts into a temporary folder, loads them and checks what
 * VideoInformationPlugin makes of them. Loading runs the script and its registration function and
 * settles isValid() and the description. A request runs the script again in a new engine that also
 * has the host's functions, and turns the returned object into a VideoDefinition. Several tests
 * rest on that difference between the two engines. The registry is handed over in two ways, to the
 * constructor and through a static setter, and the setter's pointer has to be cleared after use.
 */
#include "tests/support/dorvutest.h"
#include "core/base/programoptions.h"
#include "web/videoinformationplugin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The registration assigns names it does not declare, so they become script globals that the
// loader can read afterwards. Values of mixed type are meant: adultContent is the number 1 and
// must read as true. The line break at the end lets tests append code directly.
const char kRegister[] = "function RegistVideoService() {"
                         " version = '2.0'; minVersion = '1.0'; author = 'me'; website = 'http://w/';"
                         " ID = 'svc'; caption = 'Service'; adultContent = 1; musicSite = false; }\n";

} // namespace

// Loading, checking and running plug-in scripts, each in an engine of its own.
class TestVideoInformationPlugin : public QObject
{
    Q_OBJECT
private slots:
    void validity_data();
    void validity();
    void readsDescription();
    void records_data();
    void records();
    void requestErrorsAreLogged_data();
    void requestErrorsAreLogged();
    void nothingSurvivesARequest();
    void icons_data();
    void icons();
    void codeCheckDecides();
    void registryFunctions();

private:
    QString write(const QString &name, const QByteArray &code);
    QTemporaryDir m_dir;
};

// Overwrites a file of the same name, so data rows can share one name. Returns the full path for
// the constructor.
QString TestVideoInformationPlugin::write(const QString &name, const QByteArray &code)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // qFatal ends the whole run, because the QVERIFY macros return without a value and cannot be
    // used in a function that returns one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(code) != code.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestVideoInformationPlugin::validity_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("valid");
    // Builds a script that is valid in all other respects, so the result depends on minVersion
    // alone.
    const auto withMin = [](const char *minVersion) {
        return QByteArray("function RegistVideoService() { version = '1'; ID = 'x'; caption = 'X'; minVersion = '")
               + minVersion + "'; }";
    };
    // The interface version is 1.0.1. An equal or lower minVersion is accepted and 1.0.2 is
    // refused; "1,1" is read as 1.1, which is higher than 1.0.1, and is refused too.
    QTest::newRow("needs this interface") << withMin("1.0.1") << true;
    QTest::newRow("needs an older interface") << withMin("1.0") << true;
    QTest::newRow("needs a newer interface") << withMin("1.0.2") << false;
    QTest::newRow("comma counts as dot") << withMin("1,1") << false;
    QTest::newRow("caption empty")
        << QByteArray("function RegistVideoService() { version = '1'; minVersion = '1.0'; ID = 'x'; caption = ''; }")
        << false;
    QTest::newRow("no ID")
        << QByteArray("function RegistVideoService() { version = '1'; minVersion = '1.0'; caption = 'X'; }") << false;
    QTest::newRow("no registration function") << QByteArray("var version = '1';") << false;
    QTest::newRow("registration is no function") << QByteArray("var RegistVideoService = 5;") << false;
    // The host's functions are absent while loading, so the call raises a reference error before
    // the otherwise valid registration is reached.
    QTest::newRow("host function at top level") << QByteArray("var v = programVersion();\n") + withMin("1.0") << false;
    QTest::newRow("syntax error") << QByteArray("function RegistVideoService( {") << false;
    // The thrown value is no Error object, and QJSValue::isError() would be false for it. The
    // loader has to notice the exception itself and not just look at the resulting value.
    QTest::newRow("top level throws") << QByteArray("throw undefined;\n") + withMin("1.0") << false;
}

void TestVideoInformationPlugin::validity()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, valid);
    // The null pointer means that the plug-in joins no registry.
    VideoInformationPlugin plugin(nullptr, write(QStringLiteral("p.js"), code));
    QCOMPARE(plugin.isValid(), valid);
    QCOMPARE(plugin.objectName(), QStringLiteral("VideoInformationPlugin"));
    // An invalid plug-in may still be asked, and answers with a default record.
    if (!valid)
        QCOMPARE(plugin.getVideoInformation(QStringLiteral("http://x/")), VideoDefinition());
}

void TestVideoInformationPlugin::readsDescription()
{
    // An empty searchVideos is enough for hasSearch(), which asks whether the function exists and
    // not what it returns.
    const QString path = write(QStringLiteral("described.js"), QByteArray(kRegister) + "function searchVideos() {}");
    VideoInformationPlugin plugin(nullptr, path);
    QVERIFY(plugin.isValid());
    QCOMPARE(plugin.version(), QStringLiteral("2.0"));
    QCOMPARE(plugin.minVersion(), QStringLiteral("1.0"));
    QCOMPARE(plugin.author(), QStringLiteral("me"));
    QCOMPARE(plugin.website(), QStringLiteral("http://w/"));
    QCOMPARE(plugin.ID(), QStringLiteral("svc"));
    QCOMPARE(plugin.caption(), QStringLiteral("Service"));
    QVERIFY(plugin.adultContent());
    QVERIFY(!plugin.musicSite());
    QVERIFY(plugin.hasSearch());
    QCOMPARE(plugin.fileName(true), QStringLiteral("described.js"));
    QCOMPARE(plugin.fileName(false), path);

    // A file that cannot be read gives an invalid object, the same as a faulty script.
    VideoInformationPlugin missing(nullptr, m_dir.filePath(QStringLiteral("none.js")));
    QVERIFY(!missing.isValid());
}

void TestVideoInformationPlugin::records_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<VideoDefinition>("record");

    // The extension keeps its default here because the script starts from the host's
    // VideoDefinition(), which brings the default along. The script calls it without new; the
    // "host globals" row calls it with new.
    VideoDefinition trimmed;
    trimmed.URL = QStringLiteral("http://x/v.mp4");
    QTest::newRow("VideoDefinition with URL only")
        << QByteArray("var v = VideoDefinition(); v.URL = '  http://x/v.mp4 \\n'; return v;") << trimmed;

    VideoDefinition plain;
    plain.URL = QStringLiteral("http://x/a");
    // A plain object has no extension, and the reader does not fill in the default, so the
    // expected one is empty.
    plain.extension.clear();
    QTest::newRow("plain object without extension") << QByteArray("return { URL: 'http://x/a' };") << plain;

    // One expected record for every answer that is of no use: an exception, a text, nothing at all
    // or a null URL. The extension is empty as well, which sets it apart from the default record
    // given when the function is not there to be called.
    VideoDefinition empty;
    empty.extension.clear();
    QTest::newRow("throw") << QByteArray("throw new Error('no');") << empty;
    QTest::newRow("thrown text") << QByteArray("throw 'no';") << empty;
    QTest::newRow("text instead of object") << QByteArray("return 'http://x/';") << empty;
    QTest::newRow("nothing returned") << QByteArray("") << empty;
    QTest::newRow("null URL") << QByteArray("return { URL: null };") << empty;

    VideoDefinition full;
    full.URL = QStringLiteral("u");
    full.title = QStringLiteral("t");
    full.extension = QStringLiteral(".mp4");
    full.needLogin = true;
    full.isAudioFile = true;
    // Title and extension are trimmed but cookies are taken as they stand, so the spaces stay. The
    // flags follow script truth: both 1 and 'yes' become true.
    full.cookies = QStringLiteral(" c ");
    full.headers = QStringLiteral("h");
    full.userAgent = QStringLiteral("ua");
    QTest::newRow("every field")
        << QByteArray("return { URL: 'u', title: ' t ', extension: ' .mp4 ', needLogin: 1, isAudioFile: 'yes',"
                      " cookies: ' c ', headers: 'h', userAgent: 'ua' };")
        << full;

    VideoDefinition versions;
    // The version comes as text from two functions and as the number 101 from the third. The
    // ".flv" is the extension a new VideoDefinition starts with.
    versions.URL = QStringLiteral("1.0.1 1.0.1 number:101 new:.flv");
    QTest::newRow("host globals")
        << QByteArray("var v = new VideoDefinition(); v.URL = programVersion() + ' ' + programVersionShort()"
                      " + ' ' + typeof programVersionNumber() + ':' + programVersionNumber()"
                      " + ' new:' + v.extension; return v;")
        << versions;

    VideoDefinition argument;
    // The script puts arguments.length before the address, so the "1" shows that nothing but the
    // page address is passed.
    argument.URL = QStringLiteral("1:http://page/");
    argument.extension.clear();
    QTest::newRow("page address as only argument") << QByteArray("return { URL: arguments.length + ':' + url };")
                                                   << argument;

    VideoDefinition tools;
    tools.URL = QStringLiteral("page object");
    tools.extension.clear();
    QTest::newRow("tools and Http installed")
        << QByteArray("return { URL: getUrlHost(url) + ' ' + typeof new Http() };") << tools;
}

void TestVideoInformationPlugin::records()
{
    QFETCH(QByteArray, body);
    QFETCH(VideoDefinition, record);
    // The row's text becomes the body of the function, so it can use the parameter name url.
    const QByteArray code = QByteArray(kRegister) + "function getVideoInformation(url) {" + body + "}";
    VideoInformationPlugin plugin(nullptr, write(QStringLiteral("records.js"), code));
    QVERIFY(plugin.isValid());
    const VideoDefinition answer = plugin.getVideoInformation(QStringLiteral("http://page/"));
    // The fields are compared one by one, so a failure names the field that differs.
    QCOMPARE(answer.URL, record.URL);
    QCOMPARE(answer.title, record.title);
    QCOMPARE(answer.extension, record.extension);
    QCOMPARE(answer.needLogin, record.needLogin);
    QCOMPARE(answer.isAudioFile, record.isAudioFile);
    QCOMPARE(answer.cookies, record.cookies);
    QCOMPARE(answer.headers, record.headers);
    QCOMPARE(answer.userAgent, record.userAgent);

    // The script is valid but has no getVideoInformation, so the answer is the untouched default
    // record, extension included.
    VideoInformationPlugin noEntry(nullptr, write(QStringLiteral("noentry.js"), kRegister));
    QCOMPARE(noEntry.getVideoInformation(QStringLiteral("http://page/")), VideoDefinition());
}

void TestVideoInformationPlugin::requestErrorsAreLogged_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("message");
    // Only a request's engine has the host's globals, so these errors come up at request time.
    QTest::newRow("syntax error")
        << QByteArray("if (typeof Http === 'function') eval('function (');")
        << QStringLiteral("^Plugin error : SyntaxError: ");
    // A thrown text is logged as it is, with no error type before it.
    QTest::newRow("uncaught throw") << QByteArray("if (typeof Http === 'function') throw 'boom';")
                                    << QStringLiteral("^Plugin error : boom$");
}

void TestVideoInformationPlugin::requestErrorsAreLogged()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, message);
    const QByteArray script = QByteArray(kRegister) + code + "\nfunction getVideoInformation(u) { return { URL: u }; }";
    VideoInformationPlugin plugin(nullptr, write(QStringLiteral("errors.js"), script));
    QVERIFY(plugin.isValid());
    // Must stand before the call that logs. Qt Test also fails the test if the announced message
    // does not come, so this line checks the logging as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
    // An error at the top level of the script means that getVideoInformation is not called, and
    // the default record comes back. A throw inside the function would clear the extension
    // instead, as the "throw" row of records_data() expects.
    QCOMPARE(plugin.getVideoInformation(QStringLiteral("http://page/")), VideoDefinition());
}

void TestVideoInformationPlugin::nothingSurvivesARequest()
{
    const QByteArray code = QByteArray(kRegister)
                            + "var calls = 0; function getVideoInformation(u) { calls++; return { URL: '' + calls }; }";
    VideoInformationPlugin plugin(nullptr, write(QStringLiteral("fresh.js"), code));
    // An engine kept between requests would count on and answer "2" the second time.
    QCOMPARE(plugin.getVideoInformation(QStringLiteral("http://a/")).URL, QStringLiteral("1"));
    QCOMPARE(plugin.getVideoInformation(QStringLiteral("http://a/")).URL, QStringLiteral("1"));
}

void TestVideoInformationPlugin::icons_data()
{
    QTest::addColumn<QByteArray>("iconFunction");
    QTest::addColumn<QByteArray>("cached");
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QString>("iconUrl");
    // The length is given so that the terminating zero does not become part of the array. The
    // eight bytes are the PNG signature, the same numbers as in the script of the first row.
    const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QTest::newRow("bytes") << QByteArray("return [137, 80, 78, 71, 13, 10, 26, 10];") << QByteArray() << png
                           << QString();
    // Each number is cut to its low eight bits: 321 is 256 + 65 and -191 is -256 + 65, so both
    // give 65, the letter 'A'.
    QTest::newRow("low eight bits") << QByteArray("return [321, -191];") << QByteArray() << QByteArray("AA")
                                    << QString();
    // When the script returns an address, the bytes come from the cache folder and iconUrl() gives
    // the address. Without a cached file the icon is empty but the address is still there.
    QTest::newRow("address with cached file") << QByteArray("return 'http://icons/i.png';") << png << png
                                              << QStringLiteral("http://icons/i.png");
    QTest::newRow("address without cached file") << QByteArray("return 'http://icons/i.png';") << QByteArray()
                                                 << QByteArray() << QStringLiteral("http://icons/i.png");
    // A cached file exists here too, but a number is no address, so the file is not used.
    QTest::newRow("neither") << QByteArray("return 5;") << png << QByteArray() << QString();
}

void TestVideoInformationPlugin::icons()
{
    QFETCH(QByteArray, iconFunction);
    QFETCH(QByteArray, cached);
    QFETCH(QByteArray, icon);
    QFETCH(QString, iconUrl);
    const QString cacheDir = ProgramOptions::instance()->optionsDir() + QStringLiteral("/plugins-cache");
    // Every row starts without the cache folder, or the file written by one row would give the
    // next an icon.
    QDir(cacheDir).removeRecursively();
    if (!cached.isEmpty()) {
        QVERIFY(QDir().mkpath(cacheDir));
        // The cached file is named after the script, "iconic.js" without its ending, so the two
        // names have to be changed together.
        QFile file(cacheDir + QStringLiteral("/iconic"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cached);
    }
    const QByteArray code = QByteArray(kRegister) + "function getVideoServiceIcon() {" + iconFunction + "}";
    VideoInformationPlugin plugin(nullptr, write(QStringLiteral("iconic.js"), code));
    QVERIFY(plugin.isValid());
    QCOMPARE(plugin.icon(), icon);
    QCOMPARE(plugin.iconUrl(), iconUrl);
}

void TestVideoInformationPlugin::codeCheckDecides()
{
    const QString path = write(QStringLiteral("checked.js"), kRegister);
    QString checkedPath;
    QByteArray checkedCode;
    // The check receives the path and the code and has the last word: the script is the one that
    // loads as valid below, and returning false alone makes it invalid.
    VideoInformationPlugin refused(nullptr, path, [&](const QString &file, const QByteArray &code) {
        checkedPath = file;
        checkedCode = code;
        return false;
    });
    QVERIFY(!refused.isValid());
    QCOMPARE(checkedPath, path);
    // The code must arrive byte for byte as it is in the file, so a check can compare or hash it.
    QCOMPARE(checkedCode, QByteArray(kRegister));
    VideoInformationPlugin accepted(nullptr, path, [](const QString &, const QByteArray &) { return true; });
    QVERIFY(accepted.isValid());
}

void TestVideoInformationPlugin::registryFunctions()
{
    const QByteArray target = QByteArray(kRegister) + "function getVideoInformation(u) { return { URL: 'from target ' + u }; }";
    // The caller joins eight results with bars. Array join writes undefined as nothing, so a call
    // that gives no result leaves an empty place. The calls with too few or too many arguments are
    // there to leave such a place.
    const QByteArray caller = QByteArray(kRegister)
                              + "function getVideoInformation(u) {"
                                " var r = executePlugin('target', u);"
                                " return { URL: [isPluginInstalled('target'), isPluginInstalled('other'),"
                                "  isPluginInstalled(), isPluginInstalled('target', 1), executePlugin('target'),"
                                "  executePlugin('other', u), r && r.URL, r && r.extension].join('|') }; }";
    const QString callerPath = write(QStringLiteral("caller.js"), caller);

    VideoInformationPlugin alone(nullptr, callerPath);
    // Seven bars mean eight empty places: without a registry even isPluginInstalled gives
    // undefined and not false.
    QCOMPARE(alone.getVideoInformation(QStringLiteral("http://p/")).URL, QStringLiteral("|||||||"));

    // Declared before the plug-ins, so it is destroyed after them and their pointer to it stays
    // valid.
    VideoPluginRegistry registry;
    VideoInformationPlugin invalid(&registry, write(QStringLiteral("broken.js"), "syntax error ("));
    VideoInformationPlugin targetPlugin(&registry, write(QStringLiteral("target.js"), target));
    VideoInformationPlugin callerPlugin(&registry, callerPath);
    // Valid plug-ins enter the registry in the order they are made; the one with the syntax error
    // does not.
    QCOMPARE(registry.plugins, (QList<VideoInformationPlugin *>{&targetPlugin, &callerPlugin}));
    // The script functions look in the registry set here. Passing it to the constructors has just
    // filled the list.
    VideoInformationPlugin::setRegistry(&registry);
    const QString answer = callerPlugin.getVideoInformation(QStringLiteral("http://p/")).URL;
    // Cleared before the comparison, because a failing QCOMPARE returns at once and would leave
    // the static pointer on a registry that no longer exists.
    VideoInformationPlugin::setRegistry(nullptr);
    // The target is found and 'other' is not, then come four empty places for the two wrong
    // isPluginInstalled calls, executePlugin without an address and the unknown plug-in. The last
    // place is the target's extension, empty because it returned a plain object.
    QCOMPARE(answer, QStringLiteral("true|false|||||from target http://p/|"));
}

DORVU_TEST_GUILESS_MAIN(TestVideoInformationPlugin)
#include "tst_videoinformationplugin.moc"
