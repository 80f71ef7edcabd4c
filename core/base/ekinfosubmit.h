#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

// Sends one HTTP POST of a text body; the reply goes to the owner, which connects the network
// manager's finished(QNetworkReply *) to its own slot and deletes the reply there.
class EkInfoSubmit : public QObject
{
    Q_OBJECT
public:
    // The parent is not taken: owners hold the object as a member.
    explicit EkInfoSubmit(QObject *parent = nullptr);

    // Posts body as UTF-8. Always true: the outcome arrives as the network manager's finished.
    bool post(const QString &url, const QString &body);

    QNetworkAccessManager *networkAccessManager() { return &m_network; }

signals:
    void errorMessageSignal(QString errorMsg); // for the owner; the poster never emits it

private:
    QNetworkAccessManager m_network;
};
