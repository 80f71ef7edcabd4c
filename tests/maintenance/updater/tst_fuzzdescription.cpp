/*
 * Feeds damaged update descriptions, made by mixing samples with markup fragments, to the version
 * parser in this process; a crash or a hang is the failure it looks for, besides a few fixed
 * results.
 */
#include "tests/support/dorvutest.h"

#include "maintenance/updater/ekpluginupdater.h"
#include "tests/support/fuzzmutator.h"

#include <QTest>

using Updater::EkPluginUpdater;

// The update description comes from the network: damaged and hostile documents give a version or
// 0, and an entity bomb is not expanded without bound.
class TestFuzzDescription : public QObject
{
    Q_OBJECT
private slots:
    void damagedDescriptions();
};

void TestFuzzDescription::damagedDescriptions()
{
    // Entity a holds 10 characters and each of b to j repeats the one before it ten times, so
    // "&j;" would expand to 10 to the power of 10 characters.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE d [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    for (char e = 'b'; e <= 'j'; ++e) {
        const QByteArray previous = QByteArray("&") + char(e - 1) + ';';
        bomb += QByteArray("<!ENTITY ") + e + " \"" + previous.repeated(10) + "\">\n";
    }
    bomb += "]>\n<Products><Product Version=\"&j;\"/></Products>\n";
    const QList<QByteArray> samples = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Products>\n <Product Name=\"dorvu\" Version=\"139\"/>\n</Products>\n",
        "<Products><Product Version=\"138\"><Note>x</Note></Product><Product Version=\"200\"/></Products>",
        "<a xmlns:p=\"urn:x\"><p:Product Version=\"5\"/><Product Version=\"7\"/></a>",
        bomb,
    };
    const QList<QByteArray> tokens = {"<", ">", "</", "/>", "<Product ", "Version=\"", "\"", "&", "&a;", "&#0;",
                                      "&#x110000;", "<![CDATA[", "]]>", "<!--", "-->", "<?", "?>", "<!DOCTYPE x [",
                                      "<!ENTITY x SYSTEM \"file:///etc/passwd\">", "&x;", "\xff\xfe", "="};
    QCOMPARE(EkPluginUpdater::descriptionVersion(samples.first()), 139);
    // The undamaged bomb is tried by itself first: it must be refused with 0, not expanded.
    QCOMPARE(EkPluginUpdater::descriptionVersion(bomb), 0);

    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(5000);
    int versions = 0;
    for (int i = 0; i < cases; ++i) {
        const int version = EkPluginUpdater::descriptionVersion(fuzz.next(samples, tokens));
        if (version != 0)
            ++versions;
    }
    // If no mutated document gave a version, the mutations would be breaking everything early and
    // the loop would hardly exercise the parser.
    QVERIFY(versions > 0);
}

DORVU_TEST_GUILESS_MAIN(TestFuzzDescription)
#include "tst_fuzzdescription.moc"
