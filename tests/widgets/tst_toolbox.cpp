/*
 * Tests the collapsible tool box widgets by building them, sending them events and reading back
 * layout, pixels, signals and animation steps. A slot ending in _data fills the table for the slot
 * it is named after, which runs once per row and reads the row with QFETCH. Timed behaviour is
 * observed through event filters that record a value at each resize or paint, while QTRY_ macros
 * and qWait keep the event loop turning so that the animations can advance. Each test builds its
 * own widgets; the override cursor and the focus belong to the whole application.
 */
#include "tests/support/dorvutest.h"
#include "widgets/ektbb.h"
#include "widgets/ektbg.h"
#include "widgets/ektbit.h"
#include "widgets/ektbm.h"
#include "widgets/ektbt.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Sends the event straight to the widget, so the result doesn't depend on where the real pointer
// is. sendEvent is synchronous: the widget has handled the change when this returns.
void hover(QWidget *widget, bool on)
{
    if (on) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

// Both counts stay 0 when the colour doesn't occur, so a caller should check pixels before it
// draws a conclusion from a short longestRun.
struct Rendering
{
    int pixels = 0;      // opaque pixels of exactly the colour
    int longestRun = 0;  // longest horizontal run of them: an underline shows as a long one
};

// Draws the widget at its current size onto a transparent image and counts exact matches.
// DrawChildren without DrawWindowBackground keeps the window background out, so what is counted
// was painted by the widget or its children. Callers must give the widget its final size first.
Rendering render(QWidget *widget, const QColor &colour)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    Rendering result;
    for (int y = 0; y < image.height(); ++y) {
        // Starts again on each row, so a run can't continue from the end of one row into the next.
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // rgb() ignores the alpha value, so opacity needs its own test. Antialiased edge
            // pixels fail it and don't count.
            if (c.alpha() == 255 && c.rgb() == colour.rgb()) {
                ++result.pixels;
                // The run is incremented before the comparison, so the current pixel is included:
                // three matches in a row give 3.
                result.longestRun = qMax(result.longestRun, ++run);
            } else {
                run = 0;
            }
        }
    }
    return result;
}

// Records the heights the animation area passes through.
class HeightRecorder : public QObject
{
public:
    QList<int> heights;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A widget already has its new size when the resize event reaches it, so height() is the
        // height just taken. A change of width alone is recorded too.
        if (event->type() == QEvent::Resize)
            heights << static_cast<QWidget *>(watched)->height();
        // Returning false lets the event go on to the widget; the recorder only listens.
        return false;
    }
};

// Records the title bar's fade level at every paint.
class FadeRecorder : public QObject
{
public:
    QList<double> levels;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the widget's own paint handler, so the level is the one about to
        // be drawn. The cast is unchecked: install this on an EkTBt only.
        if (event->type() == QEvent::Paint)
            levels << static_cast<EkTBt *>(watched)->fadeLevel();
        return false;
    }
};

// True if value lies a whole number of steps from origin, in either direction. With origin 0.1 and
// step 0.04, 0.18 gives k = 2 and passes, while 0.2 gives k = 2.5 and fails. The tolerance absorbs
// the rounding error of repeated additions.
bool onLattice(double value, double origin, double step)
{
    const double k = (value - origin) / step;
    return std::fabs(k - std::round(k)) < 1e-6;
}

// A box with a body exactly 120 pixels high, shown on its own.
struct ShownBox
{
    EkTBb box;
    explicit ShownBox(bool collapsible = true) : box(QStringLiteral("Tasks"), collapsible)
    {
        box.body()->setFixedHeight(120);
        // 148 is the title's 28 pixels plus the body's 120, so the box opens at the height its
        // contents need.
        box.resize(200, 148);
        box.show();
    }
};
}

// QTest runs the private slots in the order of their declaration and finds a data slot by its
// name, so renaming a test means renaming its _data slot too.
class TestToolBox : public QObject
{
    Q_OBJECT

private slots:
    void boxesHoldTheirItems();
    void entryPaintsWithItsHoldersStyle_data();
    void entryPaintsWithItsHoldersStyle();
    void entryLeadsWithItsIcon_data();
    void entryLeadsWithItsIcon();
    void entryActivation_data();
    void entryActivation();
    void entryFollowsItsAction_data();
    void entryFollowsItsAction();
    void arrowsWalkTheFocus();
    void foldAndUnfold();
    void clickTargets_data();
    void clickTargets();
    void titleFade();
    void disabledTitleDoesNotFade();
};

