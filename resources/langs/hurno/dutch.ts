<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Geen zoekgeschiedenis</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Zoekgeschiedenis wissen</translation>
    </message>
</context>
<context>
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Webafbeeldingen-downloader - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Webpagina-adres:</translation>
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
        <translation>Afbeeldingstypen en minimale afmetingen:</translation>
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
        <translation>Opslagpad:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Afbeeldingen:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Weergave schalen:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online hulp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Afbeelding bekijken</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Webafbeeldingen gedownload</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Webafbeeldingen-downloader</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Ongeldig webpagina-adres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Kan de URL niet laden</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Opgeslagen afbeeldingen:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Kies de map voor gedownloade bestanden</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Dorvu-downloadmelding</translation>
    </message>
</context>
</TS>
