// Resolves any ordinary web page that plays an HTML5 video: the page's Open Graph video
// (og:video:secure_url, og:video:url, og:video), else the src of its first <video>, else the first
// <source src> inside a <video>. Relative addresses are taken against the page's <base href> or
// the page itself; only http and https media addresses are answered.

function RegistVideoService()
{
    version = "1.0.0";
    minVersion = "1.0.1";
    author = "Dorvu";
    website = "";
    ID = "html5video";
    caption = "HTML5 video";
    adultContent = false;
    musicSite = false;
}

function getVideoServiceIcon()
{
    return [
        137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 73, 72, 68, 82, 0, 0, 0, 16, 0, 0, 0, 16, 8,
        6, 0, 0, 0, 31, 243, 255, 97, 0, 0, 0, 122, 73, 68, 65, 84, 120, 218, 99, 96, 160, 54, 208,
        168, 216, 34, 15, 196, 253, 64, 124, 30, 136, 255, 67, 241, 121, 168, 152, 60, 33, 205,
        241, 64, 252, 30, 73, 35, 58, 6, 201, 197, 227, 211, 252, 159, 72, 28, 143, 205, 217, 40,
        54, 239, 190, 242, 252, 191, 105, 195, 14, 124, 46, 145, 71, 54, 160, 31, 93, 17, 8, 124,
        252, 246, 235, 127, 246, 162, 211, 184, 12, 233, 71, 54, 224, 60, 54, 3, 96, 0, 135, 107,
        206, 35, 27, 240, 31, 159, 1, 184, 92, 67, 85, 3, 40, 246, 2, 197, 129, 72, 89, 52, 82,
        156, 144, 168, 146, 148, 169, 146, 153, 200, 1, 0, 185, 186, 166, 20, 253, 20, 124, 154, 0,
        0, 0, 0, 73, 69, 78, 68, 174, 66, 96, 130
    ];
}

function decodeEntities(text)
{
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|quot|apos|lt|gt|nbsp);/g, function (whole, name) {
        if (name.charAt(0) === "#") {
            var code = name.charAt(1) === "x" || name.charAt(1) === "X"
                ? parseInt(name.substring(2), 16) : parseInt(name.substring(1), 10);
            return code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : "";
        }
        return { amp: "&", quot: "\"", apos: "'", lt: "<", gt: ">", nbsp: " " }[name];
    });
}

