#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "widgets/ektbit.h"

#include <QAction>

// Entries of the menus, tool bars and tool box whose work is not built yet. They stay disabled, so
// that no click does nothing; the change that builds an entry's work takes it off this list.

namespace {

QAction *Ui::MainWindow::*const kPendingActions[] = {
    // The detail panes and their tables.
    &Ui::MainWindow::actionConvert_Media_Filestable,
};

} // namespace

void MainWindow::disablePendingEntries()
{
    for (QAction *Ui::MainWindow::*action : kPendingActions)
        (m_ui.get()->*action)->setEnabled(false);
}
