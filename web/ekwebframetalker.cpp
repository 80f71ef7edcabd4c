/*
 * Connects a web page with the program in both directions. The object is published to the page
 * through a web channel while the page's address is one of the program's own, and page calls are
 * passed on to the host window or the plug-in host. The other way, statements go through
 * runInPage(), which holds them until the page has loaded. Navigation signals drive
 * updateChannel(), which adds or removes the bridge, and servesOwnPage() repeats the address check
 * when a call comes in. Slow work, such as resolving a video or fetching from the home server, is
 * answered later under a request id.
 */
#include "web/ekwebframetalker.h"

#include "core/base/ekcontentlock.h"
#include "core/base/ekmainwindowsettings.h"
#include "core/base/ektextutilities.h"
#include "core/base/ekutilities.h"
#include "web/ekvideopluginhost.h"
#include "web/ekwebhost.h"
#include "web/ekwebpage.h"
#include "web/videodefinition.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QtGlobal>

#include <iterator>
#include <utility>

namespace {

using WindowKeys = EkUtilities::DorvuDocs::EkMainWindowSettings;

// The page words of each page kind, in the order the pages list them. A word with a text of its
// own names an element of the page ("#...").
struct PageWord
{
    // Stored in m_translations exactly as written here; only the value is translated.
    const char *key;
    const char *text; // null: the key is the text
};

// QT_TRANSLATE_NOOP merely marks a text for the translation tools; the lookup is the tr() in
// buildTranslations(). The context must stay "EkWebFrameTalker", the one tr() uses in this class,
// or the translation is not found.
const PageWord kSearchWords[] = {
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Search"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "P2P Files"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Web Videos"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Home"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "More Searches"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Previous Page"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Next Page"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Name"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Source"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Category"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Size"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Top"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Music"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Share File"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Record Video"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Convert Video"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Share Video"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Record Audio"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Convert Audio"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Forum"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Contacts"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Speed"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Seeds"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Users"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Save as MP4"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Save as MP3"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Please enter web video URL"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Download"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Close"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Play Video"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Download Video"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Play Music"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Download Music"), nullptr},
    {"#webvidlabel", QT_TRANSLATE_NOOP("EkWebFrameTalker", "Please enter web video URL (?):")},
    {"#webvidinfo", QT_TRANSLATE_NOOP("EkWebFrameTalker", "Enter a valid web video URL")},
    {"#over18", QT_TRANSLATE_NOOP("EkWebFrameTalker", "Please confirm you are over 18 years old")},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Search locked"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "View more"), nullptr},
    {"#requirelogin", QT_TRANSLATE_NOOP("EkWebFrameTalker", "Require login. Click 'View more' for details.")},
    {"#nosuitable", QT_TRANSLATE_NOOP("EkWebFrameTalker", "No suitable results? Click here for more searches.")},
    {"#failconnectserver", QT_TRANSLATE_NOOP("EkWebFrameTalker", "Failed to connect to server. Please try it again later.")},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "All"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Video"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Audio"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Game"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Software"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Book"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Picture"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "TV"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Anime"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Others"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Unable to connect to server"), nullptr},
};

const PageWord kCommentWords[] = {
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Make Your Comment"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Name"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Website"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Rating"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Comment"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Submit"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Loading"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Request timeout"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Comment after downloading finish"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Request failed"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "User comments and ratings"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "No comment"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Already made a comment"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Unable to connect to server"), nullptr},
};

const PageWord kFavoritesWords[] = {
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Software"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Game"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Movie"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Video"), nullptr},
    {QT_TRANSLATE_NOOP("EkWebFrameTalker", "Unable to connect to server"), nullptr},
};

// Indexed by the tab number given to search(), so the order has to match the page's tabs: 0, 1, 2.
const char *const kSearchFunctions[] = {"searchBt", "searchWebVid", "searchMusic"};

