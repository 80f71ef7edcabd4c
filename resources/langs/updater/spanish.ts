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
    <name>Updater::EkPluginUpdater</name>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>Hay un paquete de actualización disponible. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>Updater::EkUpdateHttp</name>
    <message>
        <source>Request failed: %1</source>
        <translation>La solicitud falló: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>La descarga falló: %1.</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
</context>
</TS>
