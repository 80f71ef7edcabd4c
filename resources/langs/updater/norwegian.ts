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
    <name>Updater::EkPluginUpdater</name>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>En oppdateringspakke kan lastes ned. Vil du fortsette?</translation>
    </message>
</context>
<context>
    <name>Updater::EkUpdateHttp</name>
    <message>
        <source>Request failed: %1</source>
        <translation>Forespørselen mislyktes: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Nedlasting mislyktes: %1.</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>serveren svarte ikke i tide</translation>
    </message>
</context>
</TS>
