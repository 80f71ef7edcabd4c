#pragma once

#include <QSet>
#include <QTranslator>

// Translates every text by putting a prefix in front and remembers which (context, text) pairs
// were asked for, so tests can prove that a text goes through the translation call.
class PrefixTranslator : public QTranslator
{
public:
    explicit PrefixTranslator(const QString &prefix) : m_prefix(prefix) {}

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!sourceText || !*sourceText)
            return QString();
        m_asked.insert(QString::fromUtf8(context) + QLatin1Char('/') + QString::fromUtf8(sourceText));
        return m_prefix + QString::fromUtf8(sourceText);
    }

    bool wasAsked(const char *context, const char *sourceText) const
    {
        return m_asked.contains(QString::fromUtf8(context) + QLatin1Char('/') + QString::fromUtf8(sourceText));
    }

private:
    QString m_prefix;
    mutable QSet<QString> m_asked;
};
