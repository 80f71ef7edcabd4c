/*
 * Collects what is needed to make a torrent and hands it over as an EkTorrentCreateRequest through
 * a signal. A chosen source goes through setSource, which takes its size, derives the piece length
 * and a default output path, and allows Generate. Source size and piece length live in members
 * that the labels only display; the other request values are read from the widgets when
 * createRequest runs. resetCreateTorrentPage brings members and widgets back to their starting
 * state together, so it belongs before each new use of the page.
 */
#include "dialogs/ekcreatetorrentpage.h"
#include "ui_ekcreatetorrentpage.h"

#include "core/base/ekutilities.h"
#include "core/engine/bt/ekbtfiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>

namespace {

// The units are qint64 so that products such as 4 * kGiB, which do not fit an int, are computed in
// 64 bits.
constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;
constexpr qint64 kGiB = 1024 * kMiB;

// The four public trackers of the default list.
constexpr const char *kTrackerHosts[] = {"tracker.opentrackr.org", "open.stealth.si", "tracker.torrent.eu.org",
                                         "exodus.desync.com"};

// The index is not checked and must lie between 0 and 3. The closing line feed lets further
// trackers be typed below the entry; lines() drops it again when the request is built.
QString httpTracker(int index)
{
    return QStringLiteral("http://") + QLatin1String(kTrackerHosts[index]) + QStringLiteral("/announce\n");
}

QString udpTracker(int index)
{
    return QStringLiteral("udp://") + QLatin1String(kTrackerHosts[index]) + QStringLiteral(":80/announce\n");
}

} // namespace

