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
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu аварийно завершился. Приносим извинения за неудобства.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Отправка отчёта об ошибке...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Отчёт об ошибке отправлен.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Отчёт о сбое</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Отправить отчёт</translation>
    </message>
</context>
</TS>
