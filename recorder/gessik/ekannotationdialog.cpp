/*
 * Keeps a list of annotation images and opens a double-clicked one as an EkScreenAnnotation with
 * its background masked out. Images come from the settings, the file dialog or a drop, and all
 * pass through addAnnotationImage, which stores the path in the item's Qt::UserRole; saving and
 * opening read it back from there. m_colorChosen and the colour label's palette together hold the
 * transparency in force: a picked colour, or a heuristic mask in automatic mode. Closing only
 * hides the dialog, so the list and that choice last until it is destroyed.
 */
#include "recorder/gessik/ekannotationdialog.h"

#include "tools/frame/ekprograminfo.h"
#include "ui_ekannotationdialog.h"
#include "widgets/ekscreenannotation.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QMimeData>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSettings>
#include <QUrl>

namespace Gessik {

namespace {

// Loading and saving share this group and key; a change to either would leave lists already stored
// unread.
const QString kGroup = QStringLiteral("DesktopCapture");
const QString kImagesKey = QStringLiteral("AnnotationImages");

// 0..32767 as the classic generator gives them; the offsets below are scaled from that range.
int draw(QRandomGenerator &generator)
{
    return int(generator.bounded(32768u));
}

} // namespace

EkAnnotationDialog::EkAnnotationDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::EkAnnotationDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowStaysOnTopHint);
    ui->remove_pushButton->setEnabled(false);
    // A label does not fill its own background by default, and the picked colour is shown through
    // that background.
    ui->transparencycolor_label->setAutoFillBackground(true);
    setColorLabelText(tr("Auto Mode"));
    // Saved before the box is checked, because checking it can run showAutoMode, which puts this
    // palette back.
    m_defaultPalette = ui->transparencycolor_label->palette();
    ui->defaulttransparencycolor_checkBox->setChecked(true);
    ui->listWidget->addAction(ui->actionRemove_Images);
}

EkAnnotationDialog::~EkAnnotationDialog()
{
    delete ui;
}

void EkAnnotationDialog::addAnnotationImage(const QString &path)
{
    // Giving the list widget as parent both appends the item and hands over its ownership. The
    // path is not checked: a file that is no image still gets an entry, and double-clicking that
    // entry does nothing.
    auto *item = new QListWidgetItem(QIcon(path), QString(), ui->listWidget);
    item->setData(Qt::UserRole, path);
}

void EkAnnotationDialog::loadAnnotationImages()
{
    // Loading replaces the list, so entries not yet saved are lost.
    ui->listWidget->clear();
    // programInfo is read at each call. It has to be set before loading and stay the same until
    // saving, or the two would use different stores.
    QSettings settings(programInfo ? programInfo->organizationName : QStringLiteral("Dorvu"),
                       programInfo ? programInfo->shortName : QStringLiteral("gessik"));
    settings.beginGroup(kGroup);
    const QStringList paths = settings.value(kImagesKey).toStringList();
    settings.endGroup();
    // A list saved empty looks the same as one never saved, so the default call-out comes back
    // after the user has removed every image.
    if (paths.isEmpty()) {
        addAnnotationImage(QCoreApplication::applicationDirPath() + QStringLiteral("/assets/images/callout.png"));
        return;
    }
    for (const QString &path : paths)
        addAnnotationImage(path);
}

void EkAnnotationDialog::saveAnnotationImages()
{
    QStringList paths;
    for (int i = 0; i < ui->listWidget->count(); ++i)
        paths << ui->listWidget->item(i)->data(Qt::UserRole).toString();
    QSettings settings(programInfo ? programInfo->organizationName : QStringLiteral("Dorvu"),
                       programInfo ? programInfo->shortName : QStringLiteral("gessik"));
    settings.beginGroup(kGroup);
    // Replaces the whole stored list in display order; saving before loading would overwrite it
    // with whatever the widget holds.
    settings.setValue(kImagesKey, paths);
    settings.endGroup();
}

void EkAnnotationDialog::on_add_pushButton_clicked()
{
    // Cancelling gives an empty list, and nothing is added.
    const QStringList paths = QFileDialog::getOpenFileNames(
        nullptr, tr("Add annotation images"), QString(),
        tr("Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)"));
    for (const QString &path : paths)
        addAnnotationImage(path);
}

void EkAnnotationDialog::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag is accepted, whatever it carries; dropEvent sorts out what can be used. The mime
    // data belongs to the drag, so a receiver of changed must not keep the pointer.
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void EkAnnotationDialog::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void EkAnnotationDialog::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void EkAnnotationDialog::dropEvent(QDropEvent *event)
{
    // Data without URLs, such as plain text, gives an empty list and adds nothing.
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls)
        addAnnotationImage(url.isLocalFile() ? url.toLocalFile() : url.path());
    event->acceptProposedAction();
}

