#pragma once

#include "tasks/ekconversionprogress.h"

#include <QProcess>
#include <QString>

// One running conversion: the encoder process and what its ending needs to know.
class EkConverterProcess : public QProcess
{
public:
    explicit EkConverterProcess(QObject *parent = nullptr);
    ~EkConverterProcess() override;

    QString inputPath;  // the task's file: its row's key
    QString outputPath; // the name the result is meant to get (another one when that is taken)
    QString outputName;
    QString taskId;
    QString format; // the output's suffix and the encoder's format name
    bool deleteInput = false;
    bool showPopup = false;

    // The encoder writes here, beside the output, until it has ended well.
    QString tempPath;
    EkConversionProgress progress;
};