// Runs in the main frame before the page's own scripts: on the program's own origins only, makes
// the bridge the page's window.webFrameTalker once the channel has answered, and tells the page
// by the event "webFrameTalkerReady". Run again when the bridge comes back to a page already
// open. %1 is the maker's https origin (a JavaScript literal).
const char kBootstrap[] = R"JS(
(function () {
    if (window.top !== window) return;
    if (location.protocol !== 'qrc:' && location.origin !== %1) return;
    var tries = 0;
    function connect() {
        if (typeof qt === 'undefined' || !qt.webChannelTransport || typeof QWebChannel === 'undefined') {
            if (++tries < 100) setTimeout(connect, 50);
            return;
        }
        new QWebChannel(qt.webChannelTransport, function (channel) {
            if (!channel.objects.webFrameTalker) return;
            window.webFrameTalker = channel.objects.webFrameTalker;
            window.dispatchEvent(new Event('webFrameTalkerReady'));
        });
    }
    connect();
})();
)JS";

QString channelLibrary()
{
    // Read once per process and shared by all talkers. A failed open is remembered too, as an
    // empty text.
    static const QString text = [] {
        QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        return channelScript.open(QIODevice::ReadOnly) ? QString::fromUtf8(channelScript.readAll()) : QString();
    }();
    return text;
}

} // namespace

EkWebFrameTalker::EkWebFrameTalker(QObject *parent, QWebEnginePage *page, const EkUtilities::DorvuDocs::EkInitDoc *initDoc,
                                   EkWebHost *host, int pageKind)
    : QObject(parent), m_page(page), m_initDoc(initDoc), m_host(host), m_pageKind(pageKind),
      m_channel(new QWebChannel(this))
{
    buildTranslations();
    // Without a page only the word table is built; there is no script and no channel connection.
    if (!page)
        return;
    const QUrl home(m_initDoc ? m_initDoc->homeUrl : QString());
    // Reduced to scheme, host and port, the form in which location.origin gives it. A home address
    // that is not https, or has no host, counts as none.
    const QString homeOrigin = home.scheme() == QLatin1String("https") && !home.host().isEmpty()
                                   ? home.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                                   | QUrl::RemoveUserInfo).toString()
                                   : QString();
    // No page has the origin "-", so without a usable home address only qrc: pages get past the
    // script's test.
    m_bootstrap = QString::fromLatin1(kBootstrap).arg(javaScriptLiteral(homeOrigin.isEmpty() ? QStringLiteral("-") : homeOrigin));
    QWebEngineScript script;
    script.setName(QStringLiteral("webFrameTalker"));
    // The library comes first because the bootstrap needs QWebChannel. If that or the transport is
    // absent, the bootstrap looks again every 50 ms and gives up after 99 waits, about 5 seconds.
    script.setSourceCode(channelLibrary() + m_bootstrap);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The page's own scripts run in the main world; in an isolated one they would not see
    // window.webFrameTalker.
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);
    // The channel stays with the page from before its first document to the end: taking it away
    // and giving it back while documents live brings the engine down. What comes and goes is the
    // bridge object in it, which only pages of the program's own origins see; and every slot
    // asks again, for a call that comes in between.
    page->setWebChannel(m_channel);
    if (auto *ownPage = qobject_cast<EkWebPage *>(page)) {
        // Leaving for another origin: the bridge goes before the new page exists. A navigation
        // that ends as a download leaves the page where it was, and the load's end brings the
        // bridge back.
        connect(ownPage, &EkWebPage::mainFrameNavigationRequested, this, [this](const QUrl &url) {
            // Done at once and not through scheduleChannelUpdate(), whose queued call would run
            // only after this handler has returned.
            if (m_registered && !isTrustedUrl(url, m_initDoc ? m_initDoc->homeUrl : QString())) {
                m_channel->deregisterObject(this);
                m_registered = false;
            }
        });
    }
    connect(page, &QWebEnginePage::urlChanged, this, &EkWebFrameTalker::scheduleChannelUpdate);
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        // From here until loadFinished, runInPage() only collects its statements.
        m_pageLoaded = false;
        scheduleChannelUpdate();
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this] {
        // This only queues the update, so m_pageLoaded is already true when updateChannel() runs,
        // and a page that gets its bridge back here is also sent the bootstrap.
        scheduleChannelUpdate();
        m_pageLoaded = true;
        flushPageCalls();
    });
    // The page may already show a document, for which no urlChanged will come.
    updateChannel(page->url());
}

