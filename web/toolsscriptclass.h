#pragma once

#include <QJSValue>
#include <QObject>

class QJSEngine;

// Installs the plug-ins' 18 global text and URL functions on an engine. Each checks how many
// arguments it was called with before anything else and gives undefined on a wrong count. Texts
// and numbers come back as plain strings and numbers; splitString gives an array of strings.
class ToolsScriptClass : public QObject
{
    Q_OBJECT
public:
    // The engine must outlive this object; delete this object before the engine.
    explicit ToolsScriptClass(QJSEngine *engine);

    // The installed names, in the order they are installed.
    static QStringList functionNames();

    // Called by the installed functions with the index of the function and its arguments.
    Q_INVOKABLE QJSValue call(int function, const QJSValue &arguments);

private:
    QJSEngine *m_engine;
};
