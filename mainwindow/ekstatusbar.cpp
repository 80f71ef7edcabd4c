/*
 * Builds the status bar's widgets once, then changes only their texts, tool tips and visibility.
 * Since the constructor creates every widget, the other methods use them without null tests, and
 * the bar must outlive this object. The "Ready" text is kept as a property on the bar itself,
 * where showReadyMessage() writes it and retranslate() reads it.
 */
#include "mainwindow/ekstatusbar.h"

#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

EkStatusBar::EkStatusBar(QStatusBar *bar, QWidget *parent, const QList<QAction *> &bandwidthActions)
    : m_bar(bar)
{
    showReadyMessage();

    statusProgressBar = new QProgressBar(parent);
    statusProgressBar->setObjectName(QStringLiteral("statusProgressBar"));
    // An empty range from 0 to 0 makes the progress bar run as a busy indicator with no
    // percentage.
    statusProgressBar->setRange(0, 0);
    statusProgressBar->setMaximumSize(140, 14);
    // Permanent widgets stand from left to right in the order they are added, so moving one of
    // these calls moves its widget.
    m_bar->addPermanentWidget(statusProgressBar, 0);
    statusProgressBar->hide();

    const auto label = [parent](const char *name) {
        auto *made = new QLabel(parent);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    const auto pictureLabel = [&label](const char *name, const char *picture) {
        QLabel *made = label(name);
        made->setPixmap(QPixmap(QString::fromLatin1(picture)));
        return made;
    };
    encryptionLabel = pictureLabel("encryptionLabel", ":/icons/encrypted.png");
    encryptionLabel->setMinimumSize(60, 16);
    m_bar->addPermanentWidget(encryptionLabel, 0);
    encryptionLabel->hide();

    scheduleIconLabel = pictureLabel("scheduleIconLabel", ":/icons/timer.png");
    // Scales the picture down to the 16 pixel height limit instead of cropping it.
    scheduleIconLabel->setScaledContents(true);
    scheduleIconLabel->setMaximumHeight(16);
    m_bar->addPermanentWidget(scheduleIconLabel, 0);
    scheduleIconLabel->hide();

    scheduleTextLabel = label("scheduleTextLabel");
    scheduleTextLabel->setMinimumWidth(60);
    m_bar->addPermanentWidget(scheduleTextLabel, 0);
    scheduleTextLabel->hide();

    downloadRateIconLabel = pictureLabel("downloadRateIconLabel", ":/icons/download.png");
    downloadRateIconLabel->setToolTip(tr("Download Rate"));
    downloadRateIconLabel->setScaledContents(true);
    downloadRateIconLabel->setMaximumHeight(16);
    m_bar->addPermanentWidget(downloadRateIconLabel, 0);

    downloadRateLabel = label("downloadRateLabel");
    downloadRateLabel->setText(QStringLiteral("0 B/s"));
    // Keeps the neighbours from shifting while the text is short; a longer rate can still widen
    // the label.
    downloadRateLabel->setMinimumWidth(60);
    m_bar->addPermanentWidget(downloadRateLabel, 0);

    uploadRateIconLabel = pictureLabel("uploadRateIconLabel", ":/icons/upload.png");
    uploadRateIconLabel->setToolTip(tr("Upload Rate"));
    uploadRateIconLabel->setScaledContents(true);
    uploadRateIconLabel->setMaximumHeight(16);
    m_bar->addPermanentWidget(uploadRateIconLabel, 0);

    uploadRateLabel = label("uploadRateLabel");
    uploadRateLabel->setText(QStringLiteral("0 B/s"));
    uploadRateLabel->setMinimumWidth(60);
    m_bar->addPermanentWidget(uploadRateLabel, 0);

    bandwidthButton = new QToolButton(parent);
    bandwidthButton->setObjectName(QStringLiteral("bandwidthButton"));
    bandwidthButton->setMaximumSize(11, 16);
    bandwidthButton->setToolTip(tr("Bandwidth Limit Mode"));
    bandwidthButton->setCursor(Qt::PointingHandCursor);
    // A press opens the menu at once; the button has no action of its own.
    bandwidthButton->setPopupMode(QToolButton::InstantPopup);
    bandwidthMenu = new QMenu(parent);
    bandwidthMenu->setObjectName(QStringLiteral("bandwidthMenu"));
    // The menu shares these actions and does not own them, so a check mark or disabled state set
    // elsewhere shows here too.
    bandwidthMenu->addActions(bandwidthActions);
    bandwidthButton->setMenu(bandwidthMenu);
    m_bar->addPermanentWidget(bandwidthButton, 0);

    // With the width hint ignored, a long message or wide labels do not force the window to grow.
    m_bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void EkStatusBar::showReadyMessage()
{
    const QString ready = tr("Ready");
    m_bar->showMessage(ready);
    // Stores the exact text shown, because after a language switch tr() no longer returns the old
    // wording to compare with.
    m_bar->setProperty("readyText", ready);
}

void EkStatusBar::retranslate()
{
    // If "Ready" is showing and stored, the two match and the new translation replaces both. While
    // another message is up they differ, and it stays.
    if (m_bar->currentMessage() == m_bar->property("readyText").toString())
        showReadyMessage();
}

void EkStatusBar::showMessage(const QString &text, int timeoutMs)
{
    // A timeout of 0 keeps the message until another replaces it or it is cleared.
    m_bar->showMessage(text, timeoutMs);
}

void EkStatusBar::setBusy(bool busy)
{
    statusProgressBar->setVisible(busy);
}

void EkStatusBar::setRates(const QString &downloadRateText, const QString &uploadRateText)
{
    downloadRateLabel->setText(downloadRateText);
    uploadRateLabel->setText(uploadRateText);
}

void EkStatusBar::setEncryptionShown(bool shown)
{
    if (shown) {
        // Set at each showing, so the tool tip is in the language current at that moment.
        encryptionLabel->setToolTip(tr("Stream Encryption Mode"));
        encryptionLabel->show();
    } else {
        encryptionLabel->hide();
    }
}

void EkStatusBar::showSchedule()
{
    scheduleIconLabel->show();
    // Replaces any remaining time left from an earlier schedule before the label becomes visible.
    // The tool tip is not touched here; it comes through setScheduleToolTip().
    scheduleTextLabel->setText(tr("Task Scheduled"));
    scheduleTextLabel->show();
}

void EkStatusBar::setScheduleToolTip(const QString &toolTip)
{
    scheduleIconLabel->setToolTip(toolTip);
}

void EkStatusBar::setScheduleText(const QString &text)
{
    scheduleTextLabel->setText(text);
}

void EkStatusBar::hideSchedule()
{
    // Only hides the two labels: their text and tool tip stay until set again.
    scheduleIconLabel->hide();
    scheduleTextLabel->hide();
}