void TestToolBox::boxesHoldTheirItems()
{
    EkTBm container;
    auto *tasks = new EkTBb(QString(), true);
    auto *tools = new EkTBb(QStringLiteral("Utility Tools"), true);
    // The null widget must be skipped without leaving a gap: two boxes and the stretch make the
    // count of 3.
    container.addWidget(tasks);
    container.addWidget(nullptr);
    container.addWidget(tools);
    container.addStretch(1);
    QCOMPARE(container.layout()->count(), 3);
    QCOMPARE(container.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);

    // Title, body, then the animation area that stands in for the body while folding.
    QCOMPARE(tools->layout()->itemAt(0)->widget(), tools->titleBar());
    QCOMPARE(tools->layout()->itemAt(1)->widget(), tools->body());
    QCOMPARE(tools->layout()->itemAt(2)->widget(), tools->animationArea());
    // isHidden() reports the widget's own hidden flag, not whether it is on screen, so it can be
    // tested although the container isn't shown.
    QVERIFY(tools->animationArea()->isHidden());
    QVERIFY(!tools->body()->isHidden());
    QCOMPARE(tools->titleBar()->height(), 28);
    QCOMPARE(tools->bodyLayout(), tools->body()->layout());

    auto *capture = new EkTBit(QIcon(QStringLiteral(":/icons/tool_bullet.png")), QStringLiteral("Capture"), tools);
    auto *placed = new EkTBit(QIcon(), QStringLiteral("Placed by the owner"), tools);
    // Counted beforehand because the body's layout may already hold something; the new row is then
    // expected at exactly this index.
    const int rows = tools->bodyLayout()->count();
    tools->addItem(nullptr, true);
    tools->addItem(capture, true);
    tools->addItem(placed, false);
    // Three calls add one row: the null entry is ignored, and the entry passed with false is left
    // out of the layout for its owner to place.
    QCOMPARE(tools->bodyLayout()->count(), rows + 1);
    auto *row = qobject_cast<QHBoxLayout *>(tools->bodyLayout()->itemAt(rows)->layout());
    QVERIFY(row);
    QCOMPARE(row->count(), 2);
    QCOMPARE(row->itemAt(0)->widget(), capture);
    // The spacer after the entry takes up the rest of the row.
    QVERIFY(row->itemAt(1)->spacerItem());
    // The entry was created as a child of the box; adding it moves it to the body.
    QCOMPARE(capture->parentWidget(), tools->body());
    // Both take the body's look, whoever places them.
    QCOMPARE(capture->look().color, QColor(0, 115, 106));
    QCOMPARE(placed->look().color, QColor(0, 115, 106));
    QCOMPARE(capture->minimumSizeHint().height(), 16 + 4 + 2);
}

// Being disabled wins over being hovered: that row expects the grey colour and no underline.
// Hovering changes the colour in both holders but underlines only in the body, and bold belongs to
// the title.
void TestToolBox::entryPaintsWithItsHoldersStyle_data()
{
    QTest::addColumn<bool>("inTitle");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<bool>("bold");

    QTest::newRow("body entry") << false << false << false << QColor(0, 115, 106) << false << false;
    QTest::newRow("body entry hovered") << false << true << false << QColor(4, 79, 73) << true << false;
    QTest::newRow("disabled body entry hovered") << false << true << true << QColor(176, 176, 176) << false << false;
    QTest::newRow("title entry") << true << false << false << QColor(225, 225, 225) << false << true;
    QTest::newRow("title entry hovered") << true << true << false << QColor(Qt::white) << false << true;
}