EkCreateTorrentPage::EkCreateTorrentPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::EkCreateTorrentPage>())
{
    // setupUi also connects the slots named on_object_signal by their names, so renaming a widget
    // or such a slot breaks the connection without a compile error.
    m_ui->setupUi(this);
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui type to delete
// it.
EkCreateTorrentPage::~EkCreateTorrentPage() = default;

QStringList EkCreateTorrentPage::defaultTrackers()
{
    return {httpTracker(0), udpTracker(0), httpTracker(1), udpTracker(1),
            httpTracker(2), udpTracker(2), httpTracker(3), httpTracker(0)};
}

QString EkCreateTorrentPage::pickDefaultTracker() const
{
    const QStringList trackers = defaultTrackers();
    // Seeded by the second of the day: two picks within one second give the same tracker.
    QRandomGenerator generator(quint32(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    // bounded() excludes its argument, so with eight entries the index runs from 0 to 7.
    return trackers.at(int(generator.bounded(quint32(trackers.size()))));
}

// m_generationRunning is left alone: a reset during a running generation must not enable Generate.
void EkCreateTorrentPage::resetCreateTorrentPage()
{
    m_sourceChosen = false;
    m_sourceSize = 0;
    m_pieceLength = 0;
    m_ui->newtorrenttask_addsinglefile_radioButton->setChecked(true);
    // Set directly as well, since toggled is not emitted when the button was already checked.
    m_ui->newtorrenttask_addfilefolder_label->setText(tr("Add File:"));
    m_ui->newtorrenttask_addfilefolder_lineEdit->clear();
    m_ui->newtorrenttask_totalsize_label->clear();
    m_ui->newtorrenttask_piecenum_label->clear();
    m_ui->newtorrenttask_piecelen_label->clear();
    {
        // The index change would recompute labels that were just emptied.
        const QSignalBlocker blocker(m_ui->newtorrenttask_piecelen_comboBox);
        m_ui->newtorrenttask_piecelen_comboBox->setCurrentIndex(0);
    }
    m_ui->newtorrenttask_torrentpath_lineEdit->clear();
    {
        // The toggled slot would pick a tracker of its own. Blocked, the text is set once below,
        // also when the box was already checked.
        const QSignalBlocker blocker(m_ui->newtorrenttask_defaulttrackers_checkBox);
        m_ui->newtorrenttask_defaulttrackers_checkBox->setChecked(true);
    }
    m_ui->newtorrenttask_trackers_plainTextEdit->setPlainText(pickDefaultTracker());
    m_ui->newtorrenttask_publisher_lineEdit->clear();
    // A start for typing only: createRequest treats this bare prefix as no address.
    m_ui->newtorrenttask_publisherurl_lineEdit->setText(QStringLiteral("http://"));
    m_ui->newtorrenttask_comment_plainTextEdit->clear();
    m_ui->newtorrenttask_adddhtnodes_checkBox->setChecked(false);
    m_ui->newtorrenttask_addwebseeds_checkBox->setChecked(false);
    // Disabled directly, because stateChanged is not emitted when the boxes were already
    // unchecked.
    m_ui->newtorrenttask_adddhtnodes_plainTextEdit->setEnabled(false);
    m_ui->newtorrenttask_addwebseeds_plainTextEdit->setEnabled(false);
    m_ui->newtorrenttask_setprivate_checkBox->setChecked(false);
    m_ui->newtorrenttask_enablesuperseeding_checkBox->setChecked(false);
    m_ui->newtorrenttask_back_pushButton->setEnabled(false);
    m_ui->newtorrenttask_next_pushButton->setEnabled(true);
    m_ui->newtorrenttask_stackedWidget->setCurrentWidget(m_ui->newtorrenttask_basicsettings_stackedPage);
    updateGenerateButton();
}

int EkCreateTorrentPage::autoPieceLength(qint64 size)
{
    // The upper bounds are exclusive: exactly 50 MiB gets 64 KiB and so 800 pieces. A size of 0
    // gets 32 KiB, so the result can be used as a divisor.
    if (size < 50 * kMiB)
        return int(32 * kKiB);
    if (size < 200 * kMiB)
        return int(64 * kKiB);
    if (size < 500 * kMiB)
        return int(128 * kKiB);
    if (size < 1 * kGiB)
        return int(256 * kKiB);
    if (size < 2 * kGiB)
        return int(512 * kKiB);
    // From 2 GiB on the piece doubles each time the size does, from 1 MiB below 4 GiB up to 16 MiB
    // from 32 GiB on: 2,048 to 4,096 pieces up to 64 GiB.
    qint64 piece = 1 * kMiB;
    qint64 bound = 4 * kGiB;
    // For 10 GiB the piece becomes 2 MiB (bound 8 GiB), then 4 MiB (bound 16 GiB), and the loop
    // stops: 2,560 pieces. The cap ends the doubling at 16 MiB, so beyond 64 GiB the number of
    // pieces grows instead.
    while (size >= bound && piece < 16 * kMiB) {
        piece *= 2;
        bound *= 2;
    }
    return int(piece);
}

// Only the number counts, the unit word is not read, so items must be given in KiB: "512 KB" gives
// 512 * 1024 = 524,288. A first word that is no number gives 0.
int EkCreateTorrentPage::pieceLengthOfItem(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return int(128 * kKiB);
    return words.first().toInt(nullptr, 10) * int(kKiB);
}

QString EkCreateTorrentPage::torrentPathFor(const QString &source, bool folder)
{
    // cleanPath removes a trailing slash, without which fileName() would be empty for a folder:
    // "/data/music/" becomes "/data/music.torrent".
    const QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(source)));
    if (!folder)
        return QDir::toNativeSeparators(info.absoluteFilePath() + QStringLiteral(".torrent"));
    return QDir::toNativeSeparators(QDir(info.absolutePath()).absoluteFilePath(info.fileName() + QStringLiteral(".torrent")));
}

QStringList EkCreateTorrentPage::lines(const QString &text)
{
    QStringList result;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // trimmed() also takes off a carriage return left by text with Windows line ends. Order
        // and duplicates are kept.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            result << trimmed;
    }
    return result;
}

// Runs for a new source and again, with the stored size, when another piece length is selected, so
// size, piece length and the three labels stay in step.
void EkCreateTorrentPage::setTorrentSourceSize(qint64 size)
{
    m_sourceSize = size;
    const int index = m_ui->newtorrenttask_piecelen_comboBox->currentIndex();
    // Index 0 is the automatic choice; -1, no current item, is treated the same way.
    if (index > 0)
        m_pieceLength = pieceLengthOfItem(m_ui->newtorrenttask_piecelen_comboBox->currentText());
    else
        m_pieceLength = autoPieceLength(size);
    m_ui->newtorrenttask_totalsize_label->setText(EkUtilities::formatSize(float(size), 'f', 2));
    m_ui->newtorrenttask_piecelen_label->setText(EkUtilities::formatSize(float(m_pieceLength), 'f', 2));
    qint64 pieces = 0;
    // A last, partly filled piece counts as one: 100 KiB in pieces of 32 KiB gives 3 + 1 = 4. An
    // empty source has 0 pieces, and the check keeps a piece length of 0 from being divided by.
    if (m_pieceLength > 0)
        pieces = size / m_pieceLength + (size % m_pieceLength ? 1 : 0);
    m_ui->newtorrenttask_piecenum_label->setText(QString::number(pieces));
}

