<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
