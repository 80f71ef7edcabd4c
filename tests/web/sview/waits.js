function RegistVideoService() { version = "1"; minVersion = "1.0"; ID = "waits"; caption = "Waits"; }
function getVideoInformation(url)
{
    var http = new Http();
    http.setTimeOutOption(false);
    var page = http.downloadWebpage(url);
    return { URL: "after " + page };
}
