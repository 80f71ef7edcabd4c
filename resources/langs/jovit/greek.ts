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
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Έλεγχος ακεραιότητας αρχείων</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Έλεγχος αρχείου</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Αλγόριθμος hash:</translation>
    </message>
    <message>
        <source>MD4</source>
        <translation>MD4</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA-1</source>
        <translation>SHA-1</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter the known file hash:</source>
        <translation>Εισαγάγετε το γνωστό hash:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Αρχείο για έλεγχο:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Υπολογισμός hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Αρχείο για υπολογισμό hash:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Hash αρχείου:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Υπολογισμός</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Δώστε το hash του αρχείου.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Επιλέξτε αρχείο για έλεγχο.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Επιλέξτε αρχείο για υπολογισμό hash.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Επιλέξτε αρχείο για έλεγχο</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Επιλέξτε αρχείο</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Αδύνατο το άνοιγμα του αρχείου.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Ο έλεγχος πέτυχε.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Ο έλεγχος απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Αδύνατος ο υπολογισμός του hash.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Το hash υπολογίστηκε.</translation>
    </message>
</context>
</TS>
