#include "tasks/ekconverterprocess.h"

EkConverterProcess::EkConverterProcess(QObject *parent) : QProcess(parent)
{
}

EkConverterProcess::~EkConverterProcess()
{
    // Never leave an encoder behind, nor wait long for one that was told to go.
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished(3000);
    }
}