// Expects an existing path: whatever is not a folder is taken as a single file, and QFileInfo
// gives size 0 for a missing one.
void EkCreateTorrentPage::setSource(const QString &path)
{
    const QFileInfo info(path);
    const bool folder = info.isDir();
    // Checking the button runs its toggled slot, so the label also fits a source that did not come
    // from the browse button.
    if (folder)
        m_ui->newtorrenttask_addfolder_radioButton->setChecked(true);
    else
        m_ui->newtorrenttask_addsinglefile_radioButton->setChecked(true);
    setTorrentSourceSize(folder ? qint64(directorySize(path)) : info.size());
    // Replaces an output path chosen for an earlier source.
    m_ui->newtorrenttask_torrentpath_lineEdit->setText(torrentPathFor(path, folder));
    m_ui->newtorrenttask_addfilefolder_lineEdit->setText(QDir::toNativeSeparators(path));
    m_sourceChosen = true;
    updateGenerateButton();
}

void EkCreateTorrentPage::setGenerationRunning(bool running)
{
    m_generationRunning = running;
    updateGenerateButton();
}

// The one place that decides about the button. Whoever changes m_sourceChosen or
// m_generationRunning has to call it afterwards.
void EkCreateTorrentPage::updateGenerateButton()
{
    m_ui->newtorrenttask_generate_pushButton->setEnabled(m_sourceChosen && !m_generationRunning);
}

EkTorrentCreateRequest EkCreateTorrentPage::createRequest() const
{
    // Without a program record both texts are empty, and the defaults built from them below are
    // correspondingly bare.
    const QString applicationName = m_initDoc ? m_initDoc->applicationName : QString();
    const QString homeUrl = m_initDoc ? m_initDoc->homeUrl : QString();
    EkTorrentCreateRequest request;
    request.creator = applicationName + QLatin1Char('/') + (m_initDoc ? m_initDoc->version : QString());
    request.sourcePath = m_ui->newtorrenttask_addfilefolder_lineEdit->text().trimmed();
    // Taken from the member, as the label holds only a rounded text.
    request.pieceLength = m_pieceLength;
    request.torrentPath = m_ui->newtorrenttask_torrentpath_lineEdit->text().trimmed();
    request.trackers = lines(m_ui->newtorrenttask_trackers_plainTextEdit->toPlainText());
    request.publisher = m_ui->newtorrenttask_publisher_lineEdit->text().trimmed();
    if (request.publisher.isEmpty())
        request.publisher = applicationName;
    request.publisherUrl = m_ui->newtorrenttask_publisherurl_lineEdit->text().trimmed();
    // The untouched prefix counts as empty, in upper or lower case, and the home page takes its
    // place.
    if (request.publisherUrl.isEmpty() || request.publisherUrl.compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0)
        request.publisherUrl = homeUrl;
    request.comment = m_ui->newtorrenttask_comment_plainTextEdit->toPlainText().trimmed();
    if (request.comment.isEmpty())
        request.comment = tr("For more downloads, visit %1").arg(homeUrl);
    // The check box decides, not the text: entries in an unchecked field stay out of the request.
    if (m_ui->newtorrenttask_adddhtnodes_checkBox->isChecked())
        request.dhtNodes = lines(m_ui->newtorrenttask_adddhtnodes_plainTextEdit->toPlainText());
    if (m_ui->newtorrenttask_addwebseeds_checkBox->isChecked())
        request.webSeeds = lines(m_ui->newtorrenttask_addwebseeds_plainTextEdit->toPlainText());
    request.privateFlag = m_ui->newtorrenttask_setprivate_checkBox->isChecked();
    request.superSeedingFlag = m_ui->newtorrenttask_enablesuperseeding_checkBox->isChecked() ? 1 : 0;
    return request;
}

// Both radio buttons emit toggled when the choice moves from one to the other; only the one being
// checked sets the label.
void EkCreateTorrentPage::on_newtorrenttask_addsinglefile_radioButton_toggled(bool checked)
{
    if (checked)
        m_ui->newtorrenttask_addfilefolder_label->setText(tr("Add File:"));
}

