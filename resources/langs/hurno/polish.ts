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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Pobieranie obrazów z sieci - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Adres strony:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Typy i minimalne rozmiary obrazów:</translation>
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
        <translation>Ścieżka zapisu:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Obrazy:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Skala widoku:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Pobieranie obrazów zakończone</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Pobieranie obrazów z sieci</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Nieprawidłowy adres strony</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Nie można wczytać adresu</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Zapisane obrazy:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Wybierz folder na pobrane pliki</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Powiadomienie o pobieraniu Dorvu</translation>
    </message>
</context>
</TS>
