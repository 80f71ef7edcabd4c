function RegistVideoService() { version = "1"; minVersion = "1.0"; ID = "catches"; caption = "Catches"; }
function getVideoInformation(url)
{
    for (;;) {
        try {
            for (;;) {}
        } catch (e) {
        } finally {
            continue;
        }
    }
}
