#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class EkIpcServer;
class QWidget;

// The running instance's side of the hand-over: listens on the program's socket and passes each
// command under the program's key with enough fields on, then brings the window to the front.
class EkCompanionIpcReader : public QObject
{
    Q_OBJECT
public:
    // minimumFields: how many fields after the key the program's action needs (at least 1).
    EkCompanionIpcReader(const QString &serverName, const QString &key, int minimumFields, QWidget *window,
                         QObject *parent = nullptr);
    ~EkCompanionIpcReader() override;

    bool isListening() const;

signals:
    // Connect the program's action here; it runs before the window is shown.
    void commandArrived(const QStringList &fields);

private:
    void onCommand(const QStringList &fields);

    EkIpcServer *m_server;
    int m_minimumFields;
    QPointer<QWidget> m_window;
};
