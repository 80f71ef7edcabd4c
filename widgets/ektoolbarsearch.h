#pragma once

#include "widgets/eksearchlineedit.h"

#include <QString>

class QAction;
class QMovie;
class QStringListModel;

// The search box of the search tool bar: keeps a history of searches in the settings store
// (group "ToolbarSearch"), offers it as completions and as the menu of the search picture, and
// emits search() with the trimmed keywords.
class EkToolbarSearch : public EkSearchLineEdit
{
    Q_OBJECT
public:
    EkToolbarSearch(QWidget *parent, const QString &organizationName, const QString &applicationName);
    ~EkToolbarSearch() override;

    // Newest first.
    QStringList records() const;
    int maxNum() const { return m_maxNum; }

signals:
    void search(const QString &keywords);

public slots:
    void clear();
    void startSearchAnimation();
    void stopSearchAnimation();
    void searchNow();

private slots:
    void save();
    void aboutToShowMenu();
    void triggeredMenuAction(QAction *action);

private:
    QString m_organizationName;
    QString m_applicationName;
    int m_maxNum;
    QStringListModel *m_model;
    QMovie *m_movie;
};
