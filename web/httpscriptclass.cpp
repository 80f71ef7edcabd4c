#include "web/httpscriptclass.h"

#include "web/http.h"
#include "web/httpscriptprototype.h"

#include <QJSEngine>

namespace {

// Each row: method, fewest arguments, how each argument is read, defaults of trailing ones.
// Arguments take their string, boolean or 32-bit integer form as the script engine gives them.
const char kInstaller[] = R"JS(
(function (nativeClass, methods) {
    'use strict';
    var natives = new WeakMap();
    var S = function (v) { return String(v); };
    var B = function (v) { return !!v; };
    var I = function (v) { return v | 0; };
    var table = [
        ['downloadWebpage', 1, [S, B], [undefined, true]],
        ['downloadWebpageEx', 2, [S, B, B], [undefined, undefined, true]],
        ['downloadWebpagePost', 2, [S, S, B], [undefined, undefined, true]],
        ['downloadWebpagePostEx', 3, [S, S, B, B], [undefined, undefined, undefined, true]],
        ['downloadWebpageHeaders', 1, [S, S], [undefined, '\n']],
        ['addCookie', 1, [S], []],
        ['addCookies', 1, [S, S], [undefined, '|']],
        ['getCookies', 0, [S], ['|']],
        ['clearCookies', 0, [], []],
        ['setCookiesEnabled', 1, [B], []],
        ['addHeaderParameter', 2, [S, S], []],
        ['clearHeaderParameters', 0, [], []],
        ['setMaxRetries', 1, [I], []],
        ['setTimeOutOption', 1, [B], []],
        ['setTimeOut', 1, [I], []],
        ['setMaxAutoJumps', 1, [I], []],
        ['setUserAgent', 1, [S], []],
        ['getLastError', 0, [], []],
        ['getLastStopReason', 0, [], []]
    ];
    function Http() {
        var object = Object.create(Http.prototype);
        natives.set(object, nativeClass.create());
        return object;
    }
    table.forEach(function (row) {
        var name = row[0], fewest = row[1], readers = row[2], defaults = row[3];
        Object.defineProperty(Http.prototype, name, {
            enumerable: false, writable: true, configurable: true,
            value: function () {
                var http = natives.get(this);
                if (http === undefined)
                    return undefined;
                if (arguments.length < fewest)
                    throw new TypeError('too few arguments in call to ' + name + '()');
                var args = [http];
                for (var i = 0; i < readers.length; ++i)
                    args.push(i < arguments.length ? readers[i](arguments[i]) : defaults[i]);
                return methods[name].apply(methods, args);
            }
        });
    });
    return Http;
})
)JS";

} // namespace

HttpScriptClass::HttpScriptClass(QJSEngine *engine)
    : QObject(nullptr), m_methods(new HttpScriptPrototype(this))
{
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(m_methods, QJSEngine::CppOwnership);
    const QJSValue installer = engine->evaluate(QString::fromLatin1(kInstaller));
    m_constructor = installer.call({engine->newQObject(this), engine->newQObject(m_methods)});
    m_prototype = m_constructor.property(QStringLiteral("prototype"));
    engine->globalObject().setProperty(QStringLiteral("Http"), m_constructor);
}

HttpScriptClass::~HttpScriptClass() = default;

QObject *HttpScriptClass::create()
{
    auto *http = new Http;
    QJSEngine::setObjectOwnership(http, QJSEngine::JavaScriptOwnership);
    return http;
}
