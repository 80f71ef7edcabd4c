<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Keine Suchbegriffe</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Suchverlauf löschen</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu ist abgestürzt. Wir bitten die Unannehmlichkeiten zu entschuldigen.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Fehlerbericht wird gesendet...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Der Fehlerbericht wurde gesendet.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Absturzbericht</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Fehlerbericht senden</translation>
    </message>
</context>
</TS>
