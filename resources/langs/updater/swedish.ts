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
    <name>Updater::EkPluginUpdater</name>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>Ett uppdateringspaket finns att hämta. Vill du fortsätta?</translation>
    </message>
</context>
<context>
    <name>Updater::EkUpdateHttp</name>
    <message>
        <source>Request failed: %1</source>
        <translation>Begäran misslyckades: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Hämtningen misslyckades: %1.</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>servern svarade inte i tid</translation>
    </message>
</context>
</TS>
