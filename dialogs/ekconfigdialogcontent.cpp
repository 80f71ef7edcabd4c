/*
 * Runs the Content page from two places that must agree: the EkContentLock keys in the store, and
 * the widgets with m_contentLocked and m_contentTime. Loading, locking and unlocking change or
 * read the store first and end in showContentState, which brings the widgets into line. Locking
 * checks the two typed passwords before it writes; unlocking checks the typed password against the
 * stored digest before it removes anything. A mode other than 0 stands for defaults, and it leaves
 * locked content as it is.
 */
#include "dialogs/ekconfigdialog.h"
#include "ui_ekconfigdialog.h"

#include "core/base/ekcontentlock.h"

#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QSettings>

// The Content page: locking the search content under a password. Lock and unlock write the store
// at once; Apply and OK have nothing left to write for this page.

namespace {

// Used both as the fallback when no list is stored and as the text written on a reset, so the two
// cannot drift apart.
const QString kDefaultKeywords = QStringLiteral("aaaa, bbbb, cccc");

uint now()
{
    return uint(QDateTime::currentSecsSinceEpoch());
}

// With no stored time the current one is returned, but it is not written back.
uint storedTime(const QSettings &content)
{
    return EkContentLock::timeStampKey.value(content, now());
}

} // namespace

// Touches only the widgets and the two members, so callers settle the store first. Lock and unlock
// call it after finishWrite has succeeded; otherwise the page could show a state that was not
// written.
void EkConfigDialog::showContentState(bool locked, uint timeStamp)
{
    m_contentLocked = locked;
    m_contentTime = timeStamp;
    ui->contentlock_statusimage_label->setPixmap(
        QPixmap(locked ? QStringLiteral(":/icons/locked.png") : QStringLiteral(":/icons/unlocked.png")));
    ui->contentlock_resetwarning_label->setText(locked ? tr("Content is locked. Last modification time:")
                                                       : tr("Content NOT locked. Last modification time:"));
    // With glyphs from fallback fonts (Japanese beside Latin digits) the label's own size hint can
    // fall a few pixels short of the text's advance; the layout then squeezes the last glyph.
    ui->contentlock_resetwarning_label->setMinimumWidth(
        ui->contentlock_resetwarning_label->fontMetrics().horizontalAdvance(ui->contentlock_resetwarning_label->text()));
    ui->contentlock_resetdatetime_label->setText(
        QDateTime::fromSecsSinceEpoch(qint64(timeStamp)).toLocalTime().toString(Qt::TextDate));
    ui->contentlock_stackedWidget->setCurrentWidget(locked ? ui->contentlock_locked_stackedPage
                                                           : ui->contentlock_unlocked_stackedPage);
}

void EkConfigDialog::loadContentPage(int mode)
{
    // Raised during the whole fill, because Qt's setters emit the same change signals as a user's
    // edit. A return added before the end would leave it raised.
    pageLoading = true;
    const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Content"));
    const bool locked = EkContentLock::isLocked(*s);
    if (mode == 0) {
        if (locked) {
            // The keyword editor is not filled while the lock holds; unlockContent puts the list
            // there once the password has matched.
            showContentState(true, storedTime(*s));
            ui->contentlock_passwordtounlock_label->hide();
        } else {
            ui->contentlock_keywords_plainTextEdit->setPlainText(EkContentLock::keywordsKey.value(*s, kDefaultKeywords));
            showContentState(false, storedTime(*s));
            ui->contentlock_passwordtolock_label->hide();
        }
    } else if (!locked) {
        // Defaults never lift a lock.
        ui->contentlock_password_0_lineEdit->clear();
        ui->contentlock_password_1_lineEdit->clear();
        ui->contentlock_keywords_plainTextEdit->setPlainText(kDefaultKeywords);
        ui->contentlock_passwordtolock_label->hide();
        ui->contentlock_password_2_lineEdit->clear();
        ui->contentlock_passwordtounlock_label->hide();
        showContentState(false, now());
    }
    pageLoading = false;
}

