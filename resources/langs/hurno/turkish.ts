<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Arama kaydı yok</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Arama geçmişini temizle</translation>
    </message>
</context>
<context>
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Web Resmi İndirici - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Web sayfası adresi:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Resim türleri ve en küçük boyutlar:</translation>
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
        <translation>Kaydetme yolu:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Resimler:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Görünüm ölçeği:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Çevrimiçi yardım</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Resmi önizle</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Web resimlerinin indirilmesi tamamlandı</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Web Resmi İndirici</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Geçersiz web sayfası adresi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Adres yüklenemedi</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Kaydedilen resimler:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>İndirilen dosyalar için klasör seçin</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Dorvu indirme bildirimi</translation>
    </message>
</context>
</TS>