void TestToolBox::entryPaintsWithItsHoldersStyle()
{
    QFETCH(bool, inTitle);
    QFETCH(bool, hovered);
    QFETCH(bool, disabled);
    QFETCH(QColor, colour);
    QFETCH(bool, underlined);
    QFETCH(bool, bold);

    const QString text = QStringLiteral("Download Web Images");
    EkTBt title(QIcon(), text, true);
    EkTBg body(nullptr, 1);
    // The title creates its own entry, whereas a body entry is made by the caller and gets its
    // style through addItem.
    EkTBit *entry = title.item();
    if (!inTitle) {
        entry = new EkTBit(QIcon(), text, &body);
        body.addItem(entry, true);
    }
    // Disabled through the action rather than the widget, which also checks that the entry follows
    // its action.
    if (disabled)
        entry->action()->setEnabled(false);
    QCOMPARE(entry->isEnabled(), !disabled);
    if (hovered)
        hover(entry, true);
    // Shrinks the entry to its text. The underline test below compares a run with half the width,
    // and spare room would make even a real underline look short.
    entry->resize(entry->minimumSizeHint());

    const Rendering rendering = render(entry, colour);
    // Shows that the expected colour was really drawn; without this, a row expecting no underline
    // would pass on an empty picture.
    QVERIFY2(rendering.pixels > 5, qPrintable(QString::number(rendering.pixels)));
    // Glyph strokes are short; only an underline runs across most of the text.
    QCOMPARE(rendering.longestRun > entry->width() / 2, underlined);
    QCOMPARE(entry->look().font.bold(), bold);

    if (hovered) {
        // With no override cursor set, the arrow stands in, so the comparison fails cleanly
        // instead of dereferencing null. The disabled row comes through here too and expects the
        // hand as well.
        QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                 Qt::PointingHandCursor);
        // The override cursor is application-wide: if leaving didn't remove it, it would carry
        // over into the following rows.
        hover(entry, false);
        QVERIFY(!QApplication::overrideCursor());
    }
}

void TestToolBox::entryLeadsWithItsIcon_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The icon stands where the line starts and the text follows it: in Arabic the icon is at the
// right and the text ends just left of it, as a right-to-left reader expects.
void TestToolBox::entryLeadsWithItsIcon()
{
    QFETCH(Qt::LayoutDirection, direction);
    // Pure red lets the scan below tell the icon's pixels from the text by colour alone.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    EkTBg body(nullptr, 1);
    auto *entry = new EkTBit(QIcon(red), QStringLiteral("Download Web Images"), &body);
    body.addItem(entry, true);
    entry->setLayoutDirection(direction);
    body.resize(300, 200);
    // The body lays its entries out when first drawn: the second picture has the entry's own width.
    QImage image(entry->size(), QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 2; ++pass) {
        image = QImage(entry->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        entry->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // The bounds start inverted, so the first matching pixel sets both ends. If nothing matches,
    // the right end stays at -1, which the check on textRight relies on.
    int iconLeft = image.width(), iconRight = -1, textLeft = image.width(), textRight = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && c.rgb() == QColor(Qt::red).rgb()) {
                iconLeft = qMin(iconLeft, x);
                iconRight = qMax(iconRight, x);
            } else if (c.alpha() > 0) {
                textLeft = qMin(textLeft, x);
                textRight = qMax(textRight, x);
            }
        }
    }
    // Whatever else is drawn is the text, antialiased.
    QCOMPARE(iconRight - iconLeft + 1, 16);
    QVERIFY(textRight >= 0);
    if (direction == Qt::LeftToRight) {
        // The icon covers columns 2 to 17 here, so the text has to begin in columns 18 to 24.
        QCOMPARE(iconLeft, 2);
        QVERIFY2(textLeft > iconRight && textLeft < iconRight + 8, qPrintable(QString::number(textLeft)));
    } else {
        // The mirror image of the left margin of 2: in an image 100 wide the icon ends at column
        // 97, leaving 98 and 99 free. It then starts at 82, and the text must end in columns 75 to
        // 81.
        QCOMPARE(iconRight, image.width() - 3);
        QVERIFY2(textRight < iconLeft && textRight > iconLeft - 8, qPrintable(QString::number(textRight)));
    }
}

// Return activates but Enter on the keypad doesn't, and a left press counts only if the release is
// inside the entry too.
void TestToolBox::entryActivation_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("activations");

    QTest::newRow("Space") << "key Space" << 1;
    QTest::newRow("Return") << "key Return" << 1;
    QTest::newRow("Enter on the keypad") << "key Enter" << 0;
    QTest::newRow("a letter") << "key A" << 0;
    QTest::newRow("left click") << "click inside" << 1;
    QTest::newRow("left release outside") << "release outside" << 0;
    QTest::newRow("right click") << "right click" << 0;
}

