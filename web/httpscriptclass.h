#pragma once

#include <QJSValue>
#include <QObject>

class HttpScriptPrototype;
class QJSEngine;

// Installs the global constructor "Http" on a plug-in's engine. `Http()` and `new Http()` both
// give a new object with a native Http of its own; its methods live, non-enumerable, on the
// shared prototype, and the native is reachable only through them, so a script that enumerates
// an Http object finds nothing but what it assigned itself.
class HttpScriptClass : public QObject
{
    Q_OBJECT
public:
    // The engine must outlive this object; delete this object before the engine.
    explicit HttpScriptClass(QJSEngine *engine);
    ~HttpScriptClass() override;

    QJSValue prototype() const { return m_prototype; }
    QJSValue constructor() const { return m_constructor; }
    QString name() const { return QStringLiteral("Http"); }

    // Called by the script constructor: a new native, owned by the script object.
    Q_INVOKABLE QObject *create();

private:
    HttpScriptPrototype *m_methods;
    QJSValue m_prototype;
    QJSValue m_constructor;
};
