<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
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
        <translation>Søk...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søk</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tøm søkehistorikk</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Filintegritetskontroll</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Kontroller fil</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Hashalgoritme:</translation>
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
        <translation>Skriv inn kjent filhash:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Velg filen som skal kontrolleres:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Beregn hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Velg en fil å beregne hash for:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Filhash:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Oppgi filens hash.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Velg en fil å kontrollere.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Velg en fil å beregne hash for.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Velg en fil å kontrollere</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Velg en fil</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Kan ikke åpne den valgte filen.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Filkontrollen bestått.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Filkontrollen mislyktes.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Kunne ikke beregne filens hash.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Filens hash er beregnet.</translation>
    </message>
</context>
</TS>
