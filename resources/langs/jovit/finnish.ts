<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ei hakuhistoriaa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tyhjennä hakuhistoria</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Tiedoston eheyden tarkistin</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Tarkista tiedosto</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Tiivistealgoritmi:</translation>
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
        <translation>Anna tunnettu tiiviste:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Valitse tarkistettava tiedosto:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Tarkista</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Laske tiiviste</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Valitse tiedosto tiivisteelle:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Tiiviste:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Anna tiedoston tiiviste.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Valitse tarkistettava tiedosto.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Valitse tiedosto, jonka tiiviste lasketaan.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Valitse tarkistettava tiedosto</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Valitse tiedosto</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Valittua tiedostoa ei voi avata.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Tarkistus onnistui.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Tarkistus epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Tiedoston tiivistettä ei voitu laskea.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Tiiviste on laskettu.</translation>
    </message>
</context>
</TS>