void EkAnnotationDialog::removeSelectedImages()
{
    // Deleting an item also takes it out of the widget. selectedItems returns a list of its own,
    // so the loop is not disturbed by that.
    qDeleteAll(ui->listWidget->selectedItems());
}

void EkAnnotationDialog::on_remove_pushButton_clicked()
{
    removeSelectedImages();
}

void EkAnnotationDialog::on_actionRemove_Images_triggered()
{
    removeSelectedImages();
}

void EkAnnotationDialog::on_listWidget_itemSelectionChanged()
{
    ui->remove_pushButton->setEnabled(!ui->listWidget->selectedItems().isEmpty());
}

void EkAnnotationDialog::on_selecttransparencycolor_pushButton_clicked()
{
    const QColor color = QColorDialog::getColor(Qt::white, this);
    // A cancelled colour dialog returns an invalid colour; the transparency in force stays.
    if (!color.isValid())
        return;
    setColorLabelText(color.name());
    // A palette built from one colour uses it for the Window role too, and that role is what the
    // mask and changeEvent read back.
    ui->transparencycolor_label->setPalette(QPalette(color));
    // This may run the state slot, which ignores everything but Checked and so leaves the new
    // colour alone.
    ui->defaulttransparencycolor_checkBox->setChecked(false);
    m_colorChosen = true;
}

void EkAnnotationDialog::setColorLabelText(const QString &text)
{
    ui->transparencycolor_label->setText(text);
    // The form's minimum would let the row squeeze a translated text.
    ui->transparencycolor_label->setMinimumWidth(qMax(50, ui->transparencycolor_label->sizeHint().width()));
}

void EkAnnotationDialog::showAutoMode()
{
    setColorLabelText(tr("Auto Mode"));
    ui->transparencycolor_label->setPalette(m_defaultPalette);
}

void EkAnnotationDialog::on_defaulttransparencycolor_checkBox_stateChanged(int state)
{
    // Unchecking the box by hand changes nothing; only picking a colour leaves automatic mode.
    if (state != Qt::Checked)
        return;
    showAutoMode();
    m_colorChosen = false;
}

void EkAnnotationDialog::on_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    QPixmap picture(item->data(Qt::UserRole).toString());
    // Nothing to show; an empty window could never be double-clicked away.
    if (picture.isNull())
        return;
    // With a picked colour, pixels of exactly that colour turn transparent wherever they lie. The
    // heuristic mask works inward from the edges, so background colour enclosed by the drawing can
    // stay.
    const QBitmap mask = m_colorChosen
                             ? picture.createMaskFromColor(ui->transparencycolor_label->palette().color(QPalette::Window),
                                                           Qt::MaskInColor)
                             : picture.createHeuristicMask(true);
    picture.setMask(mask);

    // Without a parent it is a window of its own, so hiding this dialog leaves it on the desktop.
    auto *annotation = new EkScreenAnnotation;
    annotation->setPixmap(picture);
    annotation->setMask(picture.mask());

    // Spread out a little from the screen's centre, so that a second one does not hide the first.
    QRandomGenerator generator(quint32(QDateTime::currentSecsSinceEpoch()));
    const int r1 = draw(generator);
    const int r2 = draw(generator);
    const int r3 = draw(generator);
    const int r4 = draw(generator);
    // Scales a draw to 0..200 pixels: 16384 gives 100, 32767 gives 200. The other two draws pick
    // the signs, each negative about half the time.
    int dx = r1 * 200 / 32767;
    int dy = r2 * 200 / 32767;
    if (r3 < 16383)
        dx = -dx;
    if (r4 < 16383)
        dy = -dy;
    annotation->move(annotation->pos() + QPoint(dx, dy));
    annotation->show();
}

void EkAnnotationDialog::on_close_pushButton_clicked()
{
    hide();
}

void EkAnnotationDialog::closeEvent(QCloseEvent *event)
{
    // The recorder keeps this dialog for the life of the process.
    hide();
    // An ignored close event stops Qt from going on with the close.
    event->ignore();
}

void EkAnnotationDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The form's placeholder would hide which transparency is in force.
    setColorLabelText(m_colorChosen ? ui->transparencycolor_label->palette().color(QPalette::Window).name()
                                    : tr("Auto Mode"));
}

} // namespace Gessik