void TestToolBox::entryActivation()
{
    QFETCH(QString, input);
    QFETCH(int, activations);

    EkTBg body;
    auto *entry = new EkTBit(QIcon(), QStringLiteral("Capture Audio/Video"), &body);
    body.addItem(entry, true);
    entry->resize(entry->minimumSizeHint());
    // Two spies, because one activation must emit the entry's own signal and trigger its action,
    // once each.
    QSignalSpy touched(entry, &EkTBit::touchMade);
    QSignalSpy triggered(entry->action(), &QAction::triggered);

    // Builds the events by hand so that the release can lie outside the entry and still be
    // delivered to it, as happens when a widget holds the mouse after a press. The buttons
    // argument is the state after the event: the button itself on a press, none on a release.
    const auto mouse = [entry](QEvent::Type type, Qt::MouseButton button, const QPoint &pos) {
        QMouseEvent event(type, pos, entry->mapToGlobal(pos), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &event);
    };
    const QPoint inside(3, 3);
    if (input == "key Space")
        QTest::keyClick(entry, Qt::Key_Space);
    else if (input == "key Return")
        QTest::keyClick(entry, Qt::Key_Return);
    else if (input == "key Enter")
        QTest::keyClick(entry, Qt::Key_Enter, Qt::KeypadModifier);
    else if (input == "key A")
        QTest::keyClick(entry, Qt::Key_A);
    else if (input == "click inside" || input == "release outside" || input == "right click") {
        const Qt::MouseButton button = input == "right click" ? Qt::RightButton : Qt::LeftButton;
        mouse(QEvent::MouseButtonPress, button, inside);
        mouse(QEvent::MouseButtonRelease, button,
              input == "release outside" ? QPoint(entry->width() + 5, 3) : inside);
    }

    QCOMPARE(touched.count(), activations);
    QCOMPARE(triggered.count(), activations);
}

// QAction::toolTip() falls back to the action's text when no tool tip is set, so an entry that
// copied it blindly would show its own label again. The first two rows expect that repetition to
// be suppressed.
void TestToolBox::entryFollowsItsAction_data()
{
    QTest::addColumn<QString>("toolTip"); // null: none set
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownToolTip");

    QTest::newRow("no tool tip") << QString() << "Tasks" << "";
    QTest::newRow("tool tip equal to the text") << "Tasks" << "Tasks" << "";
    QTest::newRow("own tool tip") << "Show every task" << "Tasks" << "Show every task";
}

void TestToolBox::entryFollowsItsAction()
{
    QFETCH(QString, toolTip);
    QFETCH(QString, text);
    QFETCH(QString, shownToolTip);

    QWidget holder;
    // Created with an empty text and named later, as the window's language switch does.
    auto *entry = new EkTBit(QIcon(), QString(), &holder);
    const int emptyWidth = entry->minimumSizeHint().width();
    // Set before the text, so in the second row the tool tip becomes equal to the text only
    // through the later setText.
    if (!toolTip.isNull())
        entry->action()->setToolTip(toolTip);
    entry->action()->setText(text);
    QCOMPARE(entry->toolTip(), shownToolTip);
    QVERIFY(entry->minimumSizeHint().width() > emptyWidth);
    // The minimum size has to be renewed along with the text, or a layout could squeeze the entry
    // to its old width.
    QCOMPARE(entry->sizeHint(), entry->minimumSize());

    entry->action()->setEnabled(false);
    QVERIFY(!entry->isEnabled());
    entry->action()->setVisible(false);
    QVERIFY(entry->isHidden());
    entry->action()->setVisible(true);
    QVERIFY(!entry->isHidden());

    // A bold title needs more room than the same text in a body.
    EkTBt title(QIcon(), text, true);
    EkTBg body;
    auto *plain = new EkTBit(QIcon(), text, &body);
    body.addItem(plain, true);
    // The measurement must use the font of the holder's look, or the bold text would be cut off.
    QVERIFY(title.item()->minimumSizeHint().width() > plain->minimumSizeHint().width());
}

