#include "core/base/ekinitdoc.h"
#include "core/base/ekutilities.h"
#include "tools/vesko/ekveskojob.h"

#include <QCoreApplication>

// vesko, started detached by the supervisor with one job or more: "/file-sha1" path id when an
// HTTP/FTP task has completed, "/host-ip" host id when a stored one starts without a known host
// address. Nobody waits for it; the exit code says what happened, for whoever looks.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    EkUtilities::DorvuDocs::EkInitDoc doc;
    EkUtilities::fillInitDoc(&doc);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return EkVeskoJob(doc.organizationName, doc.shortName).run(arguments);
}
