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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Webbildhämtare - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Webbsidesadress:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedladdning</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Bildtyper och minsta storlekar:</translation>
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
        <translation>Sparsökväg:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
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
        <translation>Skala vy:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Onlinehjälp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Förhandsvisa bild</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Hämtningen av webbilder är klar</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Webbildhämtare</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Ogiltig webbsidesadress</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Det gick inte att läsa in adressen</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Sparade bilder:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Välj mappen för hämtade filer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Dorvu-hämtningsavisering</translation>
    </message>
</context>
</TS>
