<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ei hakuhistoriaa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tyhjennä hakuhistoria</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu kaatui. Pahoittelemme aiheutunutta haittaa.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Lähetetään virheraporttia...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Virheraportti on lähetetty.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Kaatumisraportti</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Lähetä virheraportti</translation>
    </message>
</context>
</TS>
