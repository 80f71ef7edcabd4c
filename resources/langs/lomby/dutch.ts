<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Geen zoekgeschiedenis</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Zoekgeschiedenis wissen</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu is vastgelopen. Onze excuses voor het ongemak.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Foutrapport wordt verzonden...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Het foutrapport is verzonden.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Crashrapport</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Foutrapport verzenden</translation>
    </message>
</context>
</TS>
