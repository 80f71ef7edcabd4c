<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Nessuna ricerca</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Cancella cronologia ricerche</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu si è chiuso in modo anomalo. Ci scusiamo per l&apos;inconveniente.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Invio del rapporto di errore...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Il rapporto di errore è stato inviato.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Rapporto di errore</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Invia rapporto di errore</translation>
    </message>
</context>
</TS>
