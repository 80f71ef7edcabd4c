<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søgninger</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Ryd søgehistorik</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Filintegritetskontrol</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Kontrollér fil</translation>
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
        <translation>Indtast den kendte filhash:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Vælg filen, der skal kontrolleres:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Kontrollér</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Beregn hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Vælg en fil at beregne hash for:</translation>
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
        <translation>Angiv filens hash.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Vælg en fil, der skal kontrolleres.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Vælg en fil, som hashen skal beregnes for.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Vælg en fil at kontrollere</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Vælg en fil</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Den valgte fil kan ikke åbnes.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Filkontrollen bestået.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Filkontrollen mislykkedes.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Filens hash kunne ikke beregnes.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Filens hash er beregnet.</translation>
    </message>
</context>
</TS>
