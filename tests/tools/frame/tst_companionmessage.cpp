/*
 * Calls showCompanionMessage() in modes 0 to 3 and checks its return value, the visible buttons
 * and that the parent window stays visible during and after the call. The return value depends on
 * the button pressed, so a zero timer queued beforehand has to find the open dialog, note its
 * state and click while the call is still waiting.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include "tools/frame/ekcompanionmessage.h"
#include "widgets/ekinfodialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

// The companions' message: OK always, Cancel in mode 2, shown over the calling window, which stays.
class TestCompanionMessage : public QObject
{
    Q_OBJECT
private slots:
    void buttonsAndParent_data();
    void buttonsAndParent();
};

void TestCompanionMessage::buttonsAndParent_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("cancelShown");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("mode 0 ok") << 0 << false << "ok_pushButton" << 0;
    QTest::newRow("mode 1 ok") << 1 << false << "ok_pushButton" << 0;
    QTest::newRow("mode 2 cancel") << 2 << true << "cancel_pushButton" << 1;
    QTest::newRow("mode 3 ok") << 3 << false << "ok_pushButton" << 0;
}

void TestCompanionMessage::buttonsAndParent()
{
    QFETCH(int, mode);
    QFETCH(bool, cancelShown);
    QFETCH(QString, press);
    QFETCH(int, result);
    QWidget parent;
    parent.show();
    bool parentShown = false;
    bool okVisible = false;
    // Starts as the opposite of what the row expects, so the comparison fails if the timer never
    // finds the dialog: mode 2 expects true and starts at false.
    bool cancelVisible = !cancelShown;
    // Must be queued before showCompanionMessage(), since nothing after that call runs until the
    // dialog is closed.
    QTimer::singleShot(0, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *message = qobject_cast<EkInfoDialog *>(w);
            if (!message || !message->isVisible())
                continue;
            // The state is read before the click, which ends the dialog. findChild() also returns
            // hidden buttons, so a Cancel button that is not shown can still be asked for its
            // visibility.
            parentShown = parent.isVisible();
            okVisible = message->findChild<QPushButton *>(QStringLiteral("ok_pushButton"))->isVisible();
            cancelVisible = message->findChild<QPushButton *>(QStringLiteral("cancel_pushButton"))->isVisible();
            message->findChild<QPushButton *>(press)->click();
        }
    });
    QCOMPARE(showCompanionMessage(&parent, QStringLiteral("text"), mode), result);
    QVERIFY(parentShown);
    QVERIFY(okVisible);
    QCOMPARE(cancelVisible, cancelShown);
    QVERIFY(parent.isVisible());
}

DORVU_TEST_WIDGETS_MAIN(TestCompanionMessage)
#include "tst_companionmessage.moc"
