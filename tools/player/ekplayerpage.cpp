#include "tools/player/ekplayerpage.h"

#include <QDesktopServices>
#include <QFile>

namespace {

QString resourceText(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString EkPlayerPage::pageHtml()
{
    QString html = resourceText(QStringLiteral(":/player/player.html"));
    const QString channel = resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    const QString player = resourceText(QStringLiteral(":/player/player.js"));
    if (html.isEmpty() || channel.isEmpty() || player.isEmpty())
        return QString();
    html.replace(QStringLiteral("<!-- scripts -->"),
                 QStringLiteral("<script>") + channel + QStringLiteral("</script>\n<script>") + player
                     + QStringLiteral("</script>"));
    return html;
}

void EkPlayerPage::showPlayer(const QString &folder)
{
    m_expectingPage = true;
    setHtml(pageHtml(), QUrl::fromLocalFile(folder + QStringLiteral("/player.html")));
}

bool EkPlayerPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame)
        return false;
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
