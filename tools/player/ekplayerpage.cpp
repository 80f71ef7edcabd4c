/*
 * Builds the player page out of the program's resources and keeps the web view on it. showPlayer()
 * assembles the HTML and sets a flag that lets one navigation through; acceptNavigationRequest()
 * uses up that flag and refuses what follows, passing clicked web links to the system's browser.
 * Error messages from the page's script end up among the program's warnings.
 */
#include "tools/player/ekplayerpage.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Falmo {

namespace {

// A resource that cannot be opened gives an empty text, which pageHtml() takes as a missing part.
QString resourceText(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The result is JSON, which is also a valid script value. Writing "</" as "<\/" does not change a
// text, because the script reads "\/" as "/".
QString EkPlayerPage::pageTexts()
{
    // The page's words in the language the loader installed; "%1" stands for a clip's name.
    QJsonObject texts;
    texts.insert(QStringLiteral("next"), tr("Next"));
    texts.insert(QStringLiteral("fullScreen"), tr("Full Screen"));
    texts.insert(QStringLiteral("endOfList"), tr("End of the play list"));
    texts.insert(QStringLiteral("nothingToPlay"), tr("Nothing to play"));
    texts.insert(QStringLiteral("cannotPlay"), tr("Cannot play %1"));
    // Inside a script element no text may close it.
    return QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact)).replace(QStringLiteral("</"), QStringLiteral("<\\/"));
}

QString EkPlayerPage::pageHtml()
{
    QString html = resourceText(QStringLiteral(":/player/player.html"));
    const QString channel = resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    const QString player = resourceText(QStringLiteral(":/player/player.js"));
    if (html.isEmpty() || channel.isEmpty() || player.isEmpty())
        return QString();
    // The texts come first, so that playerTexts is already defined when the scripts after it run.
    html.replace(QStringLiteral("<!-- scripts -->"),
                 QStringLiteral("<script>var playerTexts = ") + pageTexts() + QStringLiteral(";</script>\n<script>") + channel
                     + QStringLiteral("</script>\n<script>") + player + QStringLiteral("</script>"));
    return html;
}

void EkPlayerPage::showPlayer(const QString &folder)
{
    // Set before setHtml(), whose load has to pass acceptNavigationRequest(); without the flag the
    // page itself would be refused.
    m_expectingPage = true;
    setHtml(pageHtml(), QUrl::fromLocalFile(folder + QStringLiteral("/player.html")));
}

bool EkPlayerPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // Frames are turned away before the flag is looked at, so they cannot use up the page's one
    // navigation.
    if (!isMainFrame)
        return false;
    // A clicked link leaves the flag alone. Once it is used up, a reload is refused too, and only
    // another showPlayer() brings the page back.
    if (m_expectingPage && type != NavigationTypeLinkClicked) {
        m_expectingPage = false;
        return true;
    }
    if (type == NavigationTypeLinkClicked && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        QDesktopServices::openUrl(url);
    return false;
}

void EkPlayerPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                            const QString &source)
{
    // The page's complaints (a clip it cannot play) go where the program's own warnings go.
    if (level == ErrorMessageLevel)
        qWarning("player page %s:%d: %s", qPrintable(source), line, qPrintable(message));
}

} // namespace Falmo