EkWebFrameTalker::~EkWebFrameTalker()
{
    // The channel is a child of this object and dies with it, so the bridge leaves the channel and
    // the page lets go of it first. A page that has been given another channel in the meantime
    // keeps that one.
    if (m_registered)
        m_channel->deregisterObject(this);
    if (m_page && m_page->webChannel() == m_channel)
        m_page->setWebChannel(nullptr);
}

void EkWebFrameTalker::setVideoPluginHost(EkVideoPluginHost *videoHost)
{
    // Answers of the previous host no longer arrive after this. Null is allowed:
    // downloadVideoSHttp() then does without a plug-in.
    if (m_videoHost)
        disconnect(m_videoHost, nullptr, this, nullptr);
    m_videoHost = videoHost;
    if (videoHost)
        connect(videoHost, &EkVideoPluginHost::videoResolved, this,
                [this](int id, const QString &, const QString &, const VideoDefinition &definition, bool timedOut) {
                    videoResolved(id, definition, timedOut);
                });
}

void EkWebFrameTalker::setCommentTaskType(int type)
{
    m_commentTaskType = type;
    emit commentTaskChanged();
}

// The id is what the host is asked about; the hash is handed to the page by hash(), and only for
// the two task types that method lets through.
void EkWebFrameTalker::setCommentTask(const QString &hash, const QString &taskId)
{
    m_commentHash = hash;
    m_commentTaskId = taskId;
    emit commentTaskChanged();
}

bool EkWebFrameTalker::isAttached() const
{
    // A registered bridge is not enough: the page may have been given a different channel since.
    return m_registered && m_page && m_page->webChannel() == m_channel;
}

bool EkWebFrameTalker::isTrustedUrl(const QUrl &url, const QString &homeUrl)
{
    return EkUtilities::isOwnPageUrl(url, homeUrl);
}

// Judged by the page's address at the moment of the call, not by what updateChannel() last saw,
// because that update is queued and may lag behind a navigation.
bool EkWebFrameTalker::servesOwnPage() const
{
    return isAttached() && isTrustedUrl(m_page->url(), m_initDoc ? m_initDoc->homeUrl : QString());
}

void EkWebFrameTalker::scheduleChannelUpdate()
{
    // One navigation sends several signals; those that come before the queued call runs share a
    // single update.
    if (m_channelUpdatePending)
        return;
    m_channelUpdatePending = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the update, so that a signal raised during it can schedule another. The
        // address is read only now, which makes the latest one count.
        m_channelUpdatePending = false;
        if (m_page)
            updateChannel(m_page->url());
    }, Qt::QueuedConnection);
}

// Acts on changes only: a trusted page that has the bridge and a foreign page without it are left
// alone, so it may be called as often as wanted.
void EkWebFrameTalker::updateChannel(const QUrl &url)
{
    if (!m_page)
        return;
    const bool trusted = isTrustedUrl(url, m_initDoc ? m_initDoc->homeUrl : QString());
    if (trusted && !m_registered) {
        m_channel->registerObject(QStringLiteral("webFrameTalker"), this);
        m_registered = true;
        // A page that is already open learns of the bridge now.
        if (m_pageLoaded)
            m_page->runJavaScript(m_bootstrap);
    } else if (!trusted && m_registered) {
        m_channel->deregisterObject(this);
        m_registered = false;
    }
}

QString EkWebFrameTalker::javaScriptLiteral(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('\'');
    for (const QChar c : text) {
        // The backslash has a case of its own, or a text ending in one would escape the closing
        // quote.
        switch (c.unicode()) {
        case '\'': literal += QLatin1String("\\'"); break;
        case '"': literal += QLatin1String("\\\""); break;
        case '\\': literal += QLatin1String("\\\\"); break;
        case '\n': literal += QLatin1String("\\n"); break;
        case '\r': literal += QLatin1String("\\r"); break;
        default:
            // Control characters, the two line separators JavaScript ends lines at, and "<" (so
            // that no "</script>" can appear) are written as escapes.
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029 || c == QLatin1Char('<')
                || c.unicode() == 0x7f)
                literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                literal += c;
        }
    }
    literal += QLatin1Char('\'');
    return literal;
}

