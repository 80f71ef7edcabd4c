#include "maintenance/crashreporter/ekinfodialog.h"
#include "tools/frame/ekcompanionstartup.h"
#include "widgets/ektextdisplaypanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void print(const char *kind, const QString &text)
{
    std::fprintf(stdout, "%s: %s\n", kind, text.toUtf8().constData());
    std::fflush(stdout);
}

// Test hook: DORVU_TEST_CRASH_ACTION reports the window and presses its buttons as a user would.
// "report" prints and ends; "send" presses Send (and asks to send once more, past the disabled
// button), waits for the answer and ends; "restart" presses Restart; "close" the close picture.
void runTestAction(Lomby::EkInfoDialog &window, const QString &action)
{
    print("lomby", QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
    print("lomby window", window.isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
    print("panel", window.textPanel()->toPlainText());
    auto *send = window.findChild<QPushButton *>(QStringLiteral("sendreport_pushButton"));
    if (action == QLatin1String("send")) {
        QObject::connect(&window, &Lomby::EkInfoDialog::reportFinished, &window, [&window, send] {
            print("panel", window.textPanel()->toPlainText());
            print("send button", send->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
            // A second press must not post again; let it have its chance before ending.
            QTimer::singleShot(500, &window, [] { QCoreApplication::exit(0); });
        });
        send->click();
        print("panel", window.textPanel()->toPlainText());
        send->click();
        QMetaObject::invokeMethod(&window, "on_sendreport_pushButton_clicked");
    } else if (action == QLatin1String("restart")) {
        window.findChild<QPushButton *>(QStringLiteral("restart_pushButton"))->click();
    } else if (action == QLatin1String("close")) {
        QWidget *label = window.findChild<QWidget *>(QStringLiteral("close_label"));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
    } else {
        QCoreApplication::exit(0);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EkCompanionStartup::addApplicationFolderToLibraryPath();
    Lomby::EkInfoDialog window(QCoreApplication::applicationDirPath());

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3 || arguments.at(1) != QLatin1String("/crash-dorvu"))
        return 0;
    window.setCrashText(arguments.at(2));
    window.show();

    const QString action = qEnvironmentVariable("DORVU_TEST_CRASH_ACTION");
    if (!action.isEmpty())
        QTimer::singleShot(0, &window, [&window, action] { runTestAction(window, action); });
    return app.exec();
}
