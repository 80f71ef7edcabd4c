<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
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
        <translation>Sök...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Inga sökningar</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Rensa sökhistorik</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu kraschade. Vi ber om ursäkt för besväret.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Skickar felrapport...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Felrapporten har skickats.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Kraschrapport</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Skicka felrapport</translation>
    </message>
</context>
</TS>
