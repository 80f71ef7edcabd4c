#include "tests/support/dorvutest.h"

#include "core/base/ektextutilities.h"
#include "dialogs/ekurlprobe.h"
#include "tests/support/fuzzmutator.h"

#include <QTest>

// Names a server suggests (Content-Disposition, the address's path) become file names in the
// save folder: whatever the header holds, the result is one plain name or nothing.
class TestFuzzNames : public QObject
{
    Q_OBJECT
private slots:
    void serverSuggestedNames();
};

void TestFuzzNames::serverSuggestedNames()
{
    const QList<QByteArray> dispositions = {
        "attachment; filename=\"report 2026.pdf\"",
        "attachment; filename=plain.bin; size=10",
        "inline; filename*=UTF-8''%e2%82%ac%20rates.html; filename=\"rates.html\"",
        "attachment; filename=\"../../.bashrc\"",
        "",
    };
    const QList<QByteArray> paths = {"/files/a.iso", "/", "/dir/..", "/x/%2e%2e/y", "/very/long/" + QByteArray(300, 'n') + ".txt"};
    const QList<QByteArray> tokens = {"filename=", "filename*=", "\"", ";", "/", "\\", "..", ".", "%00", QByteArray(1, '\0'),
                                      "\n", "\xe2\x80\xae", "\xf0\x9f\x98\x80", "C:\\", "~", "*", "?", "|", ":"};
    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(20000);
    for (int i = 0; i < cases; ++i) {
        const QByteArray disposition = fuzz.next(dispositions, tokens);
        const QString path = QString::fromUtf8(fuzz.next(paths, tokens));
        const QString name = EkUrlProbe::suggestedName(disposition, path);
        QVERIFY2(name.isEmpty() || EkUtilities::isPlainFileName(name),
                 qPrintable(QStringLiteral("seed %1 case %2: %3").arg(fuzz.seed()).arg(i).arg(name)));
        QVERIFY(name != QLatin1String(".") && name != QLatin1String(".."));
        QVERIFY(name.toUtf8().size() <= 255);
    }
}

DORVU_TEST_GUILESS_MAIN(TestFuzzNames)
#include "tst_fuzznames.moc"
