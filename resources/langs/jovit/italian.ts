<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Nessuna ricerca</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Cancella cronologia ricerche</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Verifica integrità file</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Verifica file</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Algoritmo di hash:</translation>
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
        <translation>Inserire l&apos;hash noto del file:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>File da verificare:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Calcola hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>File di cui calcolare l&apos;hash:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Hash del file:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Indicare l&apos;hash del file.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Selezionare un file da verificare.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Selezionare un file per calcolarne l&apos;hash.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Seleziona un file da verificare</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Seleziona un file</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Impossibile aprire il file scelto.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Verifica del file riuscita.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Verifica del file non riuscita.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Impossibile calcolare l&apos;hash del file.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>L&apos;hash del file è stato calcolato.</translation>
    </message>
</context>
</TS>
