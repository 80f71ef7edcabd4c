<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søk</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tøm søkehistorikk</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu krasjet. Vi beklager ulempene.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Sender feilrapport...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Feilrapporten er sendt.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Krasjrapport</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Send feilrapport</translation>
    </message>
</context>
</TS>