void EkCreateTorrentPage::on_newtorrenttask_addfolder_radioButton_toggled(bool checked)
{
    if (checked)
        m_ui->newtorrenttask_addfilefolder_label->setText(tr("Add Folder:"));
}

// Next and Back are enabled in turn, matching the page shown; the reset starts with Next.
void EkCreateTorrentPage::on_newtorrenttask_next_pushButton_clicked()
{
    m_ui->newtorrenttask_stackedWidget->setCurrentWidget(m_ui->newtorrenttask_advancedsettings_stackedPage);
    m_ui->newtorrenttask_next_pushButton->setEnabled(false);
    m_ui->newtorrenttask_back_pushButton->setEnabled(true);
}

void EkCreateTorrentPage::on_newtorrenttask_back_pushButton_clicked()
{
    m_ui->newtorrenttask_stackedWidget->setCurrentWidget(m_ui->newtorrenttask_basicsettings_stackedPage);
    m_ui->newtorrenttask_back_pushButton->setEnabled(false);
    m_ui->newtorrenttask_next_pushButton->setEnabled(true);
}

void EkCreateTorrentPage::on_newtorrenttask_adddhtnodes_checkBox_stateChanged(int state)
{
    m_ui->newtorrenttask_adddhtnodes_plainTextEdit->setEnabled(state == Qt::Checked);
}

void EkCreateTorrentPage::on_newtorrenttask_addwebseeds_checkBox_stateChanged(int state)
{
    m_ui->newtorrenttask_addwebseeds_plainTextEdit->setEnabled(state == Qt::Checked);
}

void EkCreateTorrentPage::on_newtorrenttask_torrentpath_pushButton_clicked()
{
    const QString current = m_ui->newtorrenttask_torrentpath_lineEdit->text();
    // Starts in the folder of the present path; with an empty start the choice is left to
    // QFileDialog.
    const QString start = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as"), start, tr("Torrent (*.torrent);;All Files (*)"));
    // A cancelled chooser returns an empty string and leaves the path as it was.
    if (!path.isEmpty())
        m_ui->newtorrenttask_torrentpath_lineEdit->setText(QDir::toNativeSeparators(path));
}

// Unchecking also removes trackers the user typed, and checking again replaces the text with a
// fresh pick.
void EkCreateTorrentPage::on_newtorrenttask_defaulttrackers_checkBox_toggled(bool checked)
{
    if (checked)
        m_ui->newtorrenttask_trackers_plainTextEdit->setPlainText(pickDefaultTracker());
    else
        m_ui->newtorrenttask_trackers_plainTextEdit->clear();
}

void EkCreateTorrentPage::on_newtorrenttask_addfilefolder_pushButton_clicked()
{
    const QString current = m_ui->newtorrenttask_addfilefolder_lineEdit->text();
    const QFileInfo currentInfo(current);
    // For a file the chooser opens in its folder; a folder path is used as it stands.
    const QString start = currentInfo.isFile() ? currentInfo.absolutePath() : current;
    // The chooser opens over the dialog, which stays up: hiding a modal dialog would end it.
    QString path;
    if (m_ui->newtorrenttask_addsinglefile_radioButton->isChecked())
        path = QFileDialog::getOpenFileName(this, tr("Add a file to Torrent"), start, tr("All Files (*)"));
    else
        path = QFileDialog::getExistingDirectory(this, tr("Add folder of files to Torrent"), start,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!path.isEmpty())
        setSource(path);
}

// Before a source is chosen there is no size to compute with, so the label repeats the item's
// text. Afterwards the stored size is run through the calculation again.
void EkCreateTorrentPage::on_newtorrenttask_piecelen_comboBox_currentIndexChanged(int index)
{
    if (m_sourceChosen)
        setTorrentSourceSize(m_sourceSize);
    else
        m_ui->newtorrenttask_piecelen_label->setText(m_ui->newtorrenttask_piecelen_comboBox->itemText(index));
}

void EkCreateTorrentPage::on_newtorrenttask_generate_pushButton_clicked()
{
    // The same condition as for the button, so a call of the slot by another way emits nothing
    // either.
    if (!m_sourceChosen || m_generationRunning)
        return;
    emit generateRequested(createRequest());
}

void EkCreateTorrentPage::on_newtorrenttask_cancel_pushButton_clicked()
{
    emit cancelRequested();
}

void EkCreateTorrentPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
