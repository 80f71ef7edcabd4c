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
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Το Dorvu κατέρρευσε. Ζητούμε συγγνώμη για την ταλαιπωρία.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Αποστολή αναφοράς σφάλματος...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Η αναφορά σφάλματος στάλθηκε.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Αναφορά σφάλματος</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Αποστολή αναφοράς</translation>
    </message>
</context>
</TS>
