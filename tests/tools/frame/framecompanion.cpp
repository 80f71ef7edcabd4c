// A small companion on the frame, for tests that start it as a process: it runs once per program
// file, hands "/key" and its fields over to the running instance, and reports its language.
// "/minimized" starts the first instance minimised.

#include "tools/frame/ekcompanionipcreader.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/frame/eklanguageloader.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

// Tests read these lines one at a time as the program's only answer, so the wording of each is
// compared literally.
void report(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    // Started from a test, stdout is a pipe and usually buffered in blocks; without the flush a
    // line such as "ready" would stay in the buffer while the program keeps running.
    std::fflush(stdout);
}

} // namespace

class FrameCompanion : public QWidget
{
    Q_OBJECT
public:
    FrameCompanion()
    {
        m_label = new QLabel(this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_label);
        // Sets the text before a translation is loaded; a language loaded by the next call shows
        // only after changeEvent() receives a LanguageChange and calls this again.
        retranslate();
        loadLanguage();
        EkCompanionStartup::setApplicationStyle();
    }

    QString greeting() const { return m_label->text(); }
    QString language() const { return m_language; }
    bool translatorEmpty() const { return m_translator.isEmpty(); }

protected:
    // A label's text does not follow the language by itself, so it is looked up again through tr()
    // on each LanguageChange.
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            retranslate();
    }

private:
    void loadLanguage() { m_language = EkLanguageLoader::load(&m_translator); }
    void retranslate() { m_label->setText(tr("Hello")); }

    QLabel *m_label = nullptr;
    QString m_language;
    // A member, so that it lives as long as the window: a destroyed QTranslator no longer serves
    // tr().
    QTranslator m_translator;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EkCompanionStartup startup(QStringLiteral("framecompanion"));
    // Tried before the arguments are looked at, but the result counts only after the "/language"
    // branch, so a language query also answers while another instance is running.
    const bool first = startup.takeInstanceMarker();
    EkCompanionStartup::addApplicationFolderToLibraryPath();

    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("/language")) {
        // The language-change event reaches the window through the event loop.
        FrameCompanion window;
        // The zero timer fires only once app.exec() runs; read right after the constructor,
        // greeting() could still give the text set before the language was loaded.
        QTimer::singleShot(0, &window, [&window] {
            report(QStringLiteral("text: ") + window.greeting());
            report(QStringLiteral("language: ") + window.language());
            report(QStringLiteral("translator: ") + (window.translatorEmpty() ? QStringLiteral("empty") : QStringLiteral("filled")));
            report(QStringLiteral("direction: ") + (window.layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")));
            QCoreApplication::quit();
        });
        return app.exec();
    }
    if (!first) {
        // At least one field must follow the switch: "/key" alone sends and prints nothing. For
        // "/key a b", mid(1) drops the switch and leaves the fields "a" and "b". The exit code is
        // 0 in each case, so only the printed line tells whether the hand-over worked.
        if (args.size() >= 2 && args.first() == QLatin1String("/key"))
            report(startup.handOver(QStringLiteral("key"), args.mid(1)) ? QStringLiteral("handed over") : QStringLiteral("not handed over"));
        return 0;
    }

    EkCompanionStartup::setToolTipStyle();
    FrameCompanion window;
    // Declared after the window, whose address it is given, so it is destroyed before it.
    EkCompanionIpcReader reader(startup.serverName(), QStringLiteral("key"), 1, &window);
    QObject::connect(&reader, &EkCompanionIpcReader::commandArrived, &window, [&window](const QStringList &fields) {
        report(QStringLiteral("key: ") + fields.join(QLatin1Char('|')));
        // The reader brings the window forward once the action has run.
        QTimer::singleShot(0, &window, [&window] {
            report(QStringLiteral("window: ") + (window.isMinimized() ? QStringLiteral("minimized") : QStringLiteral("normal")));
        });
    });
    if (args.value(0) == QLatin1String("/minimized"))
        window.showMinimized();
    else
        window.show();
    // Comes after the reader is set up and the window is shown, so a test that has seen "ready"
    // can start a second process at once.
    report(reader.isListening() ? QStringLiteral("ready") : QStringLiteral("not listening"));
    return app.exec();
}

#include "framecompanion.moc"
