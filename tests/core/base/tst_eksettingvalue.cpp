/*
 * Exercises EkSettingFlag and EkSettingValue on a small store that init() empties before every
 * row. Flags are read under each of four rules and then flipped. A number key is read, written and
 * removed through a QSettings that may already have groups open, and a second object opened at the
 * root confirms where the data went.
 */
#include "tests/support/dorvutest.h"

#include "core/base/eksettingvalue.h"

#include <QSettings>

namespace {

// Every call opens a new object with no group set. QSettings cannot be copied, so this return
// depends on the C++17 rule that builds the result in place.
QSettings store()
{
    return QSettings(QStringLiteral("Dorvu"), QStringLiteral("settingvalue"));
}

} // namespace

// Typed keys: what a missing or odd value means under each switch rule, and the same key reached
// from the store's root or from a group above it.
class TestEkSettingValue : public QObject
{
    Q_OBJECT

private slots:
    void init() { store().clear(); }
    void flagRules_data();
    void flagRules();
    void keyFromAnyGroupAbove_data();
    void keyFromAnyGroupAbove();
};

void TestEkSettingValue::flagRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QVariant>("stored"); // invalid: the key is missing
    QTest::addColumn<bool>("on");
    // One line per rule, giving the expected state for a missing key, 0, 1, 2 and text that is not
    // a number.
    const struct
    {
        const char *name;
        EkSettingFlag::Rule rule;
        bool missing, zero, one, two, text;
    } rules[] = {
        {"on unless zero", EkSettingFlag::OnUnlessZero, true, false, true, true, false},
        {"only one", EkSettingFlag::OnlyOne, false, false, true, false, false},
        {"missing or one", EkSettingFlag::MissingOrOne, true, false, true, false, false},
        {"stored not zero", EkSettingFlag::StoredNotZero, false, false, true, true, false},
    };
    for (const auto &r : rules) {
        QTest::addRow("%s, missing", r.name) << int(r.rule) << QVariant() << r.missing;
        QTest::addRow("%s, 0", r.name) << int(r.rule) << QVariant(0) << r.zero;
        QTest::addRow("%s, 1", r.name) << int(r.rule) << QVariant(1) << r.one;
        QTest::addRow("%s, 2", r.name) << int(r.rule) << QVariant(2) << r.two;
        // A number stored as text has to count like the number itself, hence the same expectation
        // as for 1.
        QTest::addRow("%s, text 1", r.name) << int(r.rule) << QVariant(QStringLiteral("1")) << r.one;
        QTest::addRow("%s, text", r.name) << int(r.rule) << QVariant(QStringLiteral("yes")) << r.text;
    }
}

void TestEkSettingValue::flagRules()
{
    QFETCH(int, rule);
    QFETCH(QVariant, stored);
    QFETCH(bool, on);
    const EkSettingFlag flag("Config/General/SomeFlag", EkSettingFlag::Rule(rule));
    QSettings settings = store();
    if (stored.isValid())
        settings.setValue(QStringLiteral("Config/General/SomeFlag"), stored);
    QCOMPARE(flag.isOn(settings), on);
    // Writing is the same under every rule: on becomes 1 and off becomes 0. The opposite of the
    // state just read is written, so the stored value must show it.
    flag.setOn(settings, !on);
    QCOMPARE(settings.value(QStringLiteral("Config/General/SomeFlag")).toInt(), on ? 0 : 1);
}

void TestEkSettingValue::keyFromAnyGroupAbove_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("root") << QString();
    QTest::newRow("Config") << QStringLiteral("Config");
    QTest::newRow("Config/General") << QStringLiteral("Config/General");
    // The semicolon makes two nested beginGroup() calls, which must act like one call with the
    // joined path.
    QTest::newRow("two steps") << QStringLiteral("Config;General");
}

void TestEkSettingValue::keyFromAnyGroupAbove()
{
    QFETCH(QString, group);
    const EkSettingValue<int> key("Config/General/Number");
    // Shares the leading text "Config/General" but is another group, so comparing characters
    // instead of whole path steps would mix them up.
    const EkSettingValue<int> neighbour("Config/GeneralOther/Number");
    const EkSettingGroup general("Config/General");
    {
        QSettings settings = store();
        settings.setValue(QStringLiteral("Config/General/Number"), 7);
        settings.setValue(QStringLiteral("Config/GeneralOther/Number"), 8);
    }
    QSettings settings = store();
    for (const QString &part : group.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        settings.beginGroup(part);
    QVERIFY(key.isStored(settings));
    QCOMPARE(key.value(settings), 7);
    // The fallback of 3 is ignored while a value is stored.
    QCOMPARE(key.value(settings, 3), 7);
    key.setValue(settings, 9);
    // Read from the root, which proves that the open group was not put in front of the full key a
    // second time.
    QCOMPARE(store().value(QStringLiteral("Config/General/Number")).toInt(), 9);
    // With "Config/General" open, this key lies outside the open group, so it is read only from
    // the levels above.
    if (group.isEmpty() || group == QLatin1String("Config"))
        QCOMPARE(neighbour.value(settings), 8);
    key.remove(settings);
    QVERIFY(!key.isStored(settings));
    QCOMPARE(key.value(settings, 3), 3);
    if (group.isEmpty() || group == QLatin1String("Config")) {
        // The key was removed above, so it is stored again to give the group removal something to
        // delete.
        key.setValue(settings, 1);
        general.remove(settings);
        QVERIFY(!store().contains(QStringLiteral("Config/General/Number")));
        QCOMPARE(store().value(QStringLiteral("Config/GeneralOther/Number")).toInt(), 8);
    }
}

DORVU_TEST_GUILESS_MAIN(TestEkSettingValue)
#include "tst_eksettingvalue.moc"
