#pragma once

#include <QCoreApplication>
#include <QList>
#include <QVector>

class EkTBb;
class EkTBit;
class EkTBm;
class QCommandLinkButton;
class QVBoxLayout;
class QWidget;

// What the tool box asks of the window: the work of its utility items.
class EkToolBoxHost
{
public:
    enum Utility { CaptureMedia, DownloadWebImages, DownloadWebVideo, PlayMedia, VerifyHash, ConvertMedia };

    virtual ~EkToolBoxHost();
    virtual void utilityTouched(Utility utility) = 0;
};

// The side tool box of the main window's two docks: the tasks dock's column with the "Tasks" box
// (the task filters) and the "Resources" box (the lower area's pages), and the utilities dock's
// column with the "Utility Tools" box and its six items. It remembers which filter and which page
// button was pressed last. Each box, item and column is named after its member, so that tools
// and tests find it. Window thread only.
class EkToolBox
{
    // The texts belong to the window: its translations carry them.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // The boxes and items are children of window; the columns go into the docks' layouts. The
    // first filter and the first page button start pressed.
    EkToolBox(QWidget *window, QVBoxLayout *tasksDockLayout, QVBoxLayout *utilitiesDockLayout,
              const QVector<QCommandLinkButton *> &taskFilterButtons, const QVector<QCommandLinkButton *> &resourceButtons,
              EkToolBoxHost *host);

    void retranslate();
    // Closes the tasks column with a stretch, once everything above it is in.
    void addFinalStretch();
    // The two columns, which the docks size with them.
    QList<QWidget *> columns() const;

    // A filter or page button was pressed (any other button changes nothing).
    void recordPressed(QCommandLinkButton *button);
    int currentTaskFilterIndex() const { return m_currentTaskFilterIndex; }
    int currentResourceIndex() const { return m_currentResourceIndex; }
    // The page button pressed last; null when none is.
    QCommandLinkButton *currentResourceButton() const;
    const QVector<QCommandLinkButton *> &resourceButtons() const { return m_resourceButtons; }
    const QVector<QCommandLinkButton *> &taskFilterButtons() const { return m_taskFilterButtons; }

    // Tests start a case from a given page button.
    void setCurrentResourceIndex(int index) { m_currentResourceIndex = index; }

private:
    EkTBm *toolBoxMain = nullptr;
    EkTBb *tasksBox = nullptr;
    EkTBb *resourcesBox = nullptr;
    EkTBb *toolsBox = nullptr;
    EkTBit *convertMediaItem = nullptr;
    EkTBit *captureMediaItem = nullptr;
    EkTBit *downloadWebImagesItem = nullptr;
    EkTBit *downloadWebVideoItem = nullptr;
    EkTBit *playMediaItem = nullptr;
    EkTBit *verifyHashItem = nullptr;
    QVBoxLayout *tasksBoxLayout = nullptr;
    QVBoxLayout *resourcesBoxLayout = nullptr;
    QVBoxLayout *toolsBoxLayout = nullptr;
    EkTBm *toolBoxTools = nullptr;

    QVector<QCommandLinkButton *> m_taskFilterButtons;
    QVector<QCommandLinkButton *> m_resourceButtons;
    int m_currentTaskFilterIndex = 0;
    int m_currentResourceIndex = 0;
};
