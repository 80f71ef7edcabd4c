#pragma once

#include <optional>

#include <QString>

class EkOpenLinkGui;
class EkTaskRecords;

// A BitTorrent task from a magnet link or a bare info hash: the open-link dialog checks the text
// and settles the save folder, then the task's record is written under a new id. The new-task
// dialog's addMagnetTask and addMagnetTaskSilently are this with their own members.
namespace EkMagnetTask {

struct Added
{
    QString taskId;
    QString saveFolder;
};

// mode: EkOpenLinkGui::MagnetMode asks the user, SilentMagnetMode checks without a window.
// Nothing when the text was refused, the dialog cancelled or the record not written: then no
// key is written and no id issued.
std::optional<Added> add(EkOpenLinkGui &openLinkDialog, EkTaskRecords &records, const QString &text, int mode);

} // namespace EkMagnetTask
