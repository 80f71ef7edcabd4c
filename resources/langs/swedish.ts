<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer vill ha din fil</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Du vill ha peerens fil</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokollhandskakning</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Utgående anslutning</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer i uppladdningsläge</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Krypterad]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-nätverk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer-utbyte</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt nätverk</translation>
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
        <translation>Webbseed</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Obegränsad</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Totalt %1 filer - %2 sidor</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superseeding rekommenderas bara för den första seedaren. Fortsätta?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Hämtar</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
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
        <translation>Blockera denna peer?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Högre</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Högst</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorerad</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Uppgiftens torrentfil saknas: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Uppgiftens torrentfil kan inte läsas: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Uppgiftens torrentfil är skadad (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Uppgiftens torrentfil innehåller inga filer: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>En fil i denna torrent skulle sparas utanför sin mapp: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ogiltig magnetlänk</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Denna magnetlänk anger en fil med SHA-1-hash (urn:sha1), inte en torrent: den kan inte laddas ned med BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Magnetlänken saknar BitTorrent-infohash (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ogiltig infohash</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Detta är en körbar fil.
Skanna den innan du öppnar den.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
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
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virussökning</translation>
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
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Starta Dorvu automatiskt med systemet</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimera till systemfältet vid stängning</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Meddela när en uppgift är klar</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Sök efter uppdateringar vid varje start</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Gräns för hastighetspanelen:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Visa flytande fönster</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Nedladdningsinställningar</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Övervaka URL-filtyper i urklipp</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Övervakade filtyper:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Max delar per HTTP/FTP-uppgift</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Anpassat</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Max antal nya försök:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Nätverksinställningar</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Portintervall och vidarebefordran</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Lyssningsport -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Slumpmässiga portar</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Aktivera UPnP-portmappning</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Aktivera NAT-PMP-portmappning</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Anslutningar och bandbredd</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Max anslutningar:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Gräns för halvöppna TCP-anslutningar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bandbreddsgräns</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Uppladdning:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Nedladdning:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Delning och seeding</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Delningskvot (upp/ned):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Max seedtid:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Källsökning</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-nätverk</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokal upptäckt)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu-nätverk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinställningar</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista över öppna proxyservrar</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Värd:</translation>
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
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Läs in systemets proxy</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - sökning</translation>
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
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Läs in från proxylistan</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - HTTP/FTP-nedladdningar</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - P2P-nedladdningar</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Säkerhetsinställningar</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Kryptera inkommande och utgående data</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Blockera dessa IP-adressintervall</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Innehållslås</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Innehållslåset filtrerar angivna sökord och låser innehåll under föräldrakontroll.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Ange lösenordet för att låsa upp</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Ange lösenordet två gånger för att låsa</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Sökord:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Upplåst sedan:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Inställningar för virussökning</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Skanna nedladdade filer med detta antivirusprogram</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programsökväg:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programargument:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Diskcacheinställningar</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Hanteras av Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Anpassade inställningar</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cachestorlek:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cachetidsgräns:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Återställ allt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Återställa alla inställningar? Tryck OK för att bekräfta.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Ange två IPv4-adresser, den första inte större än den andra.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Inställningarna kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Innehåll låst. Senast ändrat:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Innehåll INTE låst. Senast ändrat:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Ange lösenordet två gånger.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Lösenorden stämmer inte överens.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Ange ett lösenord med minst 6 bokstäver eller siffror.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Lösenorden stämmer inte.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Startposten %1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Startposten %1 kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Proxylösenordet för &quot;%1&quot; kunde inte skyddas och sparades inte.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Välj antivirusprogram</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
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
        <translation>Total storlek:</translation>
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
        <translation>Torrentsökväg:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Använd standardtrackers</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Utgivare:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Utgivarens URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Lägg till DHT-noder</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Lägg till webbseeds</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Fler nedladdningar på %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Mapp:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Lägg till fil i torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Lägg till mapp i torrent</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Lägg till fil i torrent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antal delar:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Delstorlek:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Privat torrent</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Aktivera superseeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tillbaka</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Nästa &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>BitTorrent-sessionen körs inte.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Uppgiftens sparmapp är ogiltig: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Okänd BitTorrent-källa %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Sparmappen kan inte skapas: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Torrenten kan inte läggas till: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Torrenten kan inte förberedas: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Torrenten saknar metadata.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Fler nedladdningar på %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Ingen giltig FTP-adress.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Överföringen kunde inte förberedas.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Servern svarade: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Ingen giltig HTTP-adress: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Servern svarade med status %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Kan inte skriva till %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Servern avslutade överföringen i förtid.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>filen är inte öppen</translation>
    </message>
</context>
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
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Ny uppgift</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Filer i torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrentnamn:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Utgivare:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Skapad med:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Skapad:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Ursprungligt filnamn</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Sparat filnamn</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Sparsökväg:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grundläggande information</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antal delar:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Delstorlek:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Infohash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnetlänk</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mer information</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Trackerinloggning</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-noder</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Webbseeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Starta nedladdning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Hänvisare:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Sparsökväg:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Byt namn:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Spegel-URL:er</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinställningar</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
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
        <translation>Värd:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Ny BT-uppgift</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 filstorlek - %3 ledigt</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Filen är för stor. Är det en giltig torrent?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Filen är tom. Är det en giltig torrent?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Inte en giltig torrentfil. Välj en annan.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Fel vid inläsning av torrent: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Egenskaper för BT-uppgift</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Ny HTTP/FTP-uppgift</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Vald sökväg finns inte. Välj en annan.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Kunde inte ladda ned torrent. Prova en annan.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Felaktig URL. Kontrollera adressen.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>En fil med samma namn finns redan. Välj en annan sökväg eller ett annat namn.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>En eller flera spegel-URL:er är ogiltiga.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Egenskaper för HTTP/FTP-uppgift</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista över öppna proxyservrar</translation>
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
        <translation>Sparsökväg:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ogiltig magnetlänk eller infohash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ogiltig magnetlänk</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ogiltig infohash</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Sparmappen kan inte skapas.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Ladda ned torrent från URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Ange URL:en till en torrentfil:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Ladda ned filer från metadata</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Ange en magnetlänk eller infohash:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ogiltig URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Kunde inte öppna filen</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Kunde inte ladda ned torrent. Begäran misslyckades.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Välj sparplats</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Ingen aktiv uppgift</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Nedladdningar totalt - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Nedladdningshastighet: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Uppladdningshastighet: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Ofärdiga uppgifter: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Återstående tid: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Ingen uppdatering</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Uppdatering tillgänglig.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Uppdatering avbruten</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Uppdatering misslyckades - ingen kontakt med servern.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Kunde inte öppna filen</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Begäran misslyckades</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Schemalägg uppgift</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Stäng av datorn efter nedladdning</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Schemalägg en tidsinställd uppgift</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Stäng av datorn</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Starta alla nedladdningar</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pausa alla nedladdningar</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Stoppa alla nedladdningar</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Uppgiften startar när tiden gått ut.
Aktuell tid: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Detta är ett program eller en startare: att öppna den kör den. Skanna den först. Öppna nu?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Uppgiften är skadad. Torrenten kan inte exporteras.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Torrenten kunde inte sparas i %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Torrentfilen kan inte kopieras till programmets datamapp.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Uppgiften kan inte sparas.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Detta är INTE en giltig torrentfil. Välj en annan.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Uppgiftens sparsökväg ligger utanför vald mapp.</translation>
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
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Ny torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultat av torrentskapande</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentsökväg:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Infohash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnetlänk:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Börja seeda automatiskt</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>En torrent skapas redan. Starta nästa efteråt.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Filen eller mappen för torrenten finns inte: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Ingen sökväg angavs för torrentfilen.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Delstorleken %1 är ogiltig.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Det finns inga filer för torrenten i %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Filerna i %1 är alla tomma.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Kan inte läsa filerna i %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Kan inte skriva torrentfilen %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Torrenten kan inte skapas: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Torrenten kan inte skapas.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Kan inte läsa torrentfilen %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Torrentfilen %1 kan inte läsas: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-filer</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Webbvideor</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Fler sökningar</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Dela fil</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Spela in video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Konvertera video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Dela video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Spela in ljud</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Konvertera ljud</translation>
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
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Spara som MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Spara som MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Ange webbvideons URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedladdning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Spela video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Ladda ned video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Spela musik</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Ladda ned musik</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Ange webbvideons URL (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Ange en giltig webbvideo-URL</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bekräfta att du är över 18 år</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Sökning låst</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Visa mer</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Kräver inloggning. Klicka på &apos;Visa mer&apos; för detaljer.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Inga lämpliga resultat? Klicka här för fler sökningar.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Kunde inte ansluta till servern. Försök igen senare.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Böcker</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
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
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Kan inte ansluta till servern</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Skriv en kommentar</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Tidsgräns för begäran</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommentera när nedladdningen är klar</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Begäran misslyckades</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Användarkommentarer och betyg</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Inga kommentarer</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Du har redan kommenterat</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filmer</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Det valda innehållet är låst av föräldrakontroll.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Dina sökord filtreras av föräldrakontroll.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Uppgradera till en nyare version för bättre resultat.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Videosidan kunde inte läsas i tid. Försök igen senare.</translation>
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
        <translation>Uppgiftsnamn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedladdning</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uppladdning</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Källor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kö</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Återstår</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Förfluten tid</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Nedladdat:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Tillgänglighet:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Distribuerade kopior:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Aktivera superseeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Nedladdningsgräns:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Obegränsad</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Uppladdningsgräns:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Delningskvot:</translation>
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
        <translation>Sparsökväg:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Sida:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Sparat filnamn</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Peerens IP-adress</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Peerens status</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Peertyp</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Peerens klient</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Peerens källa</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Peerens förlopp</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Nedladdningshastighet</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Uppladdningshastighet</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdat</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uppladdat</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Nedladdningsgräns</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Uppladdningsgräns</translation>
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
        <translation>Aktuell uppgift</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Nedladdningshastighet:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Anslutningar:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktiv tid:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Reservtrackers:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Total storlek:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Uppladdningshastighet:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Uppladdat:</translation>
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
        <translation>Nästa annonsering:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Nedladdningsstorlek:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Skadat:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Slöseri:</translation>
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
        <translation>Aktuell tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Total statistik</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Lyssningsport:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cachestorlek:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktiva DHT-noder:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Läscacheträffar:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Antal anslutningar:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Skrivcacheträffar:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Förhandsvisning:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Filens SHA-1-hash:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL-värdens plats:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Käll-URL:er</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alla uppgifter</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delning</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Populära nedladdningar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mitt bibliotek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Uppgifter</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-nedladdning</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bandbreddsläge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Verktyg</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Sökfält</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Hastighetspanel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Uppgifter</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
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
        <translation>Starta</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Starta uppgift</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Stoppa uppgift</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Ta bara bort uppgiften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Ta bort uppgift</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-nedladdning</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Skapa ny torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Skapa torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Konvertera ljud/video</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Spela in ljud/video</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Spela MP4/FLV-video</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Öppna torrentfil</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Öppna torrent-URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Öppna magnetlänk</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Nedladdningsmapp</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Upp i kön</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Ned i kön</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Sök BT-resurser</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Sök webbvideor</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Kontrollera filintegritet</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Höj prioritet</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Sänk prioritet</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Slå upp plats</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Blockera peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-filter</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Kontrollera filer igen</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Annonsera igen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Flytta överst</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Flytta nederst</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Ta bort uppgift och filer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Ladda ned webbilder</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Visa flytande fönster</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Starta med systemet</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Övervaka urklipp</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Tipsa en vän</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Länka till oss</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Vanliga frågor</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Visa Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Starta alla uppgifter</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Pausa alla uppgifter</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Stoppa alla uppgifter</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Låg bandbredd</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Medelhög bandbredd</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Hög bandbredd</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatiskt läge</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Schemalägg uppgift</translation>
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
        <translation>Visa/dölj Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Senaste dokument</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mina dokument</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Hemmapp</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Meddela när uppgifter är klara</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Exportera torrent</translation>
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
        <translation>Rapportera fel</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Söksida</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Avblockera alla IP-adresser</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Förhandsvisa mediefil</translation>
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
        <translation>Fler sökningar...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Lägg till tracker</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Återställ allt</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Videonedladdning</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Konvertera till MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Konvertera till MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Konvertera till iPhone/iPod-video</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Avbryt konvertering</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Ta bort uppgifter som inte finns</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Sök musik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Lägg till kategori</translation>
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
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resurser</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Ladda ned webbilder</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Ladda ned video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Ny uppgift</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Ta bort uppgift</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Krypteringsläge</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Avbryt schemalagd uppgift</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Uppgift schemalagd</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Stäng av datorn efter nedladdning</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Stäng av datorn</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Starta alla uppgifter</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Pausa alla uppgifter</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Stoppa alla uppgifter</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel hittades INTE på datorn. Ladda ned och installera?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Återställ alla inställningar</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Återställa alla inställningar i Dorvu?
Tryck [Ja] för att fortsätta eller [Nej] för att avbryta.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Konvertera ljud/video (express)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avancerat...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Uppgiften är skadad. Torrenten kan inte exporteras.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Lägg till tracker-URL</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>Tracker-URL</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Öppna torrentfil</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Dölj Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Uppdateringsmeddelande</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Filen som ska konverteras saknas.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Det går inte att skriva i mappen.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertering misslyckades</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Kodaren kunde inte startas.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Kodaren avslutades innan den var klar.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Kodaren avslutades med kod %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Kodaren skrev ingenting.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Den konverterade filen kunde inte namnges.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Konvertering avbruten</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Program</translation>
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
        <translation>Bild</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Webb</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Bokmärk en webbplats</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Webbplatsens URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Felaktig URL. Prova en annan.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Webbplatsens namn</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Lägg till filer i biblioteket</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Ta bort denna kategori?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Uppgiftens mapp hittas inte. Anslut disken och starta uppgiften igen.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Ta bort både uppgift och filer? Tryck OK för att bekräfta.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Det finns redan en uppgift med samma sökväg. Uppgiften kan inte läggas till.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Samma torrent finns redan. Välj en annan.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ogiltig torrentlänk. Prova en annan.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ogiltig magnetlänk. Prova en annan.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Ogiltig infohash. Prova en annan.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Detta är INTE en giltig torrentfil. Välj en annan.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Finns inte</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Inget virussökningsprogram är angivet.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Virussökaren %1 kunde inte startas.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Orsak till felet:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Dessa filer delas fortfarande och konverterades inte:
%1

En torrents fil kan konverteras när delningen har upphört; delningen upphör vid det delningsförhållande eller den delningstid som anges i inställningarna.</translation>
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
        <translation>&lt;p&gt;Dorvu är ett mångsidigt program för att ladda ned och dela filer via HTTP, FTP och BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Skriv ut dokument</translation>
    </message>
</context>
</TS>