// Fills the table for the page kind in the language installed at the moment of the call. "Home" is
// stored under "Home" with its own translation, "#over18" under that key with the translated
// sentence. A page kind without a word list leaves the table empty.
void EkWebFrameTalker::buildTranslations()
{
    m_translations.clear();
    auto fill = [this](const PageWord *words, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const char *text = words[i].text ? words[i].text : words[i].key;
            m_translations.insert(QString::fromUtf8(words[i].key), tr(text));
        }
    };
    switch (m_pageKind) {
    case SearchPage: fill(kSearchWords, std::size(kSearchWords)); break;
    case CommentPage: fill(kCommentWords, std::size(kCommentWords)); break;
    case FavoritesPage: fill(kFavoritesWords, std::size(kFavoritesWords)); break;
    default: break;
    }
    emit translationsChanged();
}

void EkWebFrameTalker::translateAll()
{
    // The table is renewed before the page is told, because the page's translateAll() may ask for
    // the words straight away.
    buildTranslations();
    runInPage(QStringLiteral("translateAll();"));
}

// Every statement goes through the list, even when the page is ready, so the order of the calls is
// kept. m_lastPageCall records the statement whether or not it ever reaches a page.
void EkWebFrameTalker::runInPage(const QString &statement)
{
    m_pageCalls.append(statement);
    m_lastPageCall = statement;
    flushPageCalls();
}

void EkWebFrameTalker::flushPageCalls()
{
    if (!m_page || !m_pageLoaded)
        return;
    // The list is emptied before the address check, so statements meant for an own page are
    // dropped when a foreign one has loaded, and do not wait for some later page.
    const QStringList calls = std::exchange(m_pageCalls, {});
    // The program's own words (keywords above all) are for the program's own pages only.
    if (!servesOwnPage())
        return;
    for (const QString &statement : calls)
        m_page->runJavaScript(statement);
}

// Together with settingsApplication() this names the QSettings store that the methods below open;
// without an initDoc both are empty.
QString EkWebFrameTalker::settingsOrganization() const
{
    return m_initDoc ? m_initDoc->organizationName : QString();
}

QString EkWebFrameTalker::settingsApplication() const
{
    return m_initDoc ? m_initDoc->shortName : QString();
}

// Empty for a foreign page, so callers in this class get no home address then either.
QString EkWebFrameTalker::homeUrl() const
{
    return servesOwnPage() && m_initDoc ? m_initDoc->homeUrl : QString();
}

int EkWebFrameTalker::dorvuVersion() const
{
    return servesOwnPage() && m_initDoc ? m_initDoc->versionNumber : 0;
}

int EkWebFrameTalker::commentTaskType() const
{
    return m_commentTaskType;
}

// Only BitTorrent and HTTP/FTP tasks have a hash to show; for other types the result is empty even
// if setCommentTask() stored one.
QString EkWebFrameTalker::hash() const
{
    if (!servesOwnPage())
        return {};
    if (m_commentTaskType == BitTorrentComments || m_commentTaskType == HttpFtpComments)
        return m_commentHash.trimmed();
    return {};
}

bool EkWebFrameTalker::taskCommented() const
{
    // The host is asked only when a task id is set, so without a task the answer is false.
    return servesOwnPage() && m_host && !m_commentTaskId.isEmpty() && m_host->isTaskCommented(m_commentTaskId);
}

