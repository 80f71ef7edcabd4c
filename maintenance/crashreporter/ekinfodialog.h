#pragma once

#include "widgets/ekframelesswindow.h"

#include <QByteArray>
#include <QList>
#include <QSslError>
#include <QString>
#include <QTranslator>
#include <QUrl>

#include <functional>
#include <memory>

class EkTextDisplayPanel;
class QNetworkAccessManager;
class QNetworkReply;

// The crash reporter's own message window; the family's general message window of the same name
// is a different class, hence the namespace.
namespace Lomby {

namespace Ui {
class EkInfoDialogClass;
}

// Apologises for the main program's crash, sends the crash text to the maker only when the user
// asks, and starts the main program again.
class EkInfoDialog : public EkFramelessWindow
{
    Q_OBJECT
public:
    // applicationDir: where the main program lies.
    explicit EkInfoDialog(const QString &applicationDir);
    ~EkInfoDialog() override;

    void setCrashText(const QString &text) { m_crashText = text; }

    // The form body: each value percent-encoded, so the crash text cannot add or change fields.
    static QByteArray reportBody(const QString &checkPhrase, const QString &crashText);
    // The maker's crash-report script under the configured home address.
    static QUrl reportUrl();
    // The main program beside us, under its own name.
    QString mainProgramPath() const;

    EkTextDisplayPanel *textPanel() const { return m_textPanel; }

    // How the program ends (Restart, the close picture); by default the event loop ends with it.
    void setExitFunction(std::function<void(int)> exitFunction) { m_exit = std::move(exitFunction); }

signals:
    // The report's answer (or failure) has arrived.
    void reportFinished();

private slots:
    void on_sendreport_pushButton_clicked();
    void on_restart_pushButton_clicked();
    void replyFinished(QNetworkReply *reply);
    void sslErrorsCallback(QNetworkReply *reply, const QList<QSslError> &errors);

protected:
    void closePictureClicked() override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::EkInfoDialogClass> ui;
    QString m_applicationDir;
    QString m_crashText;
    bool m_sent = false;
    QNetworkAccessManager *m_network = nullptr;
    EkTextDisplayPanel *m_textPanel = nullptr;
    QTranslator m_translator;
    std::function<void(int)> m_exit;
};

} // namespace Lomby
