function RegistVideoService() { version = "1"; minVersion = "1.0"; ID = "loops"; caption = "Loops"; }
function getVideoInformation(url) { while (true) {} }
