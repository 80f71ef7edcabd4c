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
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Bestandsintegriteitscontrole</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Bestand controleren</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Hash-algoritme:</translation>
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
        <translation>Voer de bekende bestandshash in:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Kies het te controleren bestand:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Hash berekenen</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Kies een bestand voor de hash:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Bestandshash:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Geef de bestandshash op.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Kies een bestand om te controleren.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Kies een bestand om de hash te berekenen.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Kies een bestand om te controleren</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Kies een bestand</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Kan het gekozen bestand niet openen.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Bestandscontrole geslaagd.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Bestandscontrole mislukt.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>De hash van dit bestand kon niet worden berekend.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>De bestandshash is berekend.</translation>
    </message>
</context>
</TS>
