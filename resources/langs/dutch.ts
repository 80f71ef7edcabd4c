<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seeden</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer wil uw bestand</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>U wilt het bestand van de peer</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protocol-handshake</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Uitgaande verbinding</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer in uploadmodus</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Versleuteld]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-netwerk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer-uitwisseling</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-client</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Webseed</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Totaal %1 bestanden - %2 pagina&apos;s</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superseeden wordt alleen aangeraden voor de eerste seeder. Doorgaan?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seeden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Deze peer blokkeren?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Hoger</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Hoogst</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Genegeerd</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Het torrentbestand van deze taak ontbreekt: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Het torrentbestand van deze taak is onleesbaar: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Het torrentbestand van deze taak is beschadigd (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Het torrentbestand van deze taak bevat geen bestanden: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Een bestand van deze torrent zou buiten zijn map komen: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ongeldige magnetlink</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Deze magnetlink noemt een bestand via zijn SHA-1-hash (urn:sha1), geen torrent: hij kan niet met BitTorrent worden gedownload.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>De magnetlink heeft geen BitTorrent-infohash (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ongeldige infohash</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Dit is een uitvoerbaar bestand.
Scan het voor het openen.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virusscan</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Schijfcache</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Basisinstellingen</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Dorvu automatisch starten met het systeem</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Bij sluiten minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Melden als een taak klaar is</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Bij elke start van Dorvu op updates controleren</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Weergavelimiet snelheidspaneel:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Zwevend venster tonen</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Downloadinstellingen</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Klembord controleren op URL-bestandstypen</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Bestandstypen:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Max. aantal delen per HTTP/FTP-taak</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Max. aantal nieuwe pogingen:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Poortbereik en port forwarding</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Luisterpoort -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Willekeurige poorten</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP-poorttoewijzing inschakelen</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP-poorttoewijzing inschakelen</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Verbindingen en bandbreedte</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Max. verbindingen:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limiet halfopen TCP-verbindingen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bandbreedtelimiet</translation>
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
        <translation>Delen en seeden</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Deelverhouding (upload/download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Max. seedtijd:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Bronnen zoeken</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-netwerken</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokale detectie)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu-netwerk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lijst van open proxyservers</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Systeemproxy laden</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Zoeken</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Geen proxy</translation>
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
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Laden uit proxylijst</translation>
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
        <translation>Beveiligingsinstellingen</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Inkomende en uitgaande gegevens versleutelen</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Deze IP-adresbereiken blokkeren</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Inhoudsvergrendeling</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Inhoudsvergrendeling filtert opgegeven zoekwoorden en vergrendelt inhoud voor ouderlijk toezicht.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Voer het wachtwoord in om te ontgrendelen</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Voer het wachtwoord twee keer in om te vergrendelen</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Trefwoorden:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Ontgrendeld sinds:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Virusscaninstellingen</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Downloads scannen met dit antivirusprogramma</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programmapad:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programma-argumenten:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Schijfcache-instellingen</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Beheerd door Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Aangepaste instellingen</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cachegrootte:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cache-time-out:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Alle instellingen herstellen? Klik op OK om te bevestigen.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Voer twee IPv4-adressen in, het eerste niet hoger dan het tweede.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Inhoud vergrendeld. Laatst gewijzigd:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Inhoud NIET vergrendeld. Laatst gewijzigd:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Voer het wachtwoord twee keer in.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>De twee wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Voer een wachtwoord in van minstens 6 letters of cijfers.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Het opstartitem %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Het opstartitem %1 kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Opslagpad kiezen</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Het proxywachtwoord van &quot;%1&quot; kon niet worden beschermd en is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Antivirusprogramma kiezen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Totale grootte:</translation>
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
        <translation>Torrentpad:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Standaardtrackers gebruiken</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Uitgever:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL uitgever:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT-nodes toevoegen</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Webseeds toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Meer downloads op %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Bestand aan torrent toevoegen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Map aan torrent toevoegen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Basisinstellingen</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Bestand aan torrent toevoegen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Aantal delen:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Deelgrootte:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Privétorrent</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Superseeden inschakelen</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Vorige</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Volgende &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>De BitTorrent-sessie draait niet.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>De opslagmap van deze taak is ongeldig: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Onbekende BitTorrent-bron %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>De opslagmap kan niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>De torrent kan niet worden toegevoegd: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>De torrent kan niet worden ingesteld: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>De torrent heeft geen metadata.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Meer downloads op %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Geen geldig FTP-adres.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>De overdracht kon niet worden voorbereid.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>De server antwoordde: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Geen geldig HTTP-adres: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>De server antwoordde met status %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Kan niet schrijven naar %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>De server heeft de overdracht voortijdig beëindigd.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>het bestand is niet geopend</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nieuwe taak</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Bestanden in torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrentnaam:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Uitgever:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Gemaakt met:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Aanmaakdatum:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Opgeslagen naam</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Opslagpad:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Basisinformatie</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Aantal delen:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Deelgrootte:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Infohash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnetlink</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Trackeraanmelding</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-nodes</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Webseeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Verwijzer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Opslagpad:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Hernoemen:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authenticatie</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Spiegel-URL&apos;s</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Geen proxy</translation>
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
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Opslagpad kiezen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nieuwe BT-taak</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 bestandsgrootte - %3 vrij</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Bestand te groot. Is het een geldige torrent?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Bestand is leeg. Is het een geldige torrent?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Geen geldig torrentbestand. Kies een ander.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Fout bij laden torrent: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Eigenschappen BT-taak</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nieuwe HTTP/FTP-taak</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Het gekozen pad bestaat niet. Kies een ander.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Torrent downloaden mislukt. Probeer een andere.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Onjuiste URL. Controleer de invoer.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Er bestaat al een bestand met die naam. Kies een ander pad of andere naam.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Een of meer spiegel-URL&apos;s zijn ongeldig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Eigenschappen HTTP/FTP-taak</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lijst van open proxyservers</translation>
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
        <translation>Opslagpad:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ongeldige magnetlink of infohash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ongeldige magnetlink</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ongeldige infohash</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>De opslagmap kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Torrent downloaden van URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Voer de URL van een torrentbestand in:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Bestanden downloaden via metadata</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Voer een magnetlink of infohash in:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Even geduld</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Bestand openen mislukt</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Torrent downloaden mislukt. Verzoek mislukt.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Opslagpad kiezen</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Geen actieve taak</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Downloads totaal - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Downloadsnelheid: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Uploadsnelheid: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Onvoltooide taken: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Resterende tijd: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Geen update</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Update beschikbaar.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Update geannuleerd</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Update mislukt - geen verbinding met server.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Bestand openen mislukt</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Verzoek mislukt</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Taak plannen</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Computer uitschakelen na download</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Getimede taak plannen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer uitschakelen</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Alle downloads starten</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Alle downloads pauzeren</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Alle downloads stoppen</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>De taak start als de tijd verstreken is.
Huidige tijd: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Dit is een programma of starter: openen voert het uit. Scan het eerst. Nu openen?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Deze taak is beschadigd. De torrent kan niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>De torrent kon niet worden opgeslagen in %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Het torrentbestand kan niet naar de datamap van het programma worden gekopieerd.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>De taak kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dit is GEEN geldig torrentbestand. Kies een ander.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Het opslagpad van deze taak ligt buiten de gekozen map.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Geen zoekgeschiedenis</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Zoekgeschiedenis wissen</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nieuwe torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultaat torrent maken</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentpad:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Infohash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnetlink:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Automatisch seeden</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Er wordt al een torrent gemaakt. Start de volgende daarna.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Het bestand of de map voor de torrent bestaat niet: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Geen pad opgegeven voor het torrentbestand.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>De deelgrootte %1 is ongeldig.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Er zijn geen bestanden voor de torrent in %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>De bestanden in %1 zijn allemaal leeg.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Kan de bestanden van %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Kan het torrentbestand %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>De torrent kan niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>De torrent kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Kan het torrentbestand %1 niet lezen.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Het torrentbestand %1 is onleesbaar: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-bestanden</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Webvideo&apos;s</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Meer zoekopdrachten</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Bestand delen</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video opnemen</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Video converteren</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Video delen</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio opnemen</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Audio converteren</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Opslaan als MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Opslaan als MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Voer de URL van de webvideo in</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Video afspelen</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video downloaden</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Muziek afspelen</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Muziek downloaden</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Voer de URL van de webvideo in (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Voer een geldige webvideo-URL in</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bevestig dat u ouder bent dan 18 jaar</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Zoeken vergrendeld</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Meer bekijken</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Aanmelden vereist. Klik op &apos;Meer bekijken&apos; voor details.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Geen geschikte resultaten? Klik hier voor meer zoekopdrachten.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Kan geen verbinding maken met de server. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boeken</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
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
        <translation>Overig</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Kan geen verbinding maken met de server</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Schrijf een reactie</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Time-out van verzoek</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Reageer na het downloaden</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Verzoek mislukt</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Reacties en beoordelingen</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Geen reacties</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>U hebt al gereageerd</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>De gekozen inhoud is vergrendeld door ouderlijk toezicht.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Uw zoekwoorden worden gefilterd door ouderlijk toezicht.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Werk bij naar een nieuwere versie voor betere resultaten.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>De videopagina kon niet op tijd worden gelezen. Probeer het later opnieuw.</translation>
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
        <translation>Taaknaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Voortgang</translation>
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
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Gedownload:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Beschikbaarheid:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Verspreide kopieën:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Superseeden inschakelen</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Downloadlimiet:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Uploadlimiet:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Deelverhouding:</translation>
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
        <translation>Opslagpad:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Opgeslagen naam</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP-adres peer</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Status peer</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Type peer</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Client peer</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Bron peer</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Voortgang peer</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Downloadsnelheid</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Uploadsnelheid</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Geüpload</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Downloadlimiet</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Uploadlimiet</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Huidige taak</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Downloadsnelheid:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Verbindingen:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Actieve tijd:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Reservetrackers:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Totale grootte:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Uploadsnelheid:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Geüpload:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seedtijd:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Volgende aankondiging:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Downloadgrootte:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Beschadigd:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Verspild:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Privétorrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Huidige tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Algemene statistieken</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Luisterpoort:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cachegrootte:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Actieve DHT-nodes:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Leescache-treffers:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Aantal verbindingen:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Schrijfcache-treffers:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Voorbeeld:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1-hash bestand:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Locatie URL-host:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Bron-URL&apos;s</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle taken</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Populaire downloads</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mijn bibliotheek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Taken</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-download</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bandbreedtemodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>Ta&amp;len</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Hulpmiddelen</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Zoekbalk</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Snelheidspaneel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Hulpmiddelen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Over Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contact</translation>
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
        <translation>Taak starten</translation>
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
        <translation>Taak stoppen</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Alleen taak verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Taak verwijderen</translation>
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
        <translation>Nieuwe torrent maken</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Torrent maken</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Op updates controleren</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Audio/video converteren</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Audio/video opnemen</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>MP4/FLV-video afspelen</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Torrentbestand openen</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Torrent-URL openen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Magnetlink openen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Omhoog in wachtrij</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Omlaag in wachtrij</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT-bronnen zoeken</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Webvideo&apos;s zoeken</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Bestandsintegriteit controleren</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Prioriteit verhogen</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Prioriteit verlagen</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Locatie opzoeken</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Peer blokkeren</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-filter</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Bestanden opnieuw controleren</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Opnieuw aankondigen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Naar boven</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Naar beneden</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Taak en bestanden verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Webafbeeldingen downloaden</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Zwevend venster tonen</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Starten met het systeem</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Klembord controleren</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Vertel het een vriend</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Link naar ons</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Dorvu tonen</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Alle taken starten</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Alle taken pauzeren</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Alle taken stoppen</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Lage bandbreedte</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Gemiddelde bandbreedte</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Hoge bandbreedte</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatische modus</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Taak plannen</translation>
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
        <translation>Dorvu tonen/verbergen</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Recente documenten</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mijn documenten</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Persoonlijke map</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Melden bij voltooide taak</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Torrent exporteren</translation>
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
        <translation>Fouten melden</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Zoekpagina</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Alle IP&apos;s deblokkeren</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Voorbeeld mediabestand</translation>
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
        <translation>Meer zoekopdrachten...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Tracker toevoegen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles herstellen</translation>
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
        <translation>Converteren naar MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Converteren naar MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Converteren naar iPhone/iPod-video</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Conversie afbreken</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Niet-bestaande taken verwijderen</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Muziek zoeken</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Categorie toevoegen</translation>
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
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Webafbeeldingen downloaden</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video downloaden</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nieuwe taak</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Versleutelingsmodus</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Geplande taak annuleren</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Taak gepland</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Computer uitschakelen na download</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer uitschakelen</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Alle taken starten</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Alle taken pauzeren</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Alle taken stoppen</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel is NIET gevonden op deze computer. Downloaden en installeren?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Alle instellingen herstellen</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Alle instellingen van Dorvu herstellen?
Klik op [Ja] om door te gaan of [Nee] om te annuleren.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Audio/video converteren (snel)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Geavanceerd...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Deze taak is beschadigd. De torrent kan niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Tracker-URL toevoegen</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>Tracker-URL</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Torrentbestand openen</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Dorvu verbergen</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Updatemelding</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Het te converteren bestand ontbreekt.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Er kan niet in de map worden geschreven.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversie mislukt</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>De encoder kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>De encoder werd voor het einde beëindigd.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>De encoder eindigde met code %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>De encoder schreef niets.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Het geconverteerde bestand kon geen naam krijgen.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Conversie afgebroken</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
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
        <translation>Archief</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nieuwe categorie</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Website als bladwijzer</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL van website</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Onjuiste URL. Probeer een andere.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Naam van website</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Bestanden aan bibliotheek toevoegen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Deze categorie verwijderen?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>De map van deze taak is niet gevonden. Sluit de schijf aan en start de taak opnieuw.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Taak en bestanden verwijderen? Klik op OK om te bevestigen.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Er is al een taak met hetzelfde pad. Deze taak kan niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Dezelfde torrent bestaat al. Kies een andere.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ongeldige torrentlink. Probeer een andere.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ongeldige magnetlink. Probeer een andere.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Ongeldige infohash. Probeer een andere.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dit is GEEN geldig torrentbestand. Kies een ander.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seeden</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Bestaat niet</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Geen virusscanner ingesteld.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>De virusscanner %1 kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Oorzaak van de fout:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Deze bestanden worden nog geseed en zijn niet geconverteerd:
%1

Het bestand van een torrent kan worden geconverteerd zodra het seeden is beëindigd; het seeden eindigt bij de deelverhouding of seedtijd die in de instellingen is ingesteld.</translation>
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
        <translation>&lt;p&gt;Dorvu is een veelzijdig programma om bestanden te downloaden en te delen via HTTP, FTP en BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Document afdrukken</translation>
    </message>
</context>
</TS>
