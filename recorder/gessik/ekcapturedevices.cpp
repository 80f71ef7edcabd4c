/*
 * Supplies the devices object the program uses, which forwards each query and the volume setting
 * straight to EkCaptureLibrary and keeps nothing between calls.
 */
#include "recorder/gessik/ekcapturedevices.h"

#include "recorder/ekcapturelibrary.h"

namespace Gessik {

namespace {

class LibraryDevices final : public EkCaptureDevices
{
public:
    QStringList audioInputDeviceNames() override { return EkCaptureLibrary::audioInputDeviceNames(); }
    QStringList audioInputLineNames(const QString &device) override
    {
        return EkCaptureLibrary::audioInputLineNames(device);
    }
    QStringList videoInputDeviceNames() override { return EkCaptureLibrary::videoInputDeviceNames(); }
    int camDvRecordingType() override { return EkCaptureLibrary::getCamDVRecordingType(); }
    void setAudioRecordingVolume(const QString &device, const QString &line, int volume) override
    {
        EkCaptureLibrary::setAudioRecordingVolume(device, line, volume);
    }
};

} // namespace

EkCaptureDevices *EkCaptureDevices::captureLibrary()
{
    // Built on the first call and shared by all callers; it lives until the program ends, so no
    // caller may delete it.
    static LibraryDevices devices;
    return &devices;
}

} // namespace Gessik