void TestToolBox::arrowsWalkTheFocus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new EkTBb(QStringLiteral("Tasks"), true);
    layout->addWidget(box);
    QList<EkTBit *> entries;
    for (const char *name : {"All", "Downloading", "Completed"}) {
        entries << new EkTBit(QIcon(), QString::fromLatin1(name), box);
        box->addItem(entries.last(), true);
    }
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window; without one focusWidget() may be null and the key
    // presses would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    entries[1]->setFocus();
    // Looks up the focus widget at each press, so every key goes to wherever the previous one
    // moved the focus.
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), entries[2]);
    press(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), entries[1]);
    press(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), entries[0]);
    // Past the body's first entry into the title bar and back.
    press(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), box->titleBar()->item());
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), entries[0]);
}

void TestToolBox::foldAndUnfold()
{
    ShownBox shown;
    EkTBb &box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Waits for the layout to settle at 28 + 120 before recording starts.
    QTRY_COMPARE(box.height(), 148);
    HeightRecorder recorder;
    box.animationArea()->installEventFilter(&recorder);

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(box.titleBar()->item(), Qt::LeftButton);
    QVERIFY(box.isAnimating());
    // A second click while folding is ignored.
    QTRY_VERIFY(box.animationArea()->height() < 120);
    QVERIFY(box.isAnimating());
    QTest::mouseClick(box.titleBar()->item(), Qt::LeftButton);
    QTRY_VERIFY(!box.isAnimating());
    // The fold takes 20 steps, 19 from 114 down to 6 and a last one to 0. The lower time bound
    // catches one that jumps to its end.
    QVERIFY(clock.elapsed() >= 180);

    QList<int> shrinking;
    for (int h = 114; h >= 6; h -= 6)
        shrinking << h;
    // From the full body height down to nothing, in steps of 6 pixels.
    const QList<int> &heights = recorder.heights;
    // Resizes from before the fold may have been recorded as well, so the comparison starts after
    // the first 120. Had the second click restarted or reversed the fold, the exact sequence
    // wouldn't match.
    const qsizetype start = heights.indexOf(120);
    QVERIFY(start >= 0);
    QCOMPARE(heights.mid(start + 1), shrinking + QList<int>{0});
    QCOMPARE(box.height(), box.titleBar()->height());
    // Minimum and maximum are both pinned to the title's height, so a surrounding layout can't
    // stretch a folded box.
    QCOMPARE(box.minimumHeight(), 28);
    QCOMPARE(box.maximumHeight(), 28);
    QVERIFY(box.body()->isHidden());
    QVERIFY(box.animationArea()->isHidden());
    // Gives late layout or timer events a chance to run; the folded height must survive them.
    QTest::qWait(100);
    QCOMPARE(box.height(), 28);

    recorder.heights.clear();
    clock.restart();
    QTest::mouseClick(box.titleBar()->item(), Qt::LeftButton);
    QTRY_VERIFY(!box.isAnimating());
    QVERIFY(clock.elapsed() >= 180);
    // Unfolding is expected to pass 6 up to 114 and nothing else: the area is hidden and the body
    // takes over without a recorded 120.
    std::reverse(shrinking.begin(), shrinking.end());
    QCOMPARE(recorder.heights, shrinking);
    QVERIFY(!box.body()->isHidden());
    QVERIFY(box.animationArea()->isHidden());
    QCOMPARE(box.height(), 148);
    // The limits pinned by the fold have to be opened again, or the box would stay at 28.
    QCOMPARE(box.maximumHeight(), 9999);
    QCOMPARE(box.minimumHeight(), 0);
}

// A title that isn't collapsible ignores clicks on its entry, yet a click on the bar beside it
// still folds the box.
void TestToolBox::clickTargets_data()
{
    QTest::addColumn<bool>("collapsible");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("folds");

    QTest::newRow("title entry") << true << "entry" << true;
    QTest::newRow("arrow area") << true << "arrow" << true;
    QTest::newRow("bar beside the entry") << true << "bar" << true;
    QTest::newRow("fixed title: entry") << false << "entry" << false;
    QTest::newRow("fixed title: bar beside the entry") << false << "bar" << true;
}

