<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Brak wyszukiwań</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Wyczyść historię wyszukiwania</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Program Dorvu uległ awarii. Przepraszamy za utrudnienia.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Wysyłanie raportu o błędzie...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Raport o błędzie został wysłany.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Raport o awarii</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Wyślij raport o błędzie</translation>
    </message>
</context>
</TS>
