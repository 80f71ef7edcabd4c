/*
 * Builds the side panel's two columns of boxes, fills them with the window's buttons and with
 * utility items of its own, and remembers which button was pressed last. The constructor does the
 * whole build in one pass and turns each item's touch into an enum value for the host. Texts stay
 * empty until retranslate() sets them, so the same method serves the first display and a later
 * language change. The memory is one index per button list: recordPressed() writes it, and
 * currentResourceButton() turns one back into a pointer.
 */
#include "mainwindow/ektoolbox.h"

#include "widgets/ektbb.h"
#include "widgets/ektbit.h"
#include "widgets/ektbm.h"
#include "widgets/ektbt.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QIcon>
#include <QVBoxLayout>

EkToolBoxHost::~EkToolBoxHost() = default;

namespace {

// addLayout() gives the layout to the box's body layout, which then owns it. The larger bottom
// margin (20 against 4) leaves a gap under the last entry.
void fillBox(EkTBb *box, QVBoxLayout *layout)
{
    layout->setSpacing(4);
    layout->setContentsMargins(4, 4, 4, 20);
    box->bodyLayout()->addLayout(layout);
}

// The columns are created without a parent; adding one to the dock's layout is what gives it a
// parent and an owner.
void setUpColumn(EkTBm *column, int maximumWidth, QVBoxLayout *dockLayout)
{
    column->layout()->setSpacing(10);
    column->layout()->setContentsMargins(4, 4, 4, 4);
    column->setMaximumWidth(maximumWidth);
    dockLayout->addWidget(column);
}

// Returns the pointer it was given, with its concrete type, so that an object can be created,
// named and stored in one expression.
template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

// Both button lists must hold at least one button, because first() is called on each. The host is
// kept as a plain pointer in the items' connections, so it has to outlive the items.
EkToolBox::EkToolBox(QWidget *window, QVBoxLayout *tasksDockLayout, QVBoxLayout *utilitiesDockLayout,
                     const QVector<QCommandLinkButton *> &taskFilterButtons,
                     const QVector<QCommandLinkButton *> &resourceButtons, EkToolBoxHost *host)
    : m_taskFilterButtons(taskFilterButtons)
    , m_resourceButtons(resourceButtons)
{
    toolBoxMain = named(new EkTBm, "toolBoxMain");
    tasksBox = named(new EkTBb(QString(), true, window), "tasksBox");
    resourcesBox = named(new EkTBb(QString(), true, window), "resourcesBox");
    toolsBox = named(new EkTBb(QString(), true, window), "toolsBox");
    const QIcon bullet(QStringLiteral(":/icons/tool_bullet.png"));
    convertMediaItem = named(new EkTBit(bullet, QString(), window), "convertMediaItem");
    captureMediaItem = named(new EkTBit(bullet, QString(), window), "captureMediaItem");
    downloadWebImagesItem = named(new EkTBit(bullet, QString(), window), "downloadWebImagesItem");
    downloadWebVideoItem = named(new EkTBit(bullet, QString(), window), "downloadWebVideoItem");
    playMediaItem = named(new EkTBit(bullet, QString(), window), "playMediaItem");
    verifyHashItem = named(new EkTBit(bullet, QString(), window), "verifyHashItem");
    tasksBoxLayout = new QVBoxLayout;
    resourcesBoxLayout = new QVBoxLayout;
    toolsBoxLayout = new QVBoxLayout;
    toolBoxTools = named(new EkTBm, "toolBoxTools");

    setUpColumn(toolBoxMain, 1000, tasksDockLayout);
    toolBoxMain->addWidget(tasksBox);
    fillBox(tasksBox, tasksBoxLayout);
    for (QCommandLinkButton *button : std::as_const(m_taskFilterButtons))
        tasksBoxLayout->addWidget(button);
    // Matches m_currentTaskFilterIndex, which starts at 0; the resource list below does the same
    // with its own index.
    m_taskFilterButtons.first()->setChecked(true);

    toolBoxMain->addWidget(resourcesBox);
    fillBox(resourcesBox, resourcesBoxLayout);
    for (QCommandLinkButton *button : std::as_const(m_resourceButtons))
        resourcesBoxLayout->addWidget(button);
    m_resourceButtons.first()->setChecked(true);

    // Has to follow the creation of every box and item, since it goes through each of their
    // pointers without a check.
    retranslate();

    setUpColumn(toolBoxTools, 2000, utilitiesDockLayout);
    toolBoxTools->addWidget(toolsBox);
    fillBox(toolsBox, toolsBoxLayout);

    // The order here is the order in which the items are added to the box; it is independent of
    // the order in which they were created above.
    const std::pair<EkTBit *, EkToolBoxHost::Utility> items[] = {
        {captureMediaItem, EkToolBoxHost::CaptureMedia},   {downloadWebImagesItem, EkToolBoxHost::DownloadWebImages},
        {downloadWebVideoItem, EkToolBoxHost::DownloadWebVideo}, {playMediaItem, EkToolBoxHost::PlayMedia},
        {verifyHashItem, EkToolBoxHost::VerifyHash},       {convertMediaItem, EkToolBoxHost::ConvertMedia},
    };
    for (const auto &[item, utility] : items) {
        toolsBox->addItem(item, true);
        // The item is also the connection's context, so the lambda goes away with it. The capture
        // is written out as a copy because C++17 does not let a lambda capture a structured
        // binding by name.
        QObject::connect(item, &EkTBit::touchMade, item, [host, utility = utility] { host->utilityTouched(utility); });
    }
    toolBoxTools->addStretch();
}

void EkToolBox::retranslate()
{
    tasksBox->titleBar()->item()->action()->setText(tr("Tasks"));
    resourcesBox->titleBar()->item()->action()->setText(tr("Resources"));
    toolsBox->titleBar()->item()->action()->setText(tr("Utility Tools"));
    captureMediaItem->action()->setText(tr("Capture Audio/Video"));
    downloadWebImagesItem->action()->setText(tr("Download Web Images"));
    downloadWebVideoItem->action()->setText(tr("Download Video"));
    playMediaItem->action()->setText(tr("Play MP4/FLV Video"));
    verifyHashItem->action()->setText(tr("Verify File Integrity"));
    convertMediaItem->action()->setText(tr("Convert Audio/Video"));
}

void EkToolBox::addFinalStretch()
{
    toolBoxMain->addStretch();
}

QList<QWidget *> EkToolBox::columns() const
{
    return {toolBoxMain, toolBoxTools};
}

// indexOf() gives -1 for a button outside a list, which leaves that list's index as it was.
// Pressing the third resource button sets m_currentResourceIndex to 2 and keeps the filter index.
void EkToolBox::recordPressed(QCommandLinkButton *button)
{
    if (const qsizetype filter = m_taskFilterButtons.indexOf(button); filter >= 0)
        m_currentTaskFilterIndex = int(filter);
    if (const qsizetype page = m_resourceButtons.indexOf(button); page >= 0)
        m_currentResourceIndex = int(page);
}

// value() returns null for an index outside the list, such as -1 from setCurrentResourceIndex(),
// where at() would assert.
QCommandLinkButton *EkToolBox::currentResourceButton() const
{
    return m_resourceButtons.value(m_currentResourceIndex);
}