QVariantMap EkWebFrameTalker::translations() const
{
    // Copied into a QVariantMap because the web channel hands that to JavaScript as a plain
    // object.
    QVariantMap map;
    if (!servesOwnPage())
        return map;
    for (auto it = m_translations.cbegin(); it != m_translations.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

bool EkWebFrameTalker::isGeoLocationLoaded()
{
    return servesOwnPage() && m_host && m_host->isGeoLocationLoaded();
}

// Finds the user's country from the stored own IP address and keeps the first code found, in lower
// case. Failures are not kept: a call made before the location data is loaded, or before an
// address is stored, gives an empty text, and a later call tries again.
QString EkWebFrameTalker::getSelfCCode()
{
    if (!servesOwnPage())
        return {};
    if (!m_ownCountryCode.isEmpty())
        return m_ownCountryCode;
    if (!m_host || !m_host->isGeoLocationLoaded())
        return {};
    const QSettings settings(settingsOrganization(), settingsApplication());
    if (!WindowKeys::selfIpKey.isStored(settings))
        return {};
    bool ok = false;
    // Only an address that can be expressed as IPv4 goes on to the lookup.
    const quint32 address = QHostAddress(WindowKeys::selfIpKey.value(settings)).toIPv4Address(&ok);
    if (!ok)
        return {};
    const QString code = m_host->countryCodeOf(address);
    // Both an empty code and "-1" count as no country, so neither ends up in the cached value.
    if (code.isEmpty() || code == QLatin1String("-1"))
        return {};
    m_ownCountryCode = code.toLower();
    return m_ownCountryCode;
}

void EkWebFrameTalker::submitKeywords(const QString &)
{
}

void EkWebFrameTalker::DownloadWebVideoFromUrl()
{
    // Wrapped in a jQuery ready handler, so it runs once the document is ready, after handlers
    // added earlier.
    runInPage(QStringLiteral("$(function () { DownloadWebVideoFromUrl(); });"));
}

// Selects the tab, fills in its input field and starts its search. With tab 1 the statement
// activates tab 1, writes to search_input_1 and calls searchWebVid(0). The tab must be 0, 1 or 2,
// since it indexes kSearchFunctions unchecked. The tab number is put in first; keywords and
// function name then go in together through one arg() call, so that a "%3" typed by the user stays
// as typed and is not taken for a placeholder.
void EkWebFrameTalker::search(int tab, const QString &keywords)
{
    // The page's ready handlers (which make the tabs) may run after the load has finished: a
    // handler added now runs after them.
    runInPage(QStringLiteral("$(function () {"
                             " $('#search_tabs').tabs('option', 'active', %1);"
                             " document.getElementById('search_input_%1').value = %2;"
                             " %3(0);"
                             " });")
                  .arg(tab)
                  .arg(javaScriptLiteral(keywords), QLatin1String(kSearchFunctions[tab])));
}

void EkWebFrameTalker::searchBt(const QString &keywords)
{
    search(0, keywords);
}

void EkWebFrameTalker::searchWebVid(const QString &keywords)
{
    search(1, keywords);
}

void EkWebFrameTalker::searchMusic(const QString &keywords)
{
    search(2, keywords);
}

void EkWebFrameTalker::seachFinished()
{
    if (servesOwnPage() && m_host)
        m_host->searchFinished();
}

// The page's address goes along, so the host knows which page asked.
void EkWebFrameTalker::downloadTorrent(const QString &torrentUrl)
{
    if (servesOwnPage() && m_host)
        m_host->addTorrentTaskFromWeb(torrentUrl, m_page->url());
}

void EkWebFrameTalker::downloadFile(const QString &fileUrl, const QString &fileName, int convertType)
{
    if (servesOwnPage() && m_host)
        m_host->addFileTaskFromWeb(fileUrl, fileName, convertType, m_page->url());
}

void EkWebFrameTalker::downloadFile(const QString &fileUrl, const QString &fileName)
{
    downloadFile(fileUrl, fileName, 0);
}

void EkWebFrameTalker::downloadFile(const QString &fileUrl)
{
    downloadFile(fileUrl, QStringLiteral("video.flv"), 0);
}

void EkWebFrameTalker::downloadVideoSHttp(const QString &videoService, const QString &videoUrl, const QString &fileName,
                                          int convertType)
{
    if (!servesOwnPage() || !m_host)
        return;
    // Without a plug-in host the link cannot be worked out; the host window still gets the
    // request, with an empty address.
    if (!m_videoHost) {
        m_host->addFileTaskFromWeb(QString(), fileName, convertType, m_page->url());
        return;
    }
    // The plug-in runs away from the window thread; the download is added when it answers, for
    // the page that asked.
    const int id = m_videoHost->resolve(videoService, videoUrl);
    // Inserting after resolve() is early enough, because the plug-in host answers only through
    // queued calls. The page's address is stored now, since the page may have moved on by the time
    // the answer comes.
    m_pendingVideos.insert(id, PendingVideo{fileName, convertType, m_page->url()});
}

void EkWebFrameTalker::downloadVideoSHttp(const QString &videoService, const QString &videoUrl, const QString &fileName)
{
    downloadVideoSHttp(videoService, videoUrl, fileName, 0);
}

void EkWebFrameTalker::downloadVideoSHttp(const QString &videoService, const QString &videoUrl)
{
    downloadVideoSHttp(videoService, videoUrl, QStringLiteral("video.flv"), 0);
}

void EkWebFrameTalker::videoResolved(int requestId, const VideoDefinition &definition, bool timedOut)
{
    const auto it = m_pendingVideos.constFind(requestId);
    // The plug-in host's signal reaches every talker connected to it; an id that is not in this
    // table was asked for by someone else.
    if (it == m_pendingVideos.cend())
        return;
    // Copied, because the iterator's entry is gone after the erase.
    const PendingVideo pending = *it;
    m_pendingVideos.erase(it);
    // The address was fine, the page too slow: the new-task dialog would call the empty link wrong.
    if (timedOut && definition.URL.isEmpty()) {
        if (m_host)
            m_host->showMessage(tr("The video page could not be read in time. Please try again later."));
        return;
    }
    if (m_host)
        m_host->addFileTaskFromWeb(definition.URL, pending.fileName, pending.convertType, pending.page);
}

void EkWebFrameTalker::enableSearch(bool flag)
{
    if (servesOwnPage() && m_host)
        m_host->enableSearch(flag);
}

// Besides answering, this loads the keyword list that containsFilteredKeywords() uses, so the page
// has to call it first. The list is cleared at the start: when nothing is locked, or the page is
// foreign, no keywords remain from an earlier call.
bool EkWebFrameTalker::isContentLocked()
{
    m_filteredKeywords.clear();
    if (!servesOwnPage())
        return false;
    const QSettings settings(settingsOrganization(), settingsApplication());
    if (!EkContentLock::isLocked(settings))
        return false;
    m_filteredKeywords = EkContentLock::keywordsKey.value(settings);
    return true;
}

void EkWebFrameTalker::alertContentLocked()
{
    if (servesOwnPage() && m_host)
        m_host->showMessage(tr("The selected content has been locked for parental control."));
}

bool EkWebFrameTalker::containsFilteredKeywords(const QString &keywords)
{
    if (!servesOwnPage())
        return false;
    // The input is checked word by word and with case respected. Repeated spaces make no empty
    // parts, and trimming removes tabs or line breaks left at the ends of a part.
    const QStringList parts = keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString word = part.trimmed();
        if (!word.isEmpty() && m_filteredKeywords.contains(word, Qt::CaseSensitive))
            return true;
    }
    return false;
}

void EkWebFrameTalker::alertKeywordsFiltered()
{
    if (servesOwnPage() && m_host)
        m_host->showMessage(tr("Your input keywords are filtered by parental control."));
}

bool EkWebFrameTalker::isTaskCommented()
{
    return taskCommented();
}

void EkWebFrameTalker::markAsCommented()
{
    // Without a task there is no group to write into.
    if (!servesOwnPage() || !m_host || m_commentTaskId.isEmpty())
        return;
    m_host->markTaskCommented(m_commentTaskId);
    // The answer of taskCommented() may have changed, so whoever shows it is told to ask again.
    emit commentTaskChanged();
}

QString EkWebFrameTalker::getHash()
{
    return hash();
}

int EkWebFrameTalker::getCommentTaskType()
{
    // -1 stands for "not available to this page", unlike commentTaskType(), which returns the
    // stored type without checking the page.
    return servesOwnPage() ? m_commentTaskType : -1;
}

QString EkWebFrameTalker::getHomeUrl()
{
    return homeUrl();
}

// Strict parsing makes a malformed link invalid instead of repairing it. A web link needs a host
// and a mail link an address, so a bare "mailto:" is ignored, as is anything with a "file" scheme.
void EkWebFrameTalker::openInBrowser(const QString &link)
{
    if (!servesOwnPage() || !m_host)
        return;
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only what a browser or a mail program opens: never local files or other programs' schemes.
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    if (url.isValid() && (web || mail))
        m_host->openExternally(url);
}

void EkWebFrameTalker::showInfo(const QString &info)
{
    if (servesOwnPage() && m_host)
        m_host->showMessage(info);
}

void EkWebFrameTalker::showInfo()
{
    showInfo(tr("Please upgrade to a newer version for better results."));
}

int EkWebFrameTalker::getDorvuVersion()
{
    return dorvuVersion();
}

// A general entry by method name of which "translate" is the one name known. An unknown method and
// a word missing from the table both give an empty text.
QString EkWebFrameTalker::universeMethod(const QString &methodName, const QString &params)
{
    if (!servesOwnPage() || methodName != QLatin1String("translate"))
        return {};
    return m_translations.value(params);
}

void EkWebFrameTalker::setNeverInstallImmunet()
{
    if (!servesOwnPage())
        return;
    // Written to the program's settings, so the choice outlasts this page and this run.
    QSettings settings(settingsOrganization(), settingsApplication());
    WindowKeys::immunetNeverFlag.setOn(settings, true);
}

void EkWebFrameTalker::DownloadImmunet()
{
    runInPage(QStringLiteral("DownloadImmunet();"));
}

// Fetches a path from the home server for the page. The page passes a number of its own choosing
// and gets it back in homeFetched(), with the HTTP status and the text; status 0 means there was
// no usable answer. The call itself returns at once. A foreign page gets no answer at all.
void EkWebFrameTalker::fetchFromHome(const QString &pathAndQuery, int requestId)
{
    if (!servesOwnPage())
        return;
    const QUrl home(homeUrl());
    // The path is simply appended to the home address, so the parsed result has to be compared
    // with the home address again.
    const QUrl url(homeUrl() + pathAndQuery, QUrl::StrictMode);
    // "//host" or "@host" after the home address would name another server.
    const bool onHome = pathAndQuery.startsWith(QLatin1Char('/')) && !pathAndQuery.startsWith(QLatin1String("//"))
                        && home.isValid() && url.isValid() && url.scheme() == home.scheme() && url.host() == home.host()
                        && url.port() == home.port() && url.userInfo().isEmpty();
    if (!onHome) {
        // A refused path is answered like a failed transfer, so the page is not left waiting for
        // its number.
        answerHomeFetch(requestId, 0, QString());
        return;
    }
    QNetworkRequest request(url);
    // Redirects are not followed, as one could lead away from the host just checked. A 302 reaches
    // the page as status 302.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kHomeFetchTimeoutMs);
    QNetworkReply *reply = EkUtilities::networkAccessManager()->get(request);
    // Stops as soon as either the bytes received or the announced size passes the limit. An
    // unknown size is reported as -1 and does not trip the test. The abort leads to the finished
    // handler below, which then reports status 0.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxHomeAnswerBytes || total > kMaxHomeAnswerBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, requestId] {
        reply->deleteLater();
        // An HTTP error status is an answer too; a broken or cut-off transfer is none.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Errors from ContentAccessDenied upwards are replies of the server: a 404 has status 404
        // and is passed on with its body. Lower codes are network trouble, such as a closed
        // connection or the abort above, and count as no answer even when a status had already
        // come in.
        const bool answered = status > 0
                              && (reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied);
        // One byte more than allowed is read, so that an answer of exactly the limit can be told
        // from a longer one, which is refused and not cut short.
        const QByteArray body = answered ? reply->read(kMaxHomeAnswerBytes + 1) : QByteArray();
        if (!answered || body.size() > kMaxHomeAnswerBytes)
            answerHomeFetch(requestId, 0, QString());
        else
            answerHomeFetch(requestId, status, QString::fromUtf8(body));
    });
}

// The text goes in last, so a "%1" or "%2" inside the server's answer is not replaced by the
// numbers. The typeof test lets a page without a homeFetched function ignore the answer instead of
// raising an error.
void EkWebFrameTalker::answerHomeFetch(int requestId, int status, const QString &text)
{
    runInPage(QStringLiteral("if (typeof homeFetched === 'function') homeFetched(%1, %2, %3);")
                  .arg(requestId)
                  .arg(status)
                  .arg(javaScriptLiteral(text)));
}
