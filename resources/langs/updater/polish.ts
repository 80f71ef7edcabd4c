<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Brak wyszukiwań</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Wyczyść historię wyszukiwania</translation>
    </message>
</context>
<context>
    <name>Updater::EkPluginUpdater</name>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>Dostępny jest pakiet aktualizacji. Czy kontynuować?</translation>
    </message>
</context>
<context>
    <name>Updater::EkUpdateHttp</name>
    <message>
        <source>Request failed: %1</source>
        <translation>Żądanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Pobieranie nie powiodło się: %1.</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>serwer nie odpowiedział na czas</translation>
    </message>
</context>
</TS>
