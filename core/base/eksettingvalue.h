#pragma once

#include <utility>

#include <QSettings>
#include <QString>
#include <QVariant>

// Keys of the settings store as typed values: the owner of a group spells each key's path once, and
// every reader and writer goes through it, so a key is read as one type by one rule everywhere. The
// store may be opened at its root or inside a group that holds the key.

// The key's name within the store's current group.
inline QString ekSettingKeyIn(const QSettings &store, const QString &path)
{
    const QString group = store.group();
    if (!group.isEmpty() && path.startsWith(group) && path.size() > group.size() && path.at(group.size()) == QLatin1Char('/'))
        return path.mid(group.size() + 1);
    return path;
}

template <typename T>
class EkSettingValue
{
public:
    explicit EkSettingValue(const char *path) : m_path(QString::fromLatin1(path)) {}
    explicit EkSettingValue(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    bool isStored(const QSettings &store) const { return store.contains(ekSettingKeyIn(store, m_path)); }
    // The stored value, or `missing` when the store holds none.
    T value(const QSettings &store, const T &missing = T()) const
    {
        const QString key = ekSettingKeyIn(store, m_path);
        return store.contains(key) ? store.value(key).template value<T>() : missing;
    }
    void setValue(QSettings &store, const T &value) const
    {
        store.setValue(ekSettingKeyIn(store, m_path), QVariant::fromValue(value));
    }
    void remove(QSettings &store) const { store.remove(ekSettingKeyIn(store, m_path)); }

private:
    QString m_path;
};

// A 0/1 switch, stored as an integer. Each switch has one rule for what a missing key or a number
// that no writer stores (2, say) means; writers store 1 or 0.
class EkSettingFlag : public EkSettingValue<int>
{
public:
    enum Rule {
        OnUnlessZero,  // a missing key is on
        OnlyOne,       // a missing key is off, and so is anything but 1
        MissingOrOne,  // a missing key is on; a stored value only when 1
        StoredNotZero, // a missing key is off; a stored value unless 0
    };

    EkSettingFlag(const char *path, Rule rule) : EkSettingValue<int>(path), m_rule(rule) {}

    bool isOn(const QSettings &store) const
    {
        if (!isStored(store))
            return m_rule == OnUnlessZero || m_rule == MissingOrOne;
        const int stored = value(store);
        return (m_rule == OnlyOne || m_rule == MissingOrOne) ? stored == 1 : stored != 0;
    }
    void setOn(QSettings &store, bool on) const { setValue(store, on ? 1 : 0); }

private:
    Rule m_rule;
};

// A group of keys that is removed as a whole.
class EkSettingGroup
{
public:
    explicit EkSettingGroup(const char *path) : m_path(QString::fromLatin1(path)) {}
    explicit EkSettingGroup(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    void remove(QSettings &store) const { store.remove(ekSettingKeyIn(store, m_path)); }

private:
    QString m_path;
};
