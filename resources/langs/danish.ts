<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>I kø</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Forbinder...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer vil have din fil</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Du vil have peerens fil</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokol-håndtryk</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Udgående forbindelse</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer i upload-tilstand</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Venter</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Krypteret]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-netværk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer-udveksling</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt netværk</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-klient</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web-seed</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Ubegrænset</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>I alt %1 filer - %2 sider</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Super-seeding anbefales kun til den første seeder. Fortsæt?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>I kø</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Henter</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Sat på pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Bloker denne peer?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mellem</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Højere</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Højest</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoreret</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Opgavens torrentfil mangler: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Opgavens torrentfil kan ikke læses: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Opgavens torrentfil er beskadiget (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Opgavens torrentfil indeholder ingen filer: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>En fil i denne torrent ville blive gemt uden for sin mappe: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ugyldigt magnetlink</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Dette magnetlink angiver en fil ved dens SHA-1-hash (urn:sha1), ikke en torrent: den kan ikke hentes med BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Magnetlinket har ingen BitTorrent-info-hash (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ugyldig info-hash</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Dette er en eksekverbar fil.
Scan den før du åbner den.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virusscanning</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Diskcache</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundindstillinger</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Start Dorvu automatisk med systemet</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimer til systembakken ved luk</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Giv besked når en opgave er færdig</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Søg efter opdateringer ved hver start</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Grænse for hastighedspanel:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Vis flydende vindue</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Downloadindstillinger</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Gem i:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Overvåg udklipsholderens URL-filtyper</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Overvågede filtyper:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Maks. antal dele pr. HTTP/FTP-opgave</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Maks. antal genforsøg:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netværksindstillinger</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Portområde og port forwarding</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Lytteport -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Tilfældige porte</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Aktivér UPnP-porttildeling</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Aktivér NAT-PMP-porttildeling</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Forbindelser og båndbredde</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Maks. forbindelser:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Grænse for halvåbne TCP-forbindelser</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Båndbreddegrænse</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Upload:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Deling og seeding</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Delingsforhold (upload/download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Maks. seedtid:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Kildesøgning</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-netværk</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokal opdagelse)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu-netværk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyindstillinger</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste over åbne proxyservere</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Vært:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Indlæs systemets proxy</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Søgning</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ingen proxy</translation>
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
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Indlæs fra proxylisten</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - HTTP/FTP-downloads</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - P2P-downloads</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Sikkerhedsindstillinger</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Krypter indgående og udgående data</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Bloker disse IP-adresseområder</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Indholdslås</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Indholdslåsen filtrerer angivne søgeord og låser indhold under forældrekontrol.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Indtast adgangskoden for at låse op</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Indtast adgangskoden to gange for at låse</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Søgeord:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Låst op siden:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Indstillinger for virusscanning</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Scan downloadede filer med dette antivirusprogram</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programsti:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programargumenter:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Diskcache-indstillinger</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Styres af Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Tilpassede indstillinger</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cachestørrelse:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cache-timeout:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Nulstil alt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Nulstil alle indstillinger? Tryk OK for at bekræfte.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Indtast to IPv4-adresser, den første ikke over den anden.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Indhold låst. Sidst ændret:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Indhold IKKE låst. Sidst ændret:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Indtast adgangskoden to gange.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>De to adgangskoder er ikke ens.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Indtast en adgangskode på mindst 6 bogstaver eller tal.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Adgangskoderne er ikke ens.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Opstartsposten %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Opstartsposten %1 kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Vælg gemmested</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Proxyadgangskoden for &quot;%1&quot; kunne ikke beskyttes og blev ikke gemt.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Vælg antivirusprogram</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Samlet størrelse:</translation>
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
        <translation>Torrentsti:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackere:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Brug standardtrackere</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Udgiver:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Udgiver-URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Tilføj DHT-knuder</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Tilføj web-seeds</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Flere downloads på %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Føj fil til torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Føj mappe til torrent</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundindstillinger</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Føj fil til torrent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antal dele:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Delstørrelse:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerede indstillinger</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Privat torrent</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Aktivér super-seeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tilbage</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Næste &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>BitTorrent-sessionen kører ikke.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Opgavens gemmemappe er ugyldig: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Ukendt BitTorrent-kilde %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Gemmemappen kan ikke oprettes: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Torrenten kan ikke tilføjes: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Torrenten kan ikke klargøres: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Torrenten har ingen metadata.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Flere downloads på %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Ikke en gyldig FTP-adresse.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Overførslen kunne ikke klargøres.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Serveren svarede: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Ikke en gyldig HTTP-adresse: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Serveren svarede med status %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Kan ikke skrive til %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Serveren afsluttede overførslen for tidligt.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>filen er ikke åben</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Ny opgave</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Filer i torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrentnavn:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Udgiver:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Oprettet med:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Oprettet:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Oprindeligt filnavn</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Gemt filnavn</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grundlæggende oplysninger</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antal dele:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Delstørrelse:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnetlink</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Flere oplysninger</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackere</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Tracker-login</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-knuder</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web-seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Start download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Henviser:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Omdøb:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Godkendelse</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Spejl-URL&apos;er</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyindstillinger</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ingen proxy</translation>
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
        <translation>Vært:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Vælg gemmested</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Ny BT-opgave</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 filstørrelse - %3 ledig plads</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Filen er for stor. Er det en gyldig torrent?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Filen er tom. Er det en gyldig torrent?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Ikke en gyldig torrentfil. Vælg en anden.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Fejl ved indlæsning af torrent: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Egenskaber for BT-opgave</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Ny HTTP/FTP-opgave</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Den valgte sti findes ikke. Vælg en anden.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Torrent kunne ikke hentes. Prøv en anden.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Forkert URL. Kontrollér adressen.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Der findes allerede en fil med det navn. Vælg en anden sti eller et andet navn.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>En eller flere spejl-URL&apos;er er ugyldige.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Egenskaber for HTTP/FTP-opgave</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste over åbne proxyservere</translation>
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
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ugyldigt magnetlink eller info-hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ugyldigt magnetlink</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ugyldig info-hash</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Gemmemappen kan ikke oprettes.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Hent torrent fra URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Indtast URL&apos;en til en torrentfil:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Hent filer fra metadata</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Indtast et magnetlink eller en info-hash:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vent venligst</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ugyldig URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Filen kunne ikke åbnes</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Torrent kunne ikke hentes. Forespørgslen mislykkedes.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Vælg gemmested</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Ingen kørende opgave</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Downloads i alt - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Downloadhastighed: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Uploadhastighed: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Ufærdige opgaver: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Resterende tid: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Ingen opdatering</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Opdatering tilgængelig.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Opdatering annulleret</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Opdatering mislykkedes - ingen forbindelse til serveren.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Filen kunne ikke åbnes</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Forespørgsel mislykkedes</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Planlæg opgave</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Sluk computeren efter download</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Planlæg en tidsstyret opgave</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Sluk computeren</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Start alle downloads</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Sæt alle downloads på pause</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Stop alle downloads</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Opgaven starter, når tiden udløber.
Aktuel tid: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Dette er et program eller en starter: at åbne den kører den. Scan den først. Åbn nu?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Opgaven er beskadiget. Torrenten kan ikke eksporteres.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Torrenten kunne ikke gemmes i %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Torrentfilen kan ikke kopieres til programmets datamappe.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Opgaven kan ikke gemmes.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Det er IKKE en gyldig torrentfil. Vælg en anden.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Opgavens gemmesti ligger uden for den valgte mappe.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søgninger</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Ryd søgehistorik</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Ny torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultat af torrentoprettelse</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentsti:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnetlink:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Start seeding automatisk</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Der oprettes allerede en torrent. Start den næste bagefter.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Filen eller mappen til torrenten findes ikke: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Ingen sti angivet til torrentfilen.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Delstørrelsen %1 er ugyldig.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Der er ingen filer til torrenten i %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Filerne i %1 er alle tomme.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Kan ikke læse filerne i %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Kan ikke skrive torrentfilen %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Torrenten kan ikke oprettes: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Torrenten kan ikke oprettes.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Kan ikke læse torrentfilen %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Torrentfilen %1 kan ikke læses: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-filer</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Webvideoer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Flere søgninger</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Del fil</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Optag video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Konverter video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Del video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Optag lyd</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Konverter lyd</translation>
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
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Gem som MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Gem som MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Indtast webvideoens URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Afspil video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Hent video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Afspil musik</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Hent musik</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Indtast webvideoens URL (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Indtast en gyldig webvideo-URL</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bekræft, at du er over 18 år</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Søgning låst</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Se mere</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Kræver login. Klik på &apos;Se mere&apos; for detaljer.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Ingen passende resultater? Klik her for flere søgninger.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Kunne ikke forbinde til serveren. Prøv igen senere.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Bøger</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>Tv</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Kan ikke forbinde til serveren</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Skriv en kommentar</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Websted</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bedømmelse</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Forespørgslen fik timeout</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommentér når download er færdig</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Forespørgsel mislykkedes</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Brugerkommentarer og bedømmelser</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Ingen kommentarer</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Du har allerede kommenteret</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Det valgte indhold er låst af forældrekontrol.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Dine søgeord filtreres af forældrekontrol.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Opgrader til en nyere version for bedre resultater.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Videosiden kunne ikke læses i tide. Prøv igen senere.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Opgavenavn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Fremskridt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Kilder</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kø</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tid tilbage</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Forløbet tid</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Hentet:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Tilgængelighed:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Distribuerede kopier:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Aktivér super-seeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Downloadgrænse:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ubegrænset</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Uploadgrænse:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Delingsforhold:</translation>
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
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Gemt filnavn</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremskridt</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Peer-IP-adresse</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Peer-status</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Peer-type</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Peer-klient</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Peer-kilde</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Peer-fremskridt</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Downloadhastighed</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Uploadhastighed</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Hentet</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uploadet</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Downloadgrænse</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Uploadgrænse</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Aktuel opgave</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Downloadhastighed:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Forbindelser:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktiv tid:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Reservetrackere:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Samlet størrelse:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Uploadhastighed:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Uploadet:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seedtid:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Næste annoncering:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Downloadstørrelse:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Beskadiget:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Spildt:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Privat torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Aktuel tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Samlet statistik</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Lytteport:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cachestørrelse:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktive DHT-knuder:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Læsecache-hits:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Antal forbindelser:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Skrivecache-hits:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Forhåndsvisning:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Filens SHA-1-hash:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL-værtens placering:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Kilde-URL&apos;er</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle opgaver</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Populære downloads</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mit bibliotek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Opgaver</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-download</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Båndbreddetilstand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprog</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Værktøjer</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hovedværktøjslinje</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Søgelinje</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Hastighedspanel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Om Dorvu</translation>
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
        <translation>Start opgave</translation>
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
        <translation>Stop opgave</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Slet kun opgave</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Slet opgave</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-download</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Opret ny torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Opret torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Konverter lyd/video</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Optag lyd/video</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Afspil MP4/FLV-video</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Åbn torrentfil</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Åbn torrent-URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Åbn magnetlink</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Downloadmappe</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Op i køen</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Ned i køen</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Søg BT-ressourcer</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Søg webvideoer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Kontrollér filintegritet</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Hæv prioritet</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Sænk prioritet</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Slå placering op</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Bloker peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-filter</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Kontrollér filer igen</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Annoncér igen til tracker</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Flyt til top</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Flyt til bund</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Slet opgave og filer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Hent webbilleder</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Vis flydende vindue</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Start med systemet</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Overvåg udklipsholder</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Fortæl en ven</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Link til os</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Ofte stillede spørgsmål</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Vis Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Start alle opgaver</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Sæt alle opgaver på pause</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Stop alle opgaver</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Lav båndbredde</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Mellem båndbredde</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Høj båndbredde</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisk tilstand</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planlæg opgave</translation>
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
        <translation>Vis/skjul Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Seneste dokumenter</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Giv besked når opgaver er færdige</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Eksporter torrent</translation>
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
        <translation>Rapportér fejl</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Søgeside</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Fjern blokering af alle IP&apos;er</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Forhåndsvis mediefil</translation>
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
        <translation>Flere søgninger...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Tilføj tracker</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Nulstil alt</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Videodownload</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Konverter til MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Konverter til MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Konverter til iPhone/iPod-video</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Afbryd konvertering</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Fjern ikke-eksisterende opgaver</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Søg musik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Tilføj...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Tilføj kategori</translation>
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
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcer</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Hent webbilleder</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Hent video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Ny opgave</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Slet opgave</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Krypteringstilstand</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Annuller planlagt opgave</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Opgave planlagt</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Sluk computeren efter download</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Sluk computeren</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Start alle opgaver</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Sæt alle opgaver på pause</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Stop alle opgaver</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel blev IKKE fundet på computeren. Hent og installer det?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Nulstil alle indstillinger</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Nulstil alle indstillinger i Dorvu?
Tryk [Ja] for at fortsætte eller [Nej] for at annullere.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Konverter lyd/video (ekspres)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanceret...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Opgaven er beskadiget. Torrenten kan ikke eksporteres.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Tilføj tracker-URL</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>Tracker-URL</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Åbn torrentfil</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Skjul Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Opdateringsbesked</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Filen der skal konverteres mangler.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Der kan ikke skrives i mappen.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertering mislykkedes</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Koderen kunne ikke startes.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Koderen blev afsluttet før tid.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Koderen sluttede med kode %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Koderen skrev intet.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Den konverterede fil kunne ikke navngives.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Konvertering afbrudt</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Bogmærk et websted</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Webstedets URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Forkert URL. Prøv en anden.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Webstedets navn</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Føj filer til biblioteket</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Slet denne kategori?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Opgavens mappe findes ikke. Tilslut disken og start opgaven igen.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Slet både opgave og filer? Tryk OK for at bekræfte.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Der findes allerede en opgave med samme sti. Opgaven kan ikke tilføjes.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Samme torrent findes allerede. Vælg en anden.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ugyldigt torrentlink. Prøv et andet.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ugyldigt magnetlink. Prøv et andet.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Ugyldig info-hash. Prøv en anden.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Det er IKKE en gyldig torrentfil. Vælg en anden.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Sat på pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterer</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Findes ikke</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Intet virusscanningsprogram er angivet.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Virusscanneren %1 kunne ikke startes.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Årsag til fejlen:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Disse filer bliver stadig seedet og blev ikke konverteret:
%1

En torrents fil kan konverteres, når seedningen er slut; seedningen slutter ved det delingsforhold eller den seedingtid, der er angivet i indstillingerne.</translation>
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
        <translation>&lt;p&gt;Dorvu er et alsidigt program til at hente og dele filer via HTTP, FTP og BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Udskriv dokument</translation>
    </message>
</context>
</TS>
