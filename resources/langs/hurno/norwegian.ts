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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Nettbildelaster - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Nettsideadresse:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedlasting</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Bildetyper og minste størrelser:</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Skaler visning:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Hjelp på nettet</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Fjern bilde</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Forhåndsvis bilde</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Nedlasting av nettbilder fullført</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Nettbildelaster</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Ugyldig nettsideadresse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Kunne ikke laste adressen</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Lagrede bilder:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Velg mappen for nedlastede filer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Dorvu-nedlastingsvarsel</translation>
    </message>
</context>
</TS>
