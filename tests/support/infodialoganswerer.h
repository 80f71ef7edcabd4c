#pragma once

#include "widgets/ekinfodialog.h"
#include "widgets/ektextdisplaypanel.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Answers the program's real message windows as a user would: each one that shows is read and its
// OK (or Cancel) button pressed. Nothing of the program is replaced, so a message that shows at the
// wrong moment (over a dialog in its modal run, say) does in the test what it does for the user.
// Header-only: the harness library has no widgets.
class InfoDialogAnswerer
{
public:
    enum Answer { Ok, Cancel };

    explicit InfoDialogAnswerer(Answer answer = Ok)
        : m_answer(answer)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { answerShown(); });
        m_timer.start();
    }

    // The texts of the messages answered so far, in their order.
    QStringList texts() const { return m_texts; }
    void clear() { m_texts.clear(); }
    void setAnswer(Answer answer) { m_answer = answer; }

private:
    void answerShown()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *message = qobject_cast<EkInfoDialog *>(widget);
            if (!message || !message->isVisible())
                continue;
            m_texts.append(message->textPanel()->toPlainText());
            auto *button = message->findChild<QPushButton *>(m_answer == Ok ? QStringLiteral("ok_pushButton")
                                                                               : QStringLiteral("cancel_pushButton"));
            if (button && button->isVisible())
                button->click();
            else
                message->close();
            return;
        }
    }

    QTimer m_timer;
    Answer m_answer;
    QStringList m_texts;
};
