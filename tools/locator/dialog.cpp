#include "tools/locator/dialog.h"

#include "core/base/ekutilities.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/frame/ekcookiejar.h"
#include "tools/frame/eklanguageloader.h"
#include "tools/frame/ekwebprofile.h"
#include "tools/locator/eklocationpage.h"
#include "tools/locator/ekwebframetalker.h"
#include "ui_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QStyle>
#include <QStyleFactory>
#include <QUrlQuery>
#include <QWebEngineSettings>

namespace Kelpa {

namespace {

const QString kOfflinePage = QStringLiteral(":/web/views/offline.html");

// Every character that could end the value or change its meaning goes out escaped: "#", "?",
// "&", "=", "%" and "+" among them.
QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

Dialog::Dialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Dialog)
{
    m_ui->setupUi(this);
    EkCompanionStartup::setApplicationStyle();
    EkLanguageLoader::load(&m_translator);

    // A title bar with a close button only, above every other window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    // A style object of its own keeps the bar alike whatever the desktop's style.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        style->setParent(m_ui->loading_progressBar);
        m_ui->loading_progressBar->setStyle(style);
    }

    m_profile = new EkWebProfile(this);
    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, true);
    m_page = new EkLocationPage(m_profile, m_ui->webView);
    m_ui->webView->setPage(m_page);
    m_talker = new EkWebFrameTalker(m_page, siteAddress(), this);
}

Dialog::~Dialog()
{
    // The page must go before the profile it lives in.
    delete m_talker;
    delete m_ui->webView;
    delete m_ui;
}

QString Dialog::siteAddress()
{
    return EkUtilities::storedHomeUrl(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
}

QUrl Dialog::locationUrl(const QString &siteAddress, const QString &value)
{
    // Empty parts are dropped: "ip&&domain" names the same location as "ip&domain".
    const QStringList parts = value.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return QUrl();
    QHostAddress address;
    if (!address.setAddress(parts.at(0)))
        return QUrl();

    QUrl url(siteAddress + QStringLiteral("/dvu/pub/geo/dvulocation.php"));
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return QUrl();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ip"), queryValue(address.toString()));
    query.addQueryItem(QStringLiteral("domain"), queryValue(parts.at(1)));
    url.setQuery(query);
    return url;
}

void Dialog::loadLocation(const QString &value)
{
    const QUrl url = locationUrl(siteAddress(), value);
    if (url.isEmpty())
        return;
    m_settingOfflinePage = false;
    m_ui->webView->load(url);
}

void Dialog::on_webView_loadFinished(bool ok)
{
    if (m_settingOfflinePage) {
        // The page of our own ends here, whatever came of it: trying it again could only loop.
        m_settingOfflinePage = false;
        if (ok)
            emit offlinePageShown();
    } else if (!ok) {
        QFile offline(kOfflinePage);
        if (!offline.open(QIODevice::ReadOnly))
            return;
        m_settingOfflinePage = true;
        m_ui->webView->setContent(offline.readAll(), QStringLiteral("text/html;charset=UTF-8"),
                                  QUrl(QStringLiteral("qrc:/web/views/")));
    }
    m_ui->stackedWidget->setCurrentWidget(m_ui->webView_stackedPage);
    m_ui->loading_progressBar->setValue(0);
}

void Dialog::on_webView_loadProgress(int progress)
{
    m_ui->loading_progressBar->setValue(progress);
}

void Dialog::on_webView_loadStarted()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->loading_stackedPage);
}

void Dialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::exit(0);
}

void Dialog::reject()
{
    // Escape closes the window like its close button: a hidden window would keep the program alive.
    close();
}

void Dialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

} // namespace Kelpa
