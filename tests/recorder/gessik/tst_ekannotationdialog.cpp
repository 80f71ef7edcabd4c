/*
 * Tests the dialog that keeps a list of annotation pictures and floats a chosen one on the screen
 * as its own top-level window. Pictures enter the list from settings, by a direct call or by a
 * drop, and a double click on an item creates the floating window, whose mask depends on the
 * transparency colour then in force. The tests find those windows by scanning the application's
 * top-level widgets. Loading and saving the list are separate calls that the tests make
 * themselves. Settings are cleared before each test and leftover windows are deleted after it,
 * since both outlive a dialog.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/textfit.h"
#include "tests/widgets/prefixtranslator.h"

#include "recorder/gessik/ekannotationdialog.h"
#include "tools/frame/ekprograminfo.h"
#include "ui_ekannotationdialog.h"
#include "widgets/ekscreenannotation.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDropEvent>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

using Gessik::EkAnnotationDialog;

namespace {

// The dialog hands out no list of the windows it opened, so they are searched for by type. Hidden
// ones are found too, and the order is not one to rely on, which is why callers compare masks or
// earlier results to find the newest.
QList<EkScreenAnnotation *> annotations()
{
    QList<EkScreenAnnotation *> found;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *a = qobject_cast<EkScreenAnnotation *>(w))
            found << a;
    }
    return found;
}

// Reads the path stored under Qt::UserRole rather than the visible text of the item, and keeps the
// list order and duplicates.
QStringList pathsOf(const QListWidget *list)
{
    QStringList paths;
    for (int i = 0; i < list->count(); ++i)
        paths << list->item(i)->data(Qt::UserRole).toString();
    return paths;
}

// White all round, a blue square, and inside it a white hole that does not touch the edge.
QString writeFramedPicture(const QString &path)
{
    // The blue square covers 10 to 49 each way and the hole 25 to 34. The tests probe (5, 5) for
    // the outer white, (15, 15) for the blue and (30, 30) for the hole.
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(10, 10, 40, 40, Qt::blue);
    painter.fillRect(25, 25, 10, 10, Qt::white);
    // Painting must be finished before the image is saved, so that everything drawn is in the
    // file.
    painter.end();
    image.save(path);
    return path;
}

} // namespace

class TestEkAnnotationDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtHiddenWithItsForm();
    void firstOpeningListsTheCallout();
    void listSurvivesARestart();
    void emptiedListGivesTheCalloutAgain();
    void removeFollowsTheSelection();
    void droppedFilesBecomeItems();
    void transparencyColourCutsExactlyThatColour();
    void doubleClickFloatsAnnotationsNearTheCentre();
    void unreadablePictureShowsNothing();
    void closingOnlyHides();
    void textsFit_data();
    void textsFit();

private:
    void doubleClick(int row);
    QString root() const { return TestSandbox::instance()->root(); }

    // The dialog gets a plain pointer to this object. It is declared before the dialog and so is
    // destroyed after it.
    EkProgramInfo m_identity;
    std::unique_ptr<EkAnnotationDialog> m_dialog;
};

void TestEkAnnotationDialog::init()
{
    // Lets the signal spy keep the pointer argument of changed() as a value that can be read back.
    qRegisterMetaType<const QMimeData *>();
    // Without this, a list saved by one test would be loaded by the next and the callout default
    // would not appear.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("gessik")).clear();
    m_identity.organizationName = QStringLiteral("Dorvu");
    m_identity.shortName = QStringLiteral("gessik");
    m_dialog = std::make_unique<EkAnnotationDialog>();
    m_dialog->programInfo = &m_identity;
}

void TestEkAnnotationDialog::cleanup()
{
    m_dialog.reset();
    // The floating windows are not removed with the dialog's window. Any left here would be
    // counted by the next test.
    qDeleteAll(annotations());
}

// Aims at the middle of the item's rectangle, in viewport coordinates. The dialog must be shown
// first so that the view has laid out its items, and the row must exist.
void TestEkAnnotationDialog::doubleClick(int row)
{
    QListWidget *list = m_dialog->form()->listWidget;
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // The view takes a double click only on the item its press went to.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Looks at the dialog straight after construction, before it is shown or any list is loaded, so
// these are the values that the other tests start from.
void TestEkAnnotationDialog::builtHiddenWithItsForm()
{
    Gessik::Ui::EkAnnotationDialog *f = m_dialog->form();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Screen Image Annotation"));
    QVERIFY(m_dialog->acceptDrops());
    QVERIFY(m_dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(m_dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!f->remove_pushButton->isEnabled());
    QCOMPARE(f->transparencycolor_label->text(), QStringLiteral("Auto Mode"));
    QVERIFY(f->defaulttransparencycolor_checkBox->isChecked());
    QVERIFY(f->listWidget->actions().contains(f->actionRemove_Images));
    QCOMPARE(f->listWidget->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(f->listWidget->viewMode(), QListView::IconMode);
    QCOMPARE(f->listWidget->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(f->close_pushButton->isDefault());
    // Nothing is read before the window asks for the list.
    QCOMPARE(f->listWidget->count(), 0);
}

void TestEkAnnotationDialog::firstOpeningListsTheCallout()
{
    m_dialog->loadAnnotationImages();
    // With nothing stored, the list holds one entry, the callout picture below the program's own
    // folder.
    QCOMPARE(pathsOf(m_dialog->form()->listWidget),
             QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/assets/images/callout.png")});
    // Not written back until the list is saved.
    QVERIFY(!QSettings(QStringLiteral("Dorvu"), QStringLiteral("gessik")).contains(QStringLiteral("DesktopCapture/AnnotationImages")));
}

void TestEkAnnotationDialog::listSurvivesARestart()
{
    m_dialog->loadAnnotationImages();
    // Takes out the callout, so that exactly the three added paths are saved.
    m_dialog->form()->listWidget->clear();
    // Out of alphabetical order and with one path twice: the list must come back as it was,
    // neither sorted nor stripped of duplicates.
    const QStringList added{root() + QStringLiteral("/b.png"), root() + QStringLiteral("/a.png"),
                            root() + QStringLiteral("/b.png")};
    for (const QString &path : added)
        m_dialog->addAnnotationImage(path);
    m_dialog->saveAnnotationImages();

    // A second dialog stands in for the next program start. It shares only the settings with the
    // first one.
    EkAnnotationDialog next;
    next.programInfo = &m_identity;
    next.loadAnnotationImages();
    QCOMPARE(pathsOf(next.form()->listWidget), added);
    QCOMPARE(QSettings(QStringLiteral("Dorvu"), QStringLiteral("gessik")).value(QStringLiteral("DesktopCapture/AnnotationImages")).toStringList(),
             added);
}

void TestEkAnnotationDialog::emptiedListGivesTheCalloutAgain()
{
    m_dialog->loadAnnotationImages();
    m_dialog->form()->listWidget->selectAll();
    QTest::mouseClick(m_dialog->form()->remove_pushButton, Qt::LeftButton);
    QCOMPARE(m_dialog->form()->listWidget->count(), 0);
    m_dialog->saveAnnotationImages();
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("gessik"));
    // The key is present but its list is empty. That differs from the first opening, where the key
    // is absent, yet both lead to the callout.
    QVERIFY(settings.contains(QStringLiteral("DesktopCapture/AnnotationImages")));
    QVERIFY(settings.value(QStringLiteral("DesktopCapture/AnnotationImages")).toStringList().isEmpty());

    EkAnnotationDialog next;
    next.loadAnnotationImages();
    QCOMPARE(next.form()->listWidget->count(), 1);
    QVERIFY(pathsOf(next.form()->listWidget).first().endsWith(QStringLiteral("/assets/images/callout.png")));
}

void TestEkAnnotationDialog::removeFollowsTheSelection()
{
    Gessik::Ui::EkAnnotationDialog *f = m_dialog->form();
    // No files are written for these names. An item needs only a path, and the picture matters
    // first when it is opened.
    for (const char *name : {"one", "two", "three", "four"})
        m_dialog->addAnnotationImage(root() + QLatin1Char('/') + QLatin1String(name));
    QVERIFY(!f->remove_pushButton->isEnabled());
    // Rows 1 and 3 are not neighbours, so a removal that ignored how rows move up after the first
    // one would leave the wrong items.
    f->listWidget->item(1)->setSelected(true);
    f->listWidget->item(3)->setSelected(true);
    QVERIFY(f->remove_pushButton->isEnabled());
    QTest::mouseClick(f->remove_pushButton, Qt::LeftButton);
    QCOMPARE(pathsOf(f->listWidget), (QStringList{root() + "/one", root() + "/three"}));
    // The removed items took the selection with them, so the button has to go back to disabled.
    QVERIFY(!f->remove_pushButton->isEnabled());

    // The list's context menu action does the same.
    f->listWidget->item(0)->setSelected(true);
    f->actionRemove_Images->trigger();
    QCOMPARE(pathsOf(f->listWidget), QStringList{root() + "/three"});
}

void TestEkAnnotationDialog::droppedFilesBecomeItems()
{
    // Set up before the drag enters, because changed() is expected from the enter event already
    // and not only from the drop.
    QSignalSpy changed(m_dialog.get(), &EkAnnotationDialog::changed);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(root() + QStringLiteral("/logo one.png")),
                  QUrl::fromLocalFile(root() + QStringLiteral("/notes.txt")),
                  QUrl(QStringLiteral("https://example.invalid/pics/x.png"))});
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events are sent straight to the dialog, so no real drag runs. Enter comes before drop,
    // as it would in a drag by the user.
    QApplication::sendEvent(m_dialog.get(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(changed.size(), 1);
    // The signal passes on the very pointer given to the event. It is valid only while the data
    // object lives, here to the end of the test.
    QCOMPARE(changed.first().first().value<const QMimeData *>(), &data);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_dialog.get(), &drop);
    QVERIFY(drop.isAccepted());
    // No type check: any file becomes an item; an address keeps its path.
    QCOMPARE(pathsOf(m_dialog->form()->listWidget),
             (QStringList{root() + "/logo one.png", root() + "/notes.txt", "/pics/x.png"}));
}

void TestEkAnnotationDialog::transparencyColourCutsExactlyThatColour()
{
    Gessik::Ui::EkAnnotationDialog *f = m_dialog->form();
    m_dialog->addAnnotationImage(writeFramedPicture(root() + QStringLiteral("/framed.png")));
    m_dialog->show();

    // The click opens a modal colour dialog and returns only when that closes. The answer is
    // therefore queued first and runs inside the modal loop. An invalid colour stands for Cancel.
    auto pickColour = [&](const QColor &colour) {
        QTimer::singleShot(0, [colour] {
            if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
                if (colour.isValid()) {
                    dialog->setCurrentColor(colour);
                    dialog->accept();
                } else {
                    dialog->reject();
                }
            }
        });
        QTest::mouseClick(f->selecttransparencycolor_pushButton, Qt::LeftButton);
    };

    pickColour(Qt::white);
    QCOMPARE(f->transparencycolor_label->text(), QStringLiteral("#ffffff"));
    // Choosing a colour also leaves automatic mode, without a separate click on the check box.
    QVERIFY(!f->defaulttransparencycolor_checkBox->isChecked());
    QCOMPARE(f->transparencycolor_label->palette().color(QPalette::Window), QColor(Qt::white));
    // A cancelled colour dialog changes nothing.
    pickColour(QColor());
    QCOMPARE(f->transparencycolor_label->text(), QStringLiteral("#ffffff"));

    doubleClick(0);
    QCOMPARE(annotations().size(), 1);
    // A copy of the mask, kept to tell this window from the one opened later in automatic mode.
    const QRegion cut = annotations().first()->mask();
    QVERIFY(!cut.contains(QPoint(5, 5)));
    QVERIFY(cut.contains(QPoint(15, 15)));
    QVERIFY(!cut.contains(QPoint(30, 30))); // the enclosed white goes too

    // A language change keeps showing the colour in force.
    {
        // Installing or removing a translator only posts the LanguageChange event, so each step
        // sends it at once before the texts are read.
        PrefixTranslator translator(QStringLiteral("fr:"));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("fr:Screen Image Annotation"));
        QCOMPARE(f->transparencycolor_label->text(), QStringLiteral("#ffffff"));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Ticking the box returns to automatic mode while the untranslated texts are in place. The
        // next language change must then translate the mode text instead of keeping a colour name.
        f->defaulttransparencycolor_checkBox->setChecked(true);
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The button row never squeezes the (longer) translated text.
        QCOMPARE(f->transparencycolor_label->text(), QStringLiteral("fr:Auto Mode"));
        QVERIFY(f->transparencycolor_label->minimumWidth() >= f->transparencycolor_label->sizeHint().width());
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // Back to the automatic mask: only the white that touches the edge goes.
    QCOMPARE(f->transparencycolor_label->text(), QStringLiteral("Auto Mode"));
    QVERIFY(f->transparencycolor_label->palette().color(QPalette::Window) != QColor(Qt::white));
    doubleClick(0);
    QCOMPARE(annotations().size(), 2);
    EkScreenAnnotation *automatic = nullptr;
    // Both windows show the same picture, so the mask is the only thing to tell them apart. If
    // automatic mode cut the same pixels as white, no window would be found and the check below
    // would fail.
    for (EkScreenAnnotation *a : annotations()) {
        if (a->mask() != cut)
            automatic = a;
    }
    QVERIFY(automatic);
    QVERIFY(!automatic->mask().contains(QPoint(5, 5)));
    QVERIFY(automatic->mask().contains(QPoint(15, 15)));
    // The hole at (30, 30) is white but closed in by blue, so the automatic mask keeps it, where
    // the chosen white had cut it.
    QVERIFY(automatic->mask().contains(QPoint(30, 30)));

    // Another colour: that colour's pixels go, white stays.
    pickColour(Qt::blue);
    QCOMPARE(f->transparencycolor_label->text(), QStringLiteral("#0000ff"));
    // Remembers the windows already open. The one missing from this list after the double click is
    // the new one.
    const QList<EkScreenAnnotation *> before = annotations();
    doubleClick(0);
    EkScreenAnnotation *blue = nullptr;
    for (EkScreenAnnotation *a : annotations()) {
        if (!before.contains(a))
            blue = a;
    }
    QVERIFY(blue);
    QVERIFY(blue->mask().contains(QPoint(5, 5)));
    // Only the blue at (15, 15) is cut now. The white is kept both at the edge and in the hole.
    QVERIFY(!blue->mask().contains(QPoint(15, 15)));
    QVERIFY(blue->mask().contains(QPoint(30, 30)));
}

void TestEkAnnotationDialog::doubleClickFloatsAnnotationsNearTheCentre()
{
    const QString path = writeFramedPicture(root() + QStringLiteral("/framed.png"));
    m_dialog->addAnnotationImage(path);
    m_dialog->show();
    for (int i = 0; i < 3; ++i)
        doubleClick(0);
    const QList<EkScreenAnnotation *> shown = annotations();
    QCOMPARE(shown.size(), 3);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Gives the top-left corner of a centred 60 by 60 window: the centre of QRect(0, 0, 60, 60) is
    // (29, 29), as QRect works with whole pixels.
    const QPoint centred = screen.center() - QRect(0, 0, 60, 60).center();
    for (EkScreenAnnotation *a : shown) {
        QVERIFY(a->isVisible());
        QVERIFY(a->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(a->size(), QSize(60, 60));
        // Windows may be scattered around the centre, up to 200 pixels each way, so only this
        // range is checked and not an exact place.
        QVERIFY2(qAbs(a->x() - centred.x()) <= 200, qPrintable(QString::number(a->x())));
        QVERIFY2(qAbs(a->y() - centred.y()) <= 200, qPrintable(QString::number(a->y())));
    }
    // Each goes by its own double click only.
    QPointer<EkScreenAnnotation> first = shown.first();
    QTest::mouseDClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    // A window that deletes itself through deleteLater() goes only when this event is delivered.
    // Sending it here avoids waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(annotations().size(), 2);
}

void TestEkAnnotationDialog::unreadablePictureShowsNothing()
{
    // The path is listed although no such file exists. The failure shows only at the double click,
    // which must open no window.
    m_dialog->addAnnotationImage(root() + QStringLiteral("/missing.png"));
    m_dialog->show();
    doubleClick(0);
    QVERIFY(annotations().isEmpty());
}

void TestEkAnnotationDialog::closingOnlyHides()
{
    m_dialog->addAnnotationImage(writeFramedPicture(root() + QStringLiteral("/framed.png")));
    m_dialog->show();
    doubleClick(0);
    QTest::mouseClick(m_dialog->form()->close_pushButton, Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    m_dialog->show();
    // The close event is refused, so close() returns false, and yet the window is hidden. The
    // dialog object and its list stay usable for the next show.
    QVERIFY(!m_dialog->close());
    QVERIFY(!m_dialog->isVisible());
    // Delivers pending deletions, so that an annotation scheduled to go along with the dialog
    // would be gone before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Open annotations outlive the dialog's window.
    QCOMPARE(annotations().size(), 1);
    QVERIFY(annotations().first()->isVisible());
    QCOMPARE(m_dialog->form()->listWidget->count(), 1);
}

void TestEkAnnotationDialog::textsFit_data()
{
    TestUtil::addLanguageRows(QStringLiteral(":/langs"));
}

void TestEkAnnotationDialog::textsFit()
{
    QFETCH(QString, language);
    // Holds the language for the rest of this function, so it must stay a named object. The posted
    // change is then sent, so the form has its new texts before it is shown and measured.
    const TestUtil::ScopedLanguage scoped(QStringLiteral(":/langs"), language);
    QVERIFY(scoped.loaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // Returns the texts that do not fit their widgets. They are joined into the failure message,
    // so one run names them all.
    const QStringList cut = TestUtil::cutTextsOnEveryTab(m_dialog.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

DORVU_TEST_WIDGETS_MAIN(TestEkAnnotationDialog)
#include "tst_ekannotationdialog.moc"
