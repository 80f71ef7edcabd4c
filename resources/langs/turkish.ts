<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Paylaşılıyor</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Eş dosyanızı istiyor</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Eşin dosyasını istiyorsunuz</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokol el sıkışması</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Giden bağlantı</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Eş gönderme kipinde</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Şifreli]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT ağı</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Eş değişimi</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Yerel ağ</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Önbellek</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT istemcisi</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web kaynağı</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Toplam %1 dosya - %2 sayfa</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Süper paylaşım yalnızca ilk paylaşımcı için önerilir. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Denetleniyor</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Alınıyor</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Paylaşılıyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Bu eş engellensin mi?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Daha yüksek</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>En yüksek</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Yok sayıldı</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Bu görevin torrent dosyası eksik: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Bu görevin torrent dosyası okunamıyor: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Bu görevin torrent dosyası bozuk (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Bu görevin torrent dosyasında dosya yok: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Bu torrentin bir dosyası klasörünün dışına kaydedilecekti: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Geçersiz magnet bağlantısı</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Bu magnet bağlantısı bir dosyayı torrent yerine SHA-1 özetiyle (urn:sha1) gösteriyor: BitTorrent ile indirilemez.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Magnet bağlantısında BitTorrent özeti (xt=urn:btih:...) yok.</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Geçersiz özet</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Bu çalıştırılabilir bir dosya.
Açmadan önce virüs taraması yapın.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Vekil</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virüs taraması</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Disk önbelleği</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Temel ayarlar</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Dorvu&apos;yu sistem açılışında başlat</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Kapatınca sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Görev bitince bildir</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Her açılışta güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Hız panelinin gösterim sınırı:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Kayan pencereyi göster</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>İndirme ayarları</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Kaydetme yeri:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Panodaki URL dosya türlerini izle</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>İzlenen dosya türleri:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP görevi için en çok parça</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>En çok yeniden deneme:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ağ ayarları</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Dinleme bağlantı noktası aralığı ve yönlendirme</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Dinleme portu -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Rastgele portlar</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP port eşlemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP port eşlemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Bağlantı ve bant genişliği</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>En çok bağlantı:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Yarı açık TCP bağlantı sınırı</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bant genişliği sınırı</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Gönderme:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>İndirme:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Paylaşım ve yayma</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Paylaşım oranı (gönderme/indirme):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>En uzun paylaşım süresi:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Kaynak bulma yöntemleri</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT ağları</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (yerel keşif)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu ağı</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Vekil ayarları</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Açık vekil sunucu listesi</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Sistem vekil ayarlarını yükle</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Vekil - Arama</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Vekil yok</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Vekil listesinden yükle</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Vekil - HTTP/FTP indirmeleri</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Vekil - P2P indirmeleri</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Güvenlik ayarları</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Gelen ve giden verileri şifrele</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Şu IP adresi aralıklarını engelle</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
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
        <source>Content Lock Settings</source>
        <translation>İçerik kilidi</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>İçerik kilidi belirtilen arama sözcüklerini süzer ve bazı içerikleri ebeveyn denetimiyle kilitler.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Kilidi açmak için parolayı girin</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Kilitlemek için parolayı iki kez girin</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Anahtar sözcükler:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Kilit açılma zamanı:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Virüs taraması ayarları</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>İndirilen dosyaları bu antivirüsle tara</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Program yolu:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Program bağımsız değişkenleri:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Disk önbelleği ayarları</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Dorvu tarafından yönetilir</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Özel ayarlar</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Önbellek boyutu:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Önbellek zaman aşımı:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tümünü sıfırla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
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
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Tüm ayarlar sıfırlansın mı? Onaylamak için Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>İki IPv4 adresi girin; ilki ikincisinden büyük olmasın.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Ayarlar %1 içine kaydedilemedi.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>İçerik kilitli. Son değişiklik:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>İçerik kilitli DEĞİL. Son değişiklik:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Parolayı iki kez girin.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>İki parola eşleşmiyor.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>En az 6 harf veya rakamdan oluşan bir parola girin.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Başlangıç girdisi %1 yazılamadı.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Başlangıç girdisi %1 kaldırılamadı.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Kaydetme yolu seçin</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>&quot;%1&quot; vekilinin parolası korunamadı ve kaydedilmedi.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Antivirüs programı seçin</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Toplam boyut:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 KB</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 KB</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 KB</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 KB</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 KB</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 KB</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 KB</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrent yolu:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>İzleyiciler:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Varsayılan izleyicileri kullan</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Yayıncı:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Yayıncı URL&apos;si:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Yorum:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT düğümleri ekle</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Web kaynakları ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Daha fazla indirme için: %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Torrente dosya ekle</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Torrente klasör ekle</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Temel ayarlar</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Torrente dosya ekle</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Parça sayısı:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Parça boyutu:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Özel torrent</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Süper paylaşımı etkinleştir</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Geri</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>İleri &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>BitTorrent oturumu çalışmıyor.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Bu görevin kayıt klasörü geçersiz: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Bilinmeyen BitTorrent kaynağı %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Kayıt klasörü oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Torrent eklenemiyor: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Torrent hazırlanamıyor: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Torrentin üst verisi yok.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Daha fazla indirme için: %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Geçerli bir FTP adresi değil.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Aktarım hazırlanamadı.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Sunucu yanıtı: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Geçerli bir HTTP adresi değil: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Sunucu %1 durum koduyla yanıt verdi.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>%1 konumuna yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Sunucu aktarımı erken sonlandırdı.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>dosya açık değil</translation>
    </message>
</context>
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
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Yeni görev</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Torrentteki dosyalar</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrent adı:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Yayıncı:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Oluşturan program:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Oluşturma zamanı:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Özgün dosya adı</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Kaydedilen dosya adı</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Kaydetme yolu:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Temel bilgiler</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Parça sayısı:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Parça boyutu:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Bilgi özeti:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet bağlantısı</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>İzleyiciler</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>İzleyici girişi</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT düğümleri</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web kaynakları</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>İndirmeyi başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Yönlendiren:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Kaydetme yolu:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Yeniden adlandır:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Kimlik doğrulama</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Yansı URL&apos;leri</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Vekil ayarları</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Vekil yok</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Kaydetme yolu seçin</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Yeni BT görevi</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 dosya boyutu - %3 boş alan</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Dosya çok büyük. Geçerli bir torrent mi?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Dosya boş. Geçerli bir torrent mi?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Geçerli bir torrent dosyası değil. Başka birini seçin.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Torrent yüklenirken hata: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT görevi özellikleri</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Yeni HTTP/FTP görevi</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Seçilen yol yok. Başka birini seçin.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Torrent indirilemedi. Başka birini deneyin.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Hatalı URL. Girilen adresi denetleyin.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Aynı adda bir dosya var. Başka bir yol veya ad seçin.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Bir veya daha fazla yansı URL&apos;si geçersiz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP görevi özellikleri</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Açık vekil sunucu listesi</translation>
    </message>
</context>
<context>
    <name>EkOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Kaydetme yolu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Geçersiz magnet bağlantısı veya özet</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Geçersiz magnet bağlantısı</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Geçersiz özet</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Kayıt klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>URL&apos;den torrent indir</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Torrent dosyasının URL&apos;sini girin:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Üst veriden dosya indir</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Magnet bağlantısı veya bilgi özeti girin:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Dosya açılamadı</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Torrent indirilemedi. İstek başarısız.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Kaydetme yolu seçin</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Çalışan görev yok</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Toplam indirme - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>İndirme hızı: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Gönderme hızı: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Bitmemiş görevler: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Kalan süre: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Güncelleme yok</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Güncelleme var.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Güncelleme iptal edildi</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Güncelleme başarısız - sunucuya bağlanılamıyor.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Dosya açılamadı</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>İstek başarısız</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Görev zamanla</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>İndirme bitince bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Zamanlı görev ayarla</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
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
        <source>Turn off computer</source>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Tüm indirmeleri başlat</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Tüm indirmeleri duraklat</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Tüm indirmeleri durdur</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Görev süre dolunca başlayacak.
Şu anki saat: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Bu bir program veya başlatıcı: açmak onu çalıştırır. Önce virüs taraması yapın. Şimdi açılsın mı?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Bu görev bozuk. Torrent dışa aktarılamaz.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Torrent %1 içine kaydedilemedi: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Torrent dosyası programın veri klasörüne kopyalanamıyor.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Görev kaydedilemiyor.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Bu geçerli bir torrent dosyası DEĞİL. Başka birini seçin.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Bu görevin kayıt yolu seçilen klasörün dışında.</translation>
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
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Yeni torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Torrent oluşturma sonucu</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrent yolu:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Bilgi özeti:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet bağlantısı:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Paylaşımı otomatik başlat</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Zaten bir torrent oluşturuluyor. Sonrakini o bitince başlatın.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Torrent yapılacak dosya veya klasör yok: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Torrent dosyası için yol verilmedi.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>%1 parça boyutu geçersiz.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>%1 içinde torrente konacak dosya yok.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>%1 içindeki dosyaların hepsi boş.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>%1 dosyaları okunamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Torrent dosyası %1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Torrent oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Torrent oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Torrent dosyası %1 okunamıyor.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Torrent dosyası %1 okunamıyor: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P dosyaları</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Web videoları</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Daha fazla arama</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En üst</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Dosya paylaş</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video kaydet</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Video dönüştür</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Video paylaş</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Ses kaydet</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Ses dönüştür</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Paylaşımcılar</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>MP4 olarak kaydet</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>MP3 olarak kaydet</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Web video URL&apos;sini girin</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Video oynat</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video indir</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Müzik çal</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Müzik indir</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Web video URL&apos;sini girin (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Geçerli bir web video URL&apos;si girin</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>18 yaşından büyük olduğunuzu onaylayın</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Arama kilitli</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Giriş gerekli. Ayrıntılar için &apos;Daha fazla&apos;ya tıklayın.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Uygun sonuç yok mu? Daha fazla arama için buraya tıklayın.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Sunucuya bağlanılamadı. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Kitap</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Sunucuya bağlanılamıyor</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Yorum yazın</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>İstek zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>İndirme bitince yorum yapın</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>İstek başarısız</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Kullanıcı yorumları ve puanları</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Yorum yok</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Zaten yorum yaptınız</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Seçilen içerik ebeveyn denetimiyle kilitli.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Anahtar sözcükleriniz ebeveyn denetimince süzüldü.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Daha iyi sonuçlar için yeni bir sürüme yükseltin.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Video sayfası zamanında okunamadı. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Görev adı</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Gönderme</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Kaynaklar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Geçen süre</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Oluşturma zamanı</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>İndirilen:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Erişilebilirlik:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Dağıtılmış kopyalar:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Süper paylaşımı etkinleştir</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>İndirme sınırı:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Gönderme sınırı:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Paylaşım oranı:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Kaydetme yolu:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Sayfa:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Kaydedilen dosya adı</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Eşler</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Eş IP adresi</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Eş durumu</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Eş türü</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Eş istemcisi</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Eş kaynağı</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Eş ilerlemesi</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>İndirme hızı</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Gönderme hızı</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirilen</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Gönderilen</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>İndirme sınırı</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Gönderme sınırı</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Kullanıcı yorumları</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Geçerli görev</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>İndirme hızı:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Bağlantılar:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Etkin süre:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Yedek izleyiciler:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Toplam boyut:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Gönderme hızı:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Gönderilen:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Paylaşımcılar:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Paylaşım süresi:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Sonraki duyuru:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>İndirme boyutu:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Bozuk:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Boşa giden:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Eşler:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Özel torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Geçerli izleyici:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Genel istatistikler</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Dinleme portu:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Önbellek boyutu:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Etkin DHT düğümleri:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Okuma önbelleği isabeti:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Bağlantı sayısı:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Yazma önbelleği isabeti:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Önizleme:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Dosyanın SHA-1 özeti:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL sunucu konumu:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Kaynak URL&apos;ler</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Tüm görevler</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Paylaşım</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Popüler indirmeler</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Sık kullanılanlar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Kitaplığım</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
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
        <source>&amp;Tasks</source>
        <translation>&amp;Görevler</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT indirme</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bant genişliği kipi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Diller</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Ana araç çubuğu</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Arama çubuğu</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Hız paneli</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Görevler</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Dorvu hakkında</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation>Shift+G</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation>Shift+E</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation>Shift+P</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation>Shift+J</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation>Shift+K</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Görevi başlat</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Görevi durdur</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Yalnızca görevi sil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Görevi sil</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP indirme</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Yeni torrent oluştur</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Torrent oluştur</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Ses/video dönüştür</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Ses/video yakala</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>MP4/FLV video oynat</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Torrent dosyası aç</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Torrent URL&apos;si aç</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Magnet bağlantısı aç</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>İndirme klasörü</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Sırada yukarı</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Sırada aşağı</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT kaynakları ara</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Web videoları ara</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Dosya bütünlüğünü doğrula</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Önceliği artır</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Önceliği azalt</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Konumu bul</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Eşi engelle</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP süzgeci</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Dosyaları yeniden denetle</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>İzleyiciye yeniden duyur</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>En üste taşı</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>En alta taşı</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Görevi ve dosyaları sil</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Web resimlerini indir</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Kayan pencereyi göster</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Sistemle başlat</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Panoyu izle</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Bir arkadaşa söyle</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Bize bağlantı ver</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>SSS</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Dorvu&apos;yu göster</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Tüm görevleri başlat</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Tüm görevleri duraklat</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Tüm görevleri durdur</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Düşük bant genişliği</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Orta bant genişliği</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Yüksek bant genişliği</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Otomatik kip</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Görev zamanla</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Show/Hide Dorvu</source>
        <translation>Dorvu&apos;yu göster/gizle</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Son belgeler</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Belgelerim</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Ev klasörü</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Görev bitince bildir</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Torrenti dışa aktar</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Hata bildir</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Arama sayfası</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Tüm IP engellerini kaldır</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Medya dosyasını önizle</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation>Shift+R</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Daha fazla arama...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>İzleyici ekle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tümünü sıfırla</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Video indirme</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>MP4&apos;e dönüştür</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>MP3&apos;e dönüştür</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>iPhone/iPod videosuna dönüştür</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Dönüştürmeyi durdur</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Var olmayan görevleri kaldır</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Müzik ara</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ekle...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategori ekle</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation>Shift+D</translation>
    </message>
    <message>
        <source>italiano</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation>Shift+I</translation>
    </message>
    <message>
        <source>danske</source>
        <translation>danske</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation>suomalainen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>norske</source>
        <translation>norske</translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation>Shift+N</translation>
    </message>
    <message>
        <source>svenska</source>
        <translation>svenska</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation>Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Український</source>
        <translation>Український</translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation>Shift+U</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Kaynaklar</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Web resimlerini indir</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video indir</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Yeni görev</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Görevi sil</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Akış şifreleme kipi</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Zamanlanmış görevi iptal et</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Görev zamanlandı</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>İndirme bitince bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Tüm görevleri başlat</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Tüm görevleri duraklat</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Tüm görevleri durdur</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel bu bilgisayarda BULUNAMADI. İndirilip kurulsun mu?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Tüm ayarları sıfırla</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Dorvu&apos;nun tüm ayarları sıfırlansın mı?
Devam için [Evet], iptal için [Hayır]&apos;a basın.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Ses/video dönüştür (hızlı)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Gelişmiş...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Bu görev bozuk. Torrent dışa aktarılamaz.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>İzleyici URL&apos;si ekle</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>İzleyici URL&apos;si</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Torrent dosyası aç</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Dorvu&apos;yu gizle</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Güncelleme bildirimi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Dönüştürülecek dosya yok.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Klasöre yazılamıyor.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Dönüştürme başarısız</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Kodlayıcı başlatılamadı.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Kodlayıcı bitmeden sonlandırıldı.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Kodlayıcı %1 koduyla sonlandı.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Kodlayıcı hiçbir şey yazmadı.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Dönüştürülen dosya adlandırılamadı.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Dönüştürme durduruldu</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arşiv</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Yeni kategori</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Web sitesini yer imlerine ekle</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Web sitesi URL&apos;si</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Hatalı URL. Başka birini deneyin.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Web sitesi adı</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Kitaplığa dosya ekle</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Bu kategori silinsin mi?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Bu görevin klasörü bulunamadı. Diski bağlayıp görevi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Görev ve dosyalar silinsin mi? Onaylamak için Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Aynı yolda bir görev zaten var. Bu görev eklenemez.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Aynı torrent zaten var. Başka birini seçin.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Geçersiz torrent bağlantısı. Başka birini deneyin.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Geçersiz magnet bağlantısı. Başka birini deneyin.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Geçersiz bilgi özeti. Başka birini deneyin.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Bu geçerli bir torrent dosyası DEĞİL. Başka birini seçin.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Paylaşılıyor</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Denetleniyor</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Dönüştürülüyor</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Virüs tarama programı ayarlanmadı.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Virüs tarayıcı %1 başlatılamadı.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Başarısızlık nedeni:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Bu dosyalar hâlâ paylaşılıyor ve dönüştürülmedi:
%1

Bir torrentin dosyası paylaşım bittikten sonra dönüştürülebilir; paylaşım, ayarlarda belirlenen paylaşım oranına veya paylaşım süresine ulaşıldığında biter.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dorvu is a multifunctional program to download and share files over HTTP, FTP and BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dorvu, HTTP, FTP ve BitTorrent üzerinden dosya indirmek ve paylaşmak için çok işlevli bir programdır.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Belgeyi yazdır</translation>
    </message>
</context>
</TS>
