<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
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
        <translation>Sök...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Inga sökningar</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Rensa sökhistorik</translation>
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
        <translation>Kontrollera fil</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Hashalgoritm:</translation>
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
        <translation>Ange filens kända hash:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Välj filen som ska kontrolleras:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Kontrollera</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Beräkna hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Välj en fil att beräkna hash för:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Filhash:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Ange filens hash.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Välj en fil att kontrollera.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Välj en fil att beräkna hash för.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Välj en fil att kontrollera</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Välj en fil</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Den valda filen kan inte öppnas.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Filkontrollen godkänd.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Filkontrollen misslyckades.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Det gick inte att beräkna filens hash.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Filens hash har beräknats.</translation>
    </message>
</context>
</TS>
