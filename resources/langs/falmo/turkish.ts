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
    <name>Falmo::EkPlayerPage</name>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>End of the play list</source>
        <translation>Çalma listesinin sonu</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Oynatılacak bir şey yok</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>%1 oynatılamıyor</translation>
    </message>
</context>
<context>
    <name>Falmo::EkWebFrameTalker</name>
    <message>
        <source>This system&apos;s web engine cannot play video.</source>
        <translation>Bu sistemin web motoru video oynatamıyor.</translation>
    </message>
</context>
<context>
    <name>Falmo::MainWindow</name>
    <message>
        <source>MP4/FLV Media Player - Dorvu</source>
        <translation>MP4/FLV Medya Oynatıcı - Dorvu</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Play List</source>
        <translation>Çalma listesi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Çevrimiçi yardım</translation>
    </message>
    <message>
        <source>Show/Hide Play List</source>
        <translation>Çalma listesini göster/gizle</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Remove Non-existent Entries</source>
        <translation>Var olmayan girdileri kaldır</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>URL aç</translation>
    </message>
    <message>
        <source>MP4/FLV Media Player</source>
        <translation>MP4/FLV Medya Oynatıcı</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Medya dosyalarını seçin</translation>
    </message>
    <message>
        <source>Streaming Media Files (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;All Files (*)</source>
        <translation>Akış medya dosyaları (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;Tüm dosyalar (*)</translation>
    </message>
</context>
</TS>
