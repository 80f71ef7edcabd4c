<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Καμία αναζήτηση</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Διαγραφή ιστορικού αναζήτησης</translation>
    </message>
</context>
<context>
    <name>Kelpa::Dialog</name>
    <message>
        <source>Location</source>
        <translation>Τοποθεσία</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
</context>
<context>
    <name>Kelpa::EkWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>Αδυναμία σύνδεσης με τον διακομιστή</translation>
    </message>
</context>
</TS>
