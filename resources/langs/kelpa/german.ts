<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dialog</name>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>Keine Verbindung zum Server möglich</translation>
    </message>
</context>
</TS>
