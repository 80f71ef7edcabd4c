#pragma once

#include "core/engine/httpftp/ekconnectionview.h"

#include <functional>
#include <optional>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class EkSliceProgressBar;
class QLabel;
class QTableWidget;
class QToolButton;

// The widgets of the HTTP/FTP task's general tab; they belong to the main window's form.
struct EkHttpFtpPaneWidgets
{
    QLabel *urlHost = nullptr;
    QToolButton *urlHostButton = nullptr;
    QLabel *fileName = nullptr;
    QLabel *sha1 = nullptr;
    QLabel *savePath = nullptr;
    QToolButton *previewButton = nullptr;
    QTableWidget *connections = nullptr;
    EkSliceProgressBar *downloadedBar = nullptr;
    QLabel *failureCaption = nullptr; // shown, with the reason beside it, for a failed task only
    QLabel *failure = nullptr;
};

// What the pane reads of a running task. The task thread publishes its connections as snapshots
// and keeps the pane's own per-connection marks, so that the window never reads a connection the
// task thread is changing.
class EkHttpFtpPaneSource
{
public:
    virtual ~EkHttpFtpPaneSource() = default;
    virtual QList<EkConnectionView> connectionViews() const = 0;
    // Every connection's received bytes and the moment (milliseconds since 1970), as the base of
    // its next shown rate; a connection marked less than a rate window ago keeps its mark
    // (EkConnectionView::rateWindowPassed).
    virtual void markPaneShown(qint64 msecsSinceEpoch) = 0;
    virtual bool previewReady() const = 0;
    // Why the task failed, while it is failed; empty otherwise.
    virtual QString failureText() const { return QString(); }
};

// The general tab of the HTTP/FTP detail pane: file, folder, SHA-1, the download host with its
// country, one row per connection and the task-wide slice bar. Window thread only.
class EkHttpFtpPane : public QObject
{
    Q_OBJECT
public:
    enum Mode {
        Rebuild = 0, // the connection rows are made anew
        Update = 1,  // the rows of the task shown last are rewritten in place
    };

    EkHttpFtpPane(const EkHttpFtpPaneWidgets &widgets, const QString &organizationName,
                  const QString &applicationName, QObject *parent = nullptr);

    // Milliseconds since 1970; the system clock unless a test gives its own.
    void setClock(std::function<qint64()> clock);
    // A country code for an IPv4 address, "-1" for none; nothing while the geo-IP table is not
    // loaded yet.
    void setGeoLookup(std::function<std::optional<QString>(quint32)> lookup);
    void setSliceCount(int count) { m_sliceCount = count; }

    // Fills the tab. `source` is the task's running thread, null when it has none; `key` is the
    // task's save path, `taskId` names its stored group.
    void fillGeneralTab(EkHttpFtpPaneSource *source, Mode mode, const QString &key, const QString &taskId);

    // The icon the host button shows, as a resource path.
    QString hostIconPath() const { return m_hostIconPath; }

    // The host's last two labels ("www.example.com" gives "example.com"); one or two labels are
    // the whole host.
    static QString secondLevelDomain(const QString &host);
    // The location viewer's arguments for the host label's text ("host [address]"): "/geo-ip" and
    // address "&" domain; empty when the text holds no bracketed address.
    static QStringList locationViewerArguments(const QString &hostLabelText);
    // An address as shown to the user: never with its user name or password.
    static QString displayUrl(const QString &url);
    // The state column's text and icon of a connection state.
    static void stateLook(int state, QString *text, QString *iconPath);

private:
    void fillHost(const QString &taskId, const QString &url, const QString &address, const QString &storedCode);
    void buildRows(const QList<EkConnectionView> &views, qint64 now);
    // False when the rows no longer match the task's connections (a new run, a new connection).
    bool updateRows(const QList<EkConnectionView> &views, qint64 now);
    void fillRowTexts(int row, const EkConnectionView &view);
    void fillTaskBar(EkHttpFtpPaneSource *source, const QList<EkConnectionView> &views, int storedState);

    EkHttpFtpPaneWidgets m_widgets;
    QString m_organizationName;
    QString m_applicationName;
    std::function<qint64()> m_clock;
    std::function<std::optional<QString>(quint32)> m_geoLookup;
    int m_sliceCount = 200;
    QString m_hostIconPath;
};
