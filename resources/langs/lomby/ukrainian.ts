<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Немає історії пошуку</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистити історію пошуку</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Програма Dorvu аварійно завершилася. Просимо вибачення за незручності.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Надсилання звіту про помилку...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Звіт про помилку надіслано.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Звіт про збій</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Надіслати звіт про помилку</translation>
    </message>
</context>
</TS>
