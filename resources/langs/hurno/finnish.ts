<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ei hakuhistoriaa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tyhjennä hakuhistoria</translation>
    </message>
</context>
<context>
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Verkkokuvien lataaja - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Verkkosivun osoite:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataus</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Kuvatyypit ja vähimmäiskoot:</translation>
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
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Kuvat:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Näkymän koko:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ohje verkossa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Poista kuva</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Esikatsele kuvaa</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Verkkokuvat ladattu</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Verkkokuvien lataaja</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Virheellinen verkkosivun osoite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Osoitetta ei voitu ladata</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Tallennetut kuvat:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Valitse ladattujen tiedostojen kansio</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Dorvun latausilmoitus</translation>
    </message>
</context>
</TS>
