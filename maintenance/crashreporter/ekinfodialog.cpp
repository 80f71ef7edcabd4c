/*
 * Shows a crash notice in a shaped, frameless window and lets the user post the crash text or
 * start the main program again. The text handed over through setCrashText waits in m_crashText
 * until Send is pressed, so it has to be set before that. The post is asynchronous: its answer
 * comes back through the network manager to replyFinished, which ends in reportFinished. Restart
 * and the close picture both leave through m_exit, which a caller may replace.
 */
#include "maintenance/crashreporter/ekinfodialog.h"

#include "core/base/ekcheckphrase.h"
#include "core/base/ekutilities.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/frame/eklanguageloader.h"
#include "widgets/ektextdisplaypanel.h"
#include "ui_ekinfodialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace Lomby {

namespace {
constexpr char kOrganization[] = "Dorvu";
constexpr char kMainProgram[] = "dorvu";
} // namespace

EkInfoDialog::EkInfoDialog(const QString &applicationDir)
    : EkFramelessWindow()
    , ui(std::make_unique<Ui::EkInfoDialogClass>())
    , m_applicationDir(applicationDir)
    , m_exit([](int code) { QCoreApplication::exit(code); })
{
    // Creates the widgets and layout used by the steps below and connects the on_..._clicked slots
    // by object name, so renaming a button in the form cuts its slot off.
    ui->setupUi(this);
    EkCompanionStartup::setApplicationStyle();
    EkLanguageLoader::load(&m_translator);

    // The transparent corners of the picture cut the window's shape.
    setShapePicture(QPixmap(QStringLiteral(":/icons/infodlg.png")));
    // The size comes from the picture set just above, and the centring below needs it:
    // rect().center() is only right once the size is final.
    setFixedSize(pixmap().size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_textPanel = new EkTextDisplayPanel(this, Qt::ArrowCursor);
    ui->horizontalLayout_3->addWidget(m_textPanel);
    for (QPushButton *button : {ui->restart_pushButton, ui->sendreport_pushButton}) {
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
            // setStyle() does not take ownership, so the button is made the style's parent and
            // deletes it.
            style->setParent(button);
            button->setStyle(style);
        }
    }
    setClosePicture(ui->close_label);
    m_textPanel->setPlainText(tr("Dorvu program crashed. We are sorry for any inconvenience caused to you."));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    m_network = new QNetworkAccessManager(this);
    connect(m_network, &QNetworkAccessManager::sslErrors, this, &EkInfoDialog::sslErrorsCallback);
    connect(m_network, &QNetworkAccessManager::finished, this, &EkInfoDialog::replyFinished);
}

EkInfoDialog::~EkInfoDialog() = default;

QByteArray EkInfoDialog::reportBody(const QString &checkPhrase, const QString &crashText)
{
    // With the phrase "a b" and the text "x&y=1" the body is
    // checkphrase=a%20b&crasherror=x%26y%3D1.
    return QByteArrayLiteral("checkphrase=") + QUrl::toPercentEncoding(checkPhrase)
           + QByteArrayLiteral("&crasherror=") + QUrl::toPercentEncoding(crashText);
}

QUrl EkInfoDialog::reportUrl()
{
    return QUrl(EkUtilities::storedHomeUrl(QString::fromLatin1(kOrganization), QString::fromLatin1(kMainProgram))
                + QStringLiteral("/dvu/z_dvu_z/separate_scripts/dvucrash_report.php"));
}

QString EkInfoDialog::mainProgramPath() const
{
    return QDir(m_applicationDir).absoluteFilePath(QString::fromLatin1(kMainProgram));
}

void EkInfoDialog::on_sendreport_pushButton_clicked()
{
    m_textPanel->setPlainText(tr("Sending crash error report..."));
    ui->sendreport_pushButton->setEnabled(false);
    if (m_sent)
        return;
    // Stays set for the window's life, so one window posts at most one report, even when the slot
    // is called directly, past the disabled button.
    m_sent = true;
    QNetworkRequest request(reportUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The report goes where it was addressed, not on to wherever an answer points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QString phrase = EkUtilities::checkPhrase(QString::fromLatin1(kOrganization), QString::fromLatin1(kMainProgram));
    m_network->post(request, reportBody(phrase, m_crashText));
}

void EkInfoDialog::on_restart_pushButton_clicked()
{
    // Ends whether or not the start worked: a second crash reporter window would help nobody.
    if (!QProcess::startDetached(mainProgramPath(), {}, m_applicationDir))
        qWarning("Could not start %s", qPrintable(mainProgramPath()));
    m_exit(0);
}

void EkInfoDialog::replyFinished(QNetworkReply *reply)
{
    // The manager leaves finished replies to the receiver; deleteLater() because the reply is
    // still in use by the signal being delivered.
    reply->deleteLater();
    m_textPanel->setPlainText(tr("Crash error report has been sent."));
    emit reportFinished();
}

void EkInfoDialog::sslErrorsCallback(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Certificate errors are not overridden: the request ends like any other failure.
    Q_UNUSED(reply)
    Q_UNUSED(errors)
}

void EkInfoDialog::closePictureClicked()
{
    m_exit(0);
}

void EkInfoDialog::changeEvent(QEvent *event)
{
    EkFramelessWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

} // namespace Lomby
