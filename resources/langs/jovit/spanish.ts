<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Sin búsquedas</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Borrar historial de búsqueda</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Verificador de integridad</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Verificar archivo</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Algoritmo hash:</translation>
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
        <translation>Hash conocido del archivo:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Archivo a verificar:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Calcular hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Archivo para calcular el hash:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Hash del archivo:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Indique el hash del archivo.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Elija un archivo a verificar.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Elija un archivo para calcular el hash.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Elegir archivo a verificar</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>No se puede abrir el archivo elegido.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Verificación correcta.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Verificación fallida.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>No se pudo calcular el hash de este archivo.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Hash calculado.</translation>
    </message>
</context>
</TS>
