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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Λήψη εικόνων ιστού - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Διεύθυνση σελίδας:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Τύποι και ελάχιστα μεγέθη εικόνων:</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Εικόνες:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Κλίμακα προβολής:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Βοήθεια στο διαδίκτυο</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Αφαίρεση εικόνας</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Προβολή εικόνας</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Αφαίρεση όλων</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Οι εικόνες ιστού λήφθηκαν</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Λήψη εικόνων ιστού</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Λάθος διεύθυνση ιστοσελίδας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Αδύνατη η φόρτωση της διεύθυνσης</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Αποθηκευμένες εικόνες:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Επιλέξτε τον φάκελο για τα ληφθέντα αρχεία</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Ειδοποίηση λήψης Dorvu</translation>
    </message>
</context>
</TS>
