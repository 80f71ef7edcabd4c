#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// Turns a message window that nobody answers into a failure of the running test instead of a hang:
// a modal dialog (one in exec() included), or a shown message window (EkInfoDialog, QMessageBox,
// QFileDialog), still up after kGraceMs is reported with its title and text and closed. The tests'
// own answerers look every few milliseconds, far within that time. A test that keeps a message
// window up on purpose says so with an Allow for as long as it does. Every widget test's main has
// one guard (tests/support/dorvutest.h).
class ModalGuard : public QObject
{
public:
    static constexpr int kGraceMs = 8000;
    static constexpr int kLookMs = 250;

    ModalGuard()
    {
        s_instance = this;
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(kLookMs);
    }
    ~ModalGuard() override
    {
        if (s_instance == this)
            s_instance = nullptr;
    }
    ModalGuard(const ModalGuard &) = delete;
    ModalGuard &operator=(const ModalGuard &) = delete;

    static ModalGuard *instance() { return s_instance; }
    // Windows reported outside any test function; main turns them into a failed run.
    int reportedOutsideTests() const { return m_outside; }
    // The guard's own test shortens the time a window may stay up, and counts the looks.
    void setGraceMs(int ms) { m_graceMs = ms; }
    int looksTaken() const { return m_looks; }

    // While one lives, the guard leaves every message window to the test.
    class Allow
    {
    public:
        Allow()
        {
            if (s_instance)
                ++s_instance->m_allowed;
        }
        ~Allow()
        {
            if (s_instance) {
                --s_instance->m_allowed;
                s_instance->m_seen.clear();
            }
        }
        Allow(const Allow &) = delete;
        Allow &operator=(const Allow &) = delete;
    };

private:
    struct Seen
    {
        QPointer<QWidget> window;
        QElapsedTimer since;
        int looks = 0;
    };

    static bool watched(const QWidget *widget)
    {
        if (!widget->isVisible() || !widget->isWindow())
            return false;
        if (widget->inherits("EkInfoDialog") || widget->inherits("QMessageBox") || widget->inherits("QFileDialog"))
            return true;
        return qobject_cast<const QDialog *>(widget) && widget->windowModality() != Qt::NonModal;
    }

    static QString describe(const QWidget *widget)
    {
        QStringList texts;
        for (const QLabel *label : widget->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        for (const QTextEdit *edit : widget->findChildren<QTextEdit *>())
            if (edit->isVisible() && !edit->toPlainText().isEmpty())
                texts << edit->toPlainText();
        for (const QPlainTextEdit *edit : widget->findChildren<QPlainTextEdit *>())
            if (edit->isVisible() && !edit->toPlainText().isEmpty())
                texts << edit->toPlainText();
        return QStringLiteral("%1 \"%2\": %3")
            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle(), texts.join(QStringLiteral(" | ")));
    }

    void look()
    {
        ++m_looks;
        if (m_allowed > 0) {
            m_seen.clear();
            return;
        }
        QList<Seen> still;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!watched(widget))
                continue;
            Seen seen;
            for (const Seen &earlier : std::as_const(m_seen))
                if (earlier.window == widget)
                    seen = earlier;
            if (!seen.window) {
                seen.window = widget;
                seen.since.start();
            }
            ++seen.looks;
            // Many looks as well as the time: after a stall of the event loop the test's own
            // answerer gets its turn before the guard acts.
            if (seen.since.elapsed() >= m_graceMs && seen.looks * kLookMs >= m_graceMs / 2) {
                report(widget);
                continue;
            }
            still.append(seen);
        }
        m_seen = still;
    }

    void report(QWidget *widget)
    {
        const QByteArray message = QStringLiteral("a message window nobody answered: %1").arg(describe(widget)).toUtf8();
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
        else
            widget->close();
        if (QTest::currentTestFunction()) {
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        } else {
            ++m_outside;
            qWarning("%s", message.constData());
        }
    }

    static inline ModalGuard *s_instance = nullptr;
    QTimer m_timer;
    QList<Seen> m_seen;
    int m_allowed = 0;
    int m_outside = 0;
    int m_graceMs = kGraceMs;
    int m_looks = 0;
};