// The attributes of one tag, names in lower case.
function attributesOf(tag)
{
    var attributes = {};
    var pattern = /([^\s"'<>\/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?/g;
    var body = tag.replace(/^<\s*[^\s>\/]+/, "");
    var match;
    while ((match = pattern.exec(body)) !== null) {
        var name = match[1].toLowerCase();
        if (attributes[name] !== undefined)
            continue;
        var value = match[2] !== undefined ? match[2] : match[3] !== undefined ? match[3] : match[4];
        attributes[name] = value === undefined ? "" : trimString(decodeEntities(value));
    }
    return attributes;
}

function tagsOf(html, name)
{
    return html.match(new RegExp("<" + name + "\\b[^>]*>", "gi")) || [];
}

function schemeOf(address)
{
    var match = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(address);
    return match ? match[1].toLowerCase() : "";
}

function removeDotSegments(path)
{
    var output = [];
    var parts = path.split("/");
    for (var i = 0; i < parts.length; ++i) {
        var part = parts[i];
        if (part === "..") {
            if (output.length > 1)
                output.pop();
            if (i === parts.length - 1)
                output.push("");
        } else if (part === ".") {
            if (i === parts.length - 1)
                output.push("");
        } else {
            output.push(part);
        }
    }
    return output.join("/");
}

// The address as the page means it: "reference" taken against "base" (both absolute http(s)).
function resolveAddress(base, reference)
{
    reference = reference.replace(/[\t\n\r]/g, "");
    if (reference === "")
        return base.replace(/#.*$/, "");
    if (schemeOf(reference) !== "")
        return reference;
    var parts = /^([A-Za-z][A-Za-z0-9+.-]*:)\/\/([^\/?#]*)([^?#]*)(\?[^#]*)?/.exec(base);
    if (!parts)
        return "";
    var scheme = parts[1], authority = parts[2], path = parts[3] || "/", query = parts[4] || "";
    if (reference.substring(0, 2) === "//")
        return scheme + reference;
    if (reference.charAt(0) === "#")
        return scheme + "//" + authority + path + query + reference;
    if (reference.charAt(0) === "?")
        return scheme + "//" + authority + path + reference;
    var tail = /^([^?#]*)(.*)$/.exec(reference);
    var target = tail[1].charAt(0) === "/" ? tail[1] : path.substring(0, path.lastIndexOf("/") + 1) + tail[1];
    return scheme + "//" + authority + removeDotSegments(target) + tail[2];
}

function isWebAddress(address)
{
    var scheme = schemeOf(address);
    return (scheme === "http" || scheme === "https") && /^[A-Za-z]+:\/\/[^\/?#]+/.test(address);
}

var mediaSuffixes = ["mp4", "m4v", "webm", "ogv", "ogg", "mov", "mkv", "flv", "avi", "3gp", "ts", "m3u8", "mpd"];
var mediaTypes = { "video/mp4": ".mp4", "video/webm": ".webm", "video/ogg": ".ogv", "video/quicktime": ".mov",
                   "video/x-matroska": ".mkv", "video/x-flv": ".flv", "video/3gpp": ".3gp" };

function extensionOf(address, type)
{
    var path = address.replace(/[?#].*$/, "");
    var match = /\.([A-Za-z0-9]{1,5})$/.exec(path.substring(path.lastIndexOf("/") + 1));
    if (match && mediaSuffixes.indexOf(match[1].toLowerCase()) >= 0)
        return "." + match[1].toLowerCase();
    var known = mediaTypes[trimString(type.split(";")[0]).toLowerCase()];
    return known !== undefined ? known : ".mp4";
}

// Candidates in the order the page's own author would want them, each { address, type }.
function mediaCandidates(html)
{
    var candidates = [];
    var metas = tagsOf(html, "meta");
    var wanted = ["og:video:secure_url", "og:video:url", "og:video"];
    for (var w = 0; w < wanted.length; ++w) {
        for (var m = 0; m < metas.length; ++m) {
            var meta = attributesOf(metas[m]);
            var key = (meta.property || meta.name || "").toLowerCase();
            if (key === wanted[w] && meta.content)
                candidates.push({ address: meta.content, type: "" });
        }
    }
    var ogType = "";
    for (var t = 0; t < metas.length; ++t) {
        var typed = attributesOf(metas[t]);
        if ((typed.property || typed.name || "").toLowerCase() === "og:video:type")
            ogType = typed.content || "";
    }
    for (var c = 0; c < candidates.length; ++c)
        candidates[c].type = ogType;

    var videos = html.match(/<video\b[^>]*>[\s\S]*?(<\/video\s*>|$)/gi) || [];
    for (var v = 0; v < videos.length; ++v) {
        var video = attributesOf(tagsOf(videos[v], "video")[0] || "");
        if (video.src)
            candidates.push({ address: video.src, type: video.type || "" });
    }
    for (var s = 0; s < videos.length; ++s) {
        var sources = tagsOf(videos[s], "source");
        for (var k = 0; k < sources.length; ++k) {
            var source = attributesOf(sources[k]);
            if (source.src)
                candidates.push({ address: source.src, type: source.type || "" });
        }
    }
    return candidates;
}

function pageTitle(html)
{
    var metas = tagsOf(html, "meta");
    for (var m = 0; m < metas.length; ++m) {
        var meta = attributesOf(metas[m]);
        if ((meta.property || meta.name || "").toLowerCase() === "og:title" && meta.content)
            return meta.content;
    }
    var title = /<title\b[^>]*>([\s\S]*?)<\/title\s*>/i.exec(html);
    return title ? simplifyString(decodeEntities(title[1])) : "";
}

function getVideoInformation(url)
{
    var result = new VideoDefinition();
    if (!isWebAddress(url))
        return result;
    var http = new Http();
    var html = http.downloadWebpage(url);
    if (html === "")
        return result;
    html = html.replace(/<!--[\s\S]*?-->/g, "").replace(/<script\b[\s\S]*?<\/script\s*>/gi, "");

    var base = url;
    var baseTag = tagsOf(html, "base")[0];
    if (baseTag !== undefined) {
        var href = attributesOf(baseTag).href;
        if (href) {
            var resolvedBase = resolveAddress(url, href);
            if (isWebAddress(resolvedBase))
                base = resolvedBase;
        }
    }

    var candidates = mediaCandidates(html);
    for (var i = 0; i < candidates.length; ++i) {
        var address = resolveAddress(base, candidates[i].address);
        if (!isWebAddress(address))
            continue;
        result.URL = address;
        result.title = pageTitle(html);
        result.extension = extensionOf(address, candidates[i].type);
        return result;
    }
    return result;
}
