function RegistVideoService() { version = "1"; minVersion = "1.0"; ID = "recurses"; caption = "Recurses"; }
function deeper(n) { return deeper(n + 1) + 1; }
function getVideoInformation(url) { return { URL: url + deeper(0) }; }
