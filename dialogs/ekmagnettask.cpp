#include "dialogs/ekmagnettask.h"

#include "dialogs/ekopenlinkgui.h"
#include "core/engine/tasks/ektaskrecords.h"

namespace EkMagnetTask {

std::optional<Added> add(EkOpenLinkGui &openLinkDialog, EkTaskRecords &records, const QString &text, int mode)
{
    // The raw text is read first; its escapes are decoded only when it does not read as a link,
    // so that an escaped "&" inside the name or a tracker's query survives.
    const EkOpenLinkResult checked = openLinkDialog.openLink(mode, EkOpenLinkGui::magnetInput(text));
    if (checked.failed)
        return std::nullopt;
    // The record describes the link that is stored, also when the user edited it in the dialog.
    const QString taskId = records.addMagnetTask(checked.linkText, checked.savePath);
    if (taskId.isEmpty())
        return std::nullopt;
    return Added{taskId, checked.savePath};
}

} // namespace EkMagnetTask
