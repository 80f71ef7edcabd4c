/*
 * Feeds randomly altered script text to a QJSEngine and checks that whatever comes back can be
 * turned into a VideoDefinition. One test converts the engine's value directly; the other writes
 * the text into a plug-in file and takes the longer way through VideoInformationPlugin. Both draw
 * on the same sample expressions and token list, which FuzzMutator combines anew for each round.
 */
#include "tests/support/dorvutest.h"

#include "tests/support/fuzzmutator.h"
#include "tests/support/testsandbox.h"
#include "web/videodefinition.h"
#include "web/videoinformationplugin.h"

#include <QFile>
#include <QJSEngine>
#include <QTest>

// What a plug-in returns is the plug-in's business: any value (objects with odd fields, arrays,
// getters that throw, cycles, huge texts) becomes a record or the empty record, never a crash.
class TestFuzzPluginResults : public QObject
{
    Q_OBJECT
private slots:
    void scriptValues();
    void pluginAnswers();
};

namespace {
const QList<QByteArray> kSamples = {
    "({URL: ' http://127.0.0.1/v.mp4 ', title: 'T', extension: '.mp4', needLogin: false, isAudioFile: true,"
    " cookies: 'a=b', headers: 'X: y', userAgent: 'ua'})",
    "({URL: 7, title: null, extension: undefined, needLogin: 'yes', isAudioFile: {}, cookies: [1,2], headers: 1e308})",
    "(function(){ var o = {}; o.URL = o; Object.defineProperty(o, 'title', {get: function(){ throw 1; }}); return o; })()",
    "[ 'http://127.0.0.1/a.flv', 1, 2 ]",
    "new Proxy({}, {get: function(t, k){ return k === 'URL' ? 'http://127.0.0.1/p' : undefined; }})",
    "'just text'",
};
// Fragments that steer the mutations towards awkward values: a 100000-character text, a lone
// surrogate, a BigInt, and a getter that calls itself without end.
const QList<QByteArray> kTokens = {"{", "}", "[", "]", "(", ")", "'", "\"", ",", ":", "URL", "title", "extension",
                                   "needLogin", "null", "undefined", "NaN", "Symbol()", "1n", "\\u0000", "\\ud800",
                                   "'x'.repeat(100000)", "throw 1", "get URL(){ return this.URL; }"};
} // namespace

void TestFuzzPluginResults::scriptValues()
{
    QJSEngine engine;
    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(3000);
    int records = 0;
    for (int i = 0; i < cases; ++i) {
        // Text that fails to parse or throws yields an error value from evaluate(), and that value
        // goes through the conversion like the others.
        const QJSValue value = engine.evaluate(QString::fromUtf8(fuzz.next(kSamples, kTokens)));
        const VideoDefinition definition = VideoDefinition::fromScriptValue(value);
        if (!definition.URL.isEmpty())
            ++records;
        engine.collectGarbage();
    }
    // Without at least one filled URL, the loop could pass on rejected input alone and say nothing
    // about the conversion of real fields.
    QVERIFY(records > 0);
}

// Through a real plug-in file: the request's answer is evaluated in the plug-in's own engine.
void TestFuzzPluginResults::pluginAnswers()
{
    const QString path = TestSandbox::instance()->root() + QStringLiteral("/fuzzanswer.js");
    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(60);
    for (int i = 0; i < cases; ++i) {
        QFile file(path);
        // The same path serves each round, so Truncate is needed to keep the tail of a longer
        // earlier script out of this one.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("function RegistVideoService() { version = '1'; minVersion = '1.0'; ID = 'fuzz'; caption = 'Fuzz'; }\n"
                   "function getVideoInformation(url) { return " + fuzz.next(kSamples, kTokens) + "; }\n");
        file.close();
        VideoInformationPlugin plugin(nullptr, path);
        // A mutation can break the syntax of the whole file, not just of the answer, so a plug-in
        // that did not load is passed over.
        if (!plugin.isValid())
            continue;
        const VideoDefinition definition = plugin.getVideoInformation(QStringLiteral("http://127.0.0.1/page"));
        // The first sample's URL has a blank at both ends; a record must come out with such blanks
        // already removed.
        QCOMPARE(definition.URL, definition.URL.trimmed());
    }
}

DORVU_TEST_GUILESS_MAIN(TestFuzzPluginResults)
#include "tst_fuzzpluginresults.moc"
