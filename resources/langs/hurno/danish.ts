<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søgninger</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Ryd søgehistorik</translation>
    </message>
</context>
<context>
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Webbillede-downloader - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Websideadresse:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Billedtyper og minimumsstørrelser:</translation>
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
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Billeder:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Skaler visning:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Fjern billede</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Vis billede</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Webbillederne er hentet</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Webbillede-downloader</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Ugyldig websideadresse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Adressen kunne ikke indlæses</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Gemte billeder:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Vælg mappen til hentede filer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Dorvu-downloadbesked</translation>
    </message>
</context>
</TS>
