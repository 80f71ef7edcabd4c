<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Nessuna ricerca</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Cancella cronologia ricerche</translation>
    </message>
</context>
<context>
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Scarica immagini web - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Indirizzo della pagina:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Tipi e dimensioni minime delle immagini:</translation>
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
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Immagini:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Scala vista:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Guida in linea</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Download delle immagini web completato</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Scarica immagini web</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Indirizzo della pagina non valido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Impossibile caricare l&apos;indirizzo</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Immagini salvate:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Scegli la cartella dei file scaricati</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Notifica di download di Dorvu</translation>
    </message>
</context>
</TS>
