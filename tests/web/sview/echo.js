function RegistVideoService() { version = "1"; minVersion = "1.0"; ID = "echo"; caption = "Echo"; }
function getVideoInformation(url) { return { URL: url, title: "echo" }; }
