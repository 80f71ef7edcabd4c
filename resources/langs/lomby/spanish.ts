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
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu se ha cerrado inesperadamente. Disculpe las molestias.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Enviando informe de error...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Informe de error enviado.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Enviar informe</translation>
    </message>
</context>
</TS>