void TestToolBox::clickTargets()
{
    QFETCH(bool, collapsible);
    QFETCH(QString, target);
    QFETCH(bool, folds);

    ShownBox shown(collapsible);
    EkTBb &box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    EkTBt *title = box.titleBar();
    // The arrow area exists only on a collapsible title, which is why the table has no arrow row
    // for a fixed one.
    QCOMPARE(title->arrowArea() != nullptr, collapsible);
    QCOMPARE(title->cursor().shape(), collapsible ? Qt::PointingHandCursor : Qt::ArrowCursor);

    if (target == "entry")
        QTest::mouseClick(title->item(), Qt::LeftButton);
    else if (target == "arrow")
        QTest::mouseClick(title->arrowArea(), Qt::LeftButton);
    else
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));

    // Read without waiting: the click itself must start the animation. The box starts unfolded, so
    // a hidden body afterwards means that it folded.
    QCOMPARE(box.isAnimating(), folds);
    QTRY_VERIFY(!box.isAnimating());
    QCOMPARE(box.body()->isHidden(), folds);
}

void TestToolBox::titleFade()
{
    ShownBox shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.box));
    EkTBt *title = shown.box.titleBar();
    FadeRecorder recorder;
    title->installEventFilter(&recorder);
    QCOMPARE(title->fadeLevel(), 0.1);

    hover(title, true);
    QVERIFY(title->isHovered());
    QCOMPARE(title->fadeLevel(), 0.1); // the first step comes a moment later
    QTRY_COMPARE(title->fadeLevel(), 0.99);
    // Without this, the loop below would pass on an empty list.
    QVERIFY(!recorder.levels.isEmpty());
    // Rising levels are 0.1 + 0.04k. The last one under the bound is 0.98 at k = 22, and 0.99 lies
    // off this lattice, so it is allowed separately.
    for (double level : recorder.levels)
        QVERIFY2(onLattice(level, 0.1, 0.04) || level == 0.99, qPrintable(QString::number(level)));
    // Rising all the way; a paint after the chain ended sees the clamped 0.99.
    QList<double> rising = recorder.levels;
    // The lattice check also lets through 1.02 (k = 23). A clamped 0.99 painted after it would
    // break the ascending order, so trailing 0.99s are dropped first.
    while (!rising.isEmpty() && rising.last() == 0.99)
        rising.removeLast();
    QVERIFY(std::is_sorted(rising.begin(), rising.end()));
    // The level must stay put once the bound is reached; a chain still running would move it
    // during this wait.
    QTest::qWait(60);
    QCOMPARE(title->fadeLevel(), 0.99);

    recorder.levels.clear();
    hover(title, false);
    QTRY_COMPARE(title->fadeLevel(), 0.1);
    // Falling levels are 0.99 - 0.05k, reaching 0.14 at k = 17. The next step would pass the
    // resting level, so 0.1 is allowed separately.
    for (double level : recorder.levels)
        QVERIFY2(onLattice(level, 0.99, 0.05) || std::fabs(level - 0.1) < 1e-6, qPrintable(QString::number(level)));
    // Reading the list backwards in ascending order means that the level didn't rise at any point
    // on the way down.
    QVERIFY(std::is_sorted(recorder.levels.rbegin(), recorder.levels.rend()));

    // Quick alternation runs several chains; each stops at its bound.
    hover(title, true);
    hover(title, false);
    hover(title, true);
    QTRY_COMPARE(title->fadeLevel(), 0.99);
    QTest::qWait(60);
    QCOMPARE(title->fadeLevel(), 0.99);
    hover(title, false);
    QTRY_COMPARE(title->fadeLevel(), 0.1);
}

void TestToolBox::disabledTitleDoesNotFade()
{
    ShownBox shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.box));
    EkTBt *title = shown.box.titleBar();

    hover(title, true);
    // Lets the fade get well under way, so that disabling interrupts a rise in progress.
    QTRY_VERIFY(title->fadeLevel() > 0.3);
    title->setEnabled(false);
    QTRY_COMPARE(title->fadeLevel(), 0.1);
    QTest::qWait(60);
    QCOMPARE(title->fadeLevel(), 0.1);

    // Leaving and entering again while disabled must not start a new rise.
    hover(title, false);
    hover(title, true);
    QTest::qWait(100);
    QCOMPARE(title->fadeLevel(), 0.1);
}

// Q_OBJECT is used in a .cpp here, so the moc output has to be included after the class
// definition.
DORVU_TEST_WIDGETS_MAIN(TestToolBox)
#include "tst_toolbox.moc"