void EkConfigDialog::saveContentPage(int mode)
{
    // Mode 0 has nothing to write: the lock and the unlock wrote the group already.
    if (mode == 0)
        return;
    // Same rule as in loadContentPage: a reset writes the default keywords and a new time only
    // where no lock exists.
    const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Content"));
    if (EkContentLock::isLocked(*s))
        return;
    EkContentLock::timeStampKey.setValue(*s, now());
    EkContentLock::keywordsKey.setValue(*s, kDefaultKeywords);
    finishWrite(*s);
}

void EkConfigDialog::lockContent()
{
    const QString first = ui->contentlock_password_0_lineEdit->text();
    const QString second = ui->contentlock_password_1_lineEdit->text();
    QString refusal;
    // The order decides which message appears: "abc" with "abd" is reported as a mismatch, not as
    // too short. Length is counted without outer spaces, so four letters with two spaces on each
    // side make eight characters but are refused.
    if (first.trimmed().isEmpty() || second.trimmed().isEmpty())
        refusal = tr("Please enter your password twice.");
    else if (first != second)
        refusal = tr("The two passwords do not match.");
    else if (first.trimmed().size() < 6 || second.trimmed().size() < 6)
        refusal = tr("Please enter a password containing minimum 6 characters or numbers.");
    if (!refusal.isEmpty()) {
        ui->contentlock_passwordtolock_label->setText(refusal);
        ui->contentlock_passwordtolock_label->show();
        return;
    }

    const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Content"));
    // Taken once, before the digest, so that the stored time and the one shown at the end are the
    // same.
    const uint lockTime = now();
    {
        // The slow digest takes a moment on purpose.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Takes the password untrimmed, so outer spaces belong to it and must be typed again to
        // unlock.
        EkContentLock::writeLock(*s, first);
        QApplication::restoreOverrideCursor();
    }
    EkContentLock::timeStampKey.setValue(*s, lockTime);
    EkContentLock::keywordsKey.setValue(*s, ui->contentlock_keywords_plainTextEdit->toPlainText());
    // On failure the method leaves before showContentState, so the page stays on its unlocked side
    // with the typed text still there.
    if (!finishWrite(*s)) {
        reportFailures();
        return;
    }
    ui->contentlock_passwordtounlock_label->hide();
    ui->contentlock_password_2_lineEdit->clear();
    showContentState(true, lockTime);
    markPageModified(ContentPage);
}

void EkConfigDialog::unlockContent()
{
    const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Content"));
    // The check repeats the slow derivation, hence the wait cursor here too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opens = EkContentLock::matches(*s, ui->contentlock_password_2_lineEdit->text());
    QApplication::restoreOverrideCursor();
    if (!opens) {
        ui->contentlock_passwordtounlock_label->setText(tr("Passwords do not match."));
        ui->contentlock_passwordtounlock_label->show();
        return;
    }
    EkContentLock::removeLock(*s);
    if (!finishWrite(*s)) {
        reportFailures();
        return;
    }
    ui->contentlock_passwordtolock_label->hide();
    ui->contentlock_password_0_lineEdit->clear();
    ui->contentlock_password_1_lineEdit->clear();
    // removeLock takes away just the lock's own keys, so the keywords and the time saved when
    // locking can still be read here.
    ui->contentlock_keywords_plainTextEdit->setPlainText(EkContentLock::keywordsKey.value(*s, kDefaultKeywords));
    showContentState(false, storedTime(*s));
    markPageModified(ContentPage);
}

void EkConfigDialog::on_contentlock_lock_pushButton_clicked()
{
    lockContent();
}

// Return in this field while the second one is empty ends in the "enter your password twice"
// refusal, with nothing written.
void EkConfigDialog::on_contentlock_password_0_lineEdit_returnPressed()
{
    lockContent();
}

void EkConfigDialog::on_contentlock_password_1_lineEdit_returnPressed()
{
    lockContent();
}

void EkConfigDialog::on_contentlock_unlock_pushButton_clicked()
{
    unlockContent();
}

void EkConfigDialog::on_contentlock_password_2_lineEdit_returnPressed()
{
    unlockContent();
}
