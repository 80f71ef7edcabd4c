<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer chce twój plik</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Chcesz plik peera</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Uzgadnianie protokołu</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Połączenie wychodzące</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer w trybie wysyłania</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Szyfrowane]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Sieć DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Wymiana peerów</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Sieć lokalna</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Klient BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Źródło WWW</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Razem %1 plików - %2 stron</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superseeding zalecany jest tylko dla pierwszego seedera. Kontynuować?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Pobieranie danych</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Zablokować tego peera?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Wyższy</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najwyższy</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Pominięty</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Brak pliku torrent tego zadania: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Nie można odczytać pliku torrent tego zadania: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Plik torrent tego zadania jest uszkodzony (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Plik torrent tego zadania nie zawiera plików: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Plik z tego torrenta zostałby zapisany poza swoim folderem: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Nieprawidłowy link magnet</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Ten link magnet wskazuje plik przez skrót SHA-1 (urn:sha1), a nie torrent: nie da się go pobrać przez BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Link magnet nie ma skrótu BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Nieprawidłowy skrót</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>To jest plik wykonywalny.
Przeskanuj go przed otwarciem.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Treść</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Skanowanie antywirusowe</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Pamięć podręczna dysku</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Uruchamiaj Dorvu przy starcie systemu</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimalizuj do zasobnika przy zamykaniu</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Powiadamiaj o ukończeniu zadania</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Sprawdzaj aktualizacje przy każdym starcie</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Limit skali panelu prędkości:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Pokaż okno pływające</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Ustawienia pobierania</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Zapisuj do:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Monitoruj adresy URL w schowku</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Monitorowane typy plików:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Maks. liczba części zadania HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Maks. liczba ponowień:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Zakres portów i przekierowanie</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Port nasłuchu -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Losowe porty</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Włącz mapowanie portów UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Włącz mapowanie portów NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Połączenia i przepustowość</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Maks. połączeń:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limit półotwartych połączeń TCP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Limit przepustowości</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Wysyłanie:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Pobieranie:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Udostępnianie i seedowanie</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Współczynnik (wysł./pobr.):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Maks. czas seedowania:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Wyszukiwanie źródeł</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Sieci DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (wykrywanie lokalne)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Sieć Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ustawienia proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista otwartych serwerów proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Wczytaj proxy systemu</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - wyszukiwanie</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Bez proxy</translation>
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
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Wczytaj z listy proxy</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - pobieranie HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - pobieranie P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Ustawienia bezpieczeństwa</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Szyfruj dane przychodzące i wychodzące</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Blokuj poniższe zakresy adresów IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Blokada treści</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Blokada treści filtruje podane słowa i blokuje treści w ramach kontroli rodzicielskiej.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Podaj hasło, aby odblokować</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Podaj hasło dwa razy, aby zablokować</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Słowa kluczowe:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Odblokowano:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Ustawienia antywirusa</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Skanuj pobrane pliki tym programem</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Ścieżka programu:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Argumenty programu:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Ustawienia pamięci podręcznej dysku</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Zarządzane przez Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Własne ustawienia</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Rozmiar pamięci:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Wygasanie pamięci:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Przywróć wszystko</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Przywrócić wszystkie ustawienia? Naciśnij OK, aby potwierdzić.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Podaj dwa adresy IPv4, pierwszy nie większy niż drugi.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Nie udało się zapisać ustawień w %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Treść zablokowana. Ostatnia zmiana:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Treść NIE zablokowana. Ostatnia zmiana:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Podaj hasło dwa razy.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Podaj hasło z co najmniej 6 liter lub cyfr.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Nie udało się zapisać wpisu autostartu %1.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Nie udało się usunąć wpisu autostartu %1.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Hasła proxy „%1” nie udało się zabezpieczyć i nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Wybierz program antywirusowy</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Rozmiar całkowity:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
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
        <translation>Ścieżka torrenta:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackery:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Użyj domyślnych trackerów</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Wydawca:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL wydawcy:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Dodaj węzły DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Dodaj źródła WWW</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Więcej plików na %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Dodaj plik do torrenta</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Dodaj folder do torrenta</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Dodaj plik do torrenta</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Liczba części:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Rozmiar części:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Prywatny torrent</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Włącz superseeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Wstecz</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Dalej &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>Sesja BitTorrent nie działa.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Folder zapisu tego zadania jest nieprawidłowy: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Nieznane źródło BitTorrent %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Nie można utworzyć folderu: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Nie można dodać torrenta: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Nie można przygotować torrenta: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Torrent nie ma metadanych.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Więcej plików na %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Nieprawidłowy adres FTP.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Nie udało się przygotować transferu.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Serwer odpowiedział: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Nieprawidłowy adres HTTP: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Serwer odpowiedział kodem stanu %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Serwer przedwcześnie zakończył transfer.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>plik nie jest otwarty</translation>
    </message>
</context>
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
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Pliki w torrencie</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nazwa torrenta:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Wydawca:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Utworzony programem:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Data utworzenia:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Oryginalna nazwa</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Zapisana nazwa</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Ścieżka zapisu:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Podstawowe informacje</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Liczba części:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Rozmiar części:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Skrót:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Link magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackery</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Logowanie do trackera</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Węzły DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Źródła WWW</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Rozpocznij pobieranie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Strona odsyłająca:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Ścieżka zapisu:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Zmień nazwę:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Adresy lustrzane</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ustawienia proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Bez proxy</translation>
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
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nowe zadanie BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 rozmiar - %3 wolne</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Plik za duży. Czy to prawidłowy torrent?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Plik jest pusty. Czy to prawidłowy torrent?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>To nie jest prawidłowy plik torrent. Wybierz inny.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Błąd wczytywania torrenta: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Właściwości zadania BT</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nowe zadanie HTTP/FTP</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Wybrana ścieżka nie istnieje. Wybierz inną.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Nie udało się pobrać torrenta. Spróbuj innego.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Nieprawidłowy URL. Sprawdź adres.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Plik o tej nazwie już istnieje. Wybierz inną ścieżkę lub nazwę.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Co najmniej jeden adres lustrzany jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Właściwości zadania HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista otwartych serwerów proxy</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Ścieżka zapisu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Nieprawidłowy link magnet lub skrót</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Nieprawidłowy link magnet</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Nieprawidłowy skrót</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Nie można utworzyć folderu.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Pobierz torrent z URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Podaj URL pliku torrent:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Pobierz pliki z metadanych</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Podaj link magnet lub skrót:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Nieprawidłowy URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Nie udało się otworzyć pliku</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Nie udało się pobrać torrenta. Żądanie nie powiodło się.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Brak aktywnych zadań</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Pobieranie łącznie - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Pobieranie: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Wysyłanie: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Nieukończone zadania: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Pozostały czas: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Brak aktualizacji</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Dostępna aktualizacja.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Aktualizacja anulowana</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Aktualizacja nieudana - brak połączenia z serwerem.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Nie udało się otworzyć pliku</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Żądanie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Zaplanuj zadanie</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Wyłącz komputer po pobraniu</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Zaplanuj zadanie czasowe</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Uruchom wszystkie pobierania</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Wstrzymaj wszystkie pobierania</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Zatrzymaj wszystkie pobierania</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Zadanie rozpocznie się po upływie czasu.
Bieżący czas: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
To program lub skrót uruchamiający: otwarcie go uruchomi. Najpierw go przeskanuj. Otworzyć teraz?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>To zadanie jest uszkodzone. Nie można wyeksportować torrenta.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Nie udało się zapisać torrenta w %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Nie można skopiować pliku torrent do folderu danych programu.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Nie można zapisać zadania.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>To NIE jest prawidłowy plik torrent. Wybierz inny.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Ścieżka zapisu zadania leży poza wybranym folderem.</translation>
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
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nowy torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Wynik tworzenia torrenta</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Ścieżka torrenta:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Skrót:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Link magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Automatycznie rozpocznij seedowanie</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Torrent jest już tworzony. Rozpocznij następny po jego ukończeniu.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Plik lub folder dla torrenta nie istnieje: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Nie podano ścieżki pliku torrent.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Rozmiar części %1 jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>W %1 nie ma plików do umieszczenia w torrencie.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Wszystkie pliki w %1 są puste.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Nie można odczytać plików %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Nie można zapisać pliku torrent %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Nie można utworzyć torrenta: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Nie można utworzyć torrenta.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Nie można odczytać pliku torrent %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Pliku torrent %1 nie można odczytać: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Pliki P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Filmy w sieci</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Więcej wyszukiwań</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Na górę</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Udostępnij plik</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Nagraj wideo</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Konwertuj wideo</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Udostępnij wideo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Nagrywaj dźwięk</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Konwertuj audio</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seedy</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Zapisz jako MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Zapisz jako MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Podaj URL filmu w sieci</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Odtwórz wideo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Pobierz wideo</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Odtwórz muzykę</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Pobierz muzykę</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Podaj URL filmu w sieci (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Podaj prawidłowy URL filmu</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Potwierdź, że masz ukończone 18 lat</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Wyszukiwanie zablokowane</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Zobacz więcej</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Wymaga logowania. Kliknij &apos;Zobacz więcej&apos;, aby poznać szczegóły.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Brak odpowiednich wyników? Kliknij tutaj, aby szukać dalej.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Nie udało się połączyć z serwerem. Spróbuj później.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Książki</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazy</translation>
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
        <translation>Inne</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Dodaj komentarz</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Przekroczono czas żądania</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Skomentuj po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Żądanie nie powiodło się</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Komentarze i oceny</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Brak komentarzy</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Już skomentowano</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Wybrana treść jest zablokowana przez kontrolę rodzicielską.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Twoje słowa kluczowe są filtrowane przez kontrolę rodzicielską.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Zaktualizuj do nowszej wersji, aby uzyskać lepsze wyniki.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Nie udało się odczytać strony wideo na czas. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nazwa zadania</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Źródła</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Pobrano:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Dostępność:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Rozproszone kopie:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Włącz superseeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Limit pobierania:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Limit wysyłania:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Współczynnik:</translation>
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
        <translation>Ścieżka zapisu:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Strona:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Zapisana nazwa</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peery</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Adres IP peera</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Stan peera</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Typ peera</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Klient peera</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Źródło peera</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Postęp peera</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Prędkość pobierania</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Prędkość wysyłania</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Limit pobierania</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Limit wysyłania</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Bieżące zadanie</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Prędkość pobierania:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Połączenia:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Czas aktywności:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Zapasowe trackery:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Rozmiar całkowity:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Prędkość wysyłania:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Wysłano:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seedy:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Czas seedowania:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Następne ogłoszenie:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Rozmiar pobierania:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Uszkodzone:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Zmarnowane:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peery:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Prywatny torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Bieżący tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Statystyki globalne</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Port nasłuchu:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Rozmiar pamięci:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktywne węzły DHT:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Trafienia odczytu:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Liczba połączeń:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Trafienia zapisu:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Podgląd:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Skrót SHA-1 pliku:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Położenie hosta URL:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Adresy źródłowe</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Wszystkie zadania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Udostępniane</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Popularne pliki</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Moja biblioteka</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Zadania</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Pobieranie BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Tryb przepustowości</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Języki</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Główny pasek narzędzi</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Pasek wyszukiwania</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Panel prędkości</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>O programie Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakt</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Uruchom zadanie</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Zatrzymaj zadanie</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Usuń tylko zadanie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Pobieranie HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Utwórz nowy torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Utwórz torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Konwertuj audio/wideo</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Nagrywaj audio/wideo</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Odtwórz wideo MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Otwórz plik torrent</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Otwórz URL torrenta</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Otwórz link magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Folder pobierania</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>W górę kolejki</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>W dół kolejki</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Szukaj zasobów BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Szukaj filmów w sieci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Sprawdź integralność pliku</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Zwiększ priorytet</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Zmniejsz priorytet</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Sprawdź położenie</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Zablokuj peera</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtr IP</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Sprawdź pliki ponownie</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Ogłoś ponownie</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Przenieś na górę</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Przenieś na dół</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Usuń zadanie i pliki</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Pobierz obrazy ze strony</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Pokaż okno pływające</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Uruchamiaj przy starcie</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Monitoruj schowek</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Poleć znajomemu</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Link do nas</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Częste pytania</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Pokaż Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Uruchom wszystkie zadania</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Wstrzymaj wszystkie zadania</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Zatrzymaj wszystkie zadania</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Niska przepustowość</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Średnia przepustowość</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Wysoka przepustowość</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Tryb automatyczny</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Zaplanuj zadanie</translation>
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
        <translation>Pokaż/ukryj Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Ostatnie dokumenty</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Moje dokumenty</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Powiadamiaj o ukończeniu</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Eksportuj torrent</translation>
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
        <translation>Zgłoś błędy</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Strona wyszukiwania</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Odblokuj wszystkie IP</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Podgląd pliku multimedialnego</translation>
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
        <translation>Więcej wyszukiwań...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Dodaj tracker</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Przywróć wszystko</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Pobieranie wideo</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Konwertuj do MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Konwertuj do MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Konwertuj do wideo iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Przerwij konwersję</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Usuń nieistniejące zadania</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Szukaj muzyki</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Dodaj kategorię</translation>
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
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Pobierz obrazy ze strony</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Pobierz wideo</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Tryb szyfrowania</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Anuluj zaplanowane zadanie</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Zadanie zaplanowane</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Wyłącz komputer po pobraniu</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Uruchom wszystkie zadania</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Wstrzymaj wszystkie zadania</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Zatrzymaj wszystkie zadania</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>NIE znaleziono programu Pravel. Pobrać i zainstalować?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Przywróć wszystkie ustawienia</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Przywrócić wszystkie ustawienia Dorvu?
Naciśnij [Tak], aby kontynuować, lub [Nie], aby anulować.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Konwertuj audio/wideo (ekspres)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Zaawansowane...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>To zadanie jest uszkodzone. Nie można wyeksportować torrenta.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Dodaj URL trackera</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL trackera</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Otwórz plik torrent</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Ukryj Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Powiadomienie o aktualizacji</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Brak pliku do konwersji.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Nie można zapisywać w folderze.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konwersja nieudana</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Nie udało się uruchomić kodera.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Koder zakończył pracę przed czasem.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Koder zakończył się kodem %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Koder nic nie zapisał.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Nie udało się nazwać przekonwertowanego pliku.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Konwersja przerwana</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwa</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nowa kategoria</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Dodaj stronę do zakładek</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL strony</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Nieprawidłowy URL. Spróbuj innego.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nazwa strony</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Dodaj pliki do biblioteki</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Usunąć tę kategorię?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Nie znaleziono folderu zadania. Podłącz dysk i uruchom zadanie ponownie.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Usunąć zadanie i pliki? Naciśnij OK, aby potwierdzić.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Zadanie z tą samą ścieżką już istnieje. Nie można go dodać.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Ten torrent już istnieje. Wybierz inny.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Nieprawidłowy link torrent. Spróbuj innego.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Nieprawidłowy link magnet. Spróbuj innego.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Nieprawidłowy skrót. Spróbuj innego.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>To NIE jest prawidłowy plik torrent. Wybierz inny.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwersja</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Nie istnieje</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Nie ustawiono programu antywirusowego.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Nie udało się uruchomić antywirusa %1.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Przyczyna błędu:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Te pliki są nadal udostępniane i nie zostały przekonwertowane:
%1

Plik torrenta można przekonwertować po zakończeniu udostępniania; udostępnianie kończy się po osiągnięciu współczynnika lub czasu udostępniania ustawionego w ustawieniach.</translation>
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
        <translation>&lt;p&gt;Dorvu to wszechstronny program do pobierania i udostępniania plików przez HTTP, FTP i BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Drukuj dokument</translation>
    </message>
</context>
</TS>
