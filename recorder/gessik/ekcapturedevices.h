#pragma once

#include <QString>
#include <QStringList>

namespace Gessik {

// The capture devices as the new-recording dialog sees them: the sound inputs and their lines, the
// cameras, the camera file type, and the volume the next recording takes from a line. The program
// asks the capture library; tests put in devices of their own.
class EkCaptureDevices
{
public:
    virtual ~EkCaptureDevices() = default;

    virtual QStringList audioInputDeviceNames() = 0;
    virtual QStringList audioInputLineNames(const QString &device) = 0;
    virtual QStringList videoInputDeviceNames() = 0;
    // 0: the camera records WMV; any other value (AVI, or -1 for no camera): AVI.
    virtual int camDvRecordingType() = 0;
    virtual void setAudioRecordingVolume(const QString &device, const QString &line, int volume) = 0;

    // The bound capture library.
    static EkCaptureDevices *captureLibrary();
};

} // namespace Gessik
