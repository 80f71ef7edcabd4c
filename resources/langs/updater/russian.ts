<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Нет истории поиска</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистить историю поиска</translation>
    </message>
</context>
<context>
    <name>Updater::EkPluginUpdater</name>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>Доступен пакет обновления. Продолжить?</translation>
    </message>
</context>
<context>
    <name>Updater::EkUpdateHttp</name>
    <message>
        <source>Request failed: %1</source>
        <translation>Запрос не выполнен: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Загрузка не удалась: %1.</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>сервер не ответил вовремя</translation>
    </message>
</context>
</TS>
