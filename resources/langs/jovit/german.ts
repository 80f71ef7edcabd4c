<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Keine Suchbegriffe</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Suchverlauf löschen</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Dateiintegritätsprüfer</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Datei prüfen</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Hash-Algorithmus:</translation>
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
        <translation>Bekannten Datei-Hash eingeben:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Zu prüfende Datei auswählen:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Hash berechnen</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Datei für die Hash-Berechnung auswählen:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Datei-Hash:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Bitte den Datei-Hash angeben.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Bitte eine zu prüfende Datei auswählen.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Bitte eine Datei für die Hash-Berechnung auswählen.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Zu prüfende Datei auswählen</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Die ausgewählte Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Dateiprüfung bestanden.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Dateiprüfung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Der Hash dieser Datei konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Der Datei-Hash wurde berechnet.</translation>
    </message>
</context>
</TS>
