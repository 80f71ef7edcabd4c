<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søgninger</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Ryd søgehistorik</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu er gået ned. Vi beklager ulejligheden.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Sender fejlrapport...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Fejlrapporten er sendt.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Nedbrudsrapport</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Send fejlrapport</translation>
    </message>
</context>
</TS>
