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
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Ekran resmi açıklaması</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Açıklama resimleri: (göstermek veya gizlemek için resme çift tıklayın)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Resim ekle</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Resimleri kaldır</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Saydamlık rengi seç</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Otomatik kip</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Açıklama resmi ekle</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Resim dosyaları (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Yeni kayıt</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Kayıt türü:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Ekran videosu</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Kamera videosu</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Ekran/mikrofon sesi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Ses girişi:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Kayıt alanı:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Kaydetme yolu:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Diğer:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Kayıt sırasında pencereyi gizle</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Bitince klasörü aç</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Bitince medya dosyasını oynat</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video ayarları</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Sıkıştırma kalitesi:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Kare hızı:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>kare/sn</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Eşitleme:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Ses/video serpiştirme aralığı</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>İmleci kaydet</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Saydam pencereleri kaydet</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ses ayarları</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Örnekleme frekansı:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bit/örnek:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanallar:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Ses gecikmesi:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Kayıt ses düzeyi:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Ses kaydet</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Video girişi:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Süre sınırı:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3 bit hızı:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>bit/sn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Ses aygıtı bulunamadı. Lütfen ses yapılandırmanızı denetleyin.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Video yakalama aygıtı bulunamadı. Lütfen kamera yapılandırmanızı denetleyin.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Medya (*.wmv *.avi);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Kayıt yolu çok uzun. Lütfen daha kısa bir yol seçin.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 dakika</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 dakika</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 dakika</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 dakika</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 dakika</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 dakika</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 dakika</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 dakika</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 dakika</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Tüm ekran</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Ekran bölgesi</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Ses/Video Kaydedici - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Yeni kayıt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Ekran resmi açıklaması</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Dorvu hakkında</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Ses/Video Kaydedici</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Kaydı duraklatmak için sağ alttaki tepsi simgesine tıklayın veya Ctrl+P&apos;ye basın.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Ses aygıtı veri kaydedemedi. Lütfen &apos;Ses ayarları&apos; altında &apos;Ses kaydet&apos; seçimini kaldırın.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Kayıt %1 konumuna kaydedilemedi.</translation>
    </message>
</context>
</TS>
