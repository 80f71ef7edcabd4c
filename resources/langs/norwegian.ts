<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Likemann vil ha filen din</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Du vil ha likemannens fil</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokollhåndtrykk</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Utgående tilkobling</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Likemann i opplastingsmodus</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Venter</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Kryptert]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Sporer</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-nettverk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Likemannsutveksling</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt nettverk</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Hurtigbuffer</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-klient</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Nettdeler</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Ubegrenset</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Totalt %1 filer - %2 sider</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superdeling anbefales bare for den første deleren. Fortsette?</translation>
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
        <translation>Laster ned</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Blokkere denne likemannen?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Høyere</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Høyest</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorert</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Oppgavens torrentfil mangler: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Oppgavens torrentfil kan ikke leses: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Oppgavens torrentfil er skadet (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Oppgavens torrentfil inneholder ingen filer: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>En fil i denne torrenten ville havnet utenfor mappen sin: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ugyldig magnetlenke</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Denne magnetlenken angir en fil med SHA-1-hash (urn:sha1), ikke en torrent: den kan ikke lastes ned med BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Magnetlenken har ingen BitTorrent-infohash (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ugyldig infohash</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Dette er en kjørbar fil.
Skann den før du åpner den.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Åpne mappe</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Mellomtjener</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innhold</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virusskanning</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Diskbuffer</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Generelle innstillinger</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grunninnstillinger</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Start Dorvu automatisk med systemet</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimer til systemstatusfeltet ved lukking</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Varsle når en oppgave er ferdig</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Se etter oppdateringer ved hver oppstart</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Grense for hastighetspanelet:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Vis flytende vindu</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Nedlastingsinnstillinger</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Lagre i:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Overvåk URL-filtyper på utklippstavlen</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Overvåkede filtyper:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Maks. deler per HTTP/FTP-oppgave</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Maks. antall nye forsøk:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Nettverksinnstillinger</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Portområde og videresending</translation>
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
        <translation>Tilfeldige porter</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Slå på UPnP-porttilordning</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Slå på NAT-PMP-porttilordning</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Tilkoblinger og båndbredde</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Maks. tilkoblinger:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Grense for halvåpne TCP-tilkoblinger</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Båndbreddegrense</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Opplasting:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Nedlasting:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Delingsforhold (opp/ned):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Maks. delingstid:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Kildesøk</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-nettverk</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokal oppdagelse)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu-nettverk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Mellomtjenerinnstillinger</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste over åpne mellomtjenere</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Vert:</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Last inn systemets mellomtjener</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Mellomtjener - søk</translation>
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
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Last inn fra listen</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Mellomtjener - HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Mellomtjener - P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Sikkerhetsinnstillinger</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Krypter inngående og utgående data</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Blokker disse IP-adresseområdene</translation>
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
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Innholdslås</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Innholdslåsen filtrerer angitte søkeord og låser innhold under foreldrekontroll.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Skriv inn passordet for å låse opp</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Skriv inn passordet to ganger for å låse</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Søkeord:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Låst opp siden:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Virusskanningsinnstillinger</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Skann nedlastede filer med dette antivirusprogrammet</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programsti:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bla gjennom...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programargumenter:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Diskbufferinnstillinger</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Styres av Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Egendefinerte innstillinger</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Bufferstørrelse:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Bufferutløp:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tilbakestill alt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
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
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Tilbakestille alle innstillinger? Trykk OK for å bekrefte.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Skriv inn to IPv4-adresser, den første ikke større enn den andre.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Innstillingene kunne ikke lagres i %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Innhold låst. Sist endret:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Innhold IKKE låst. Sist endret:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Skriv inn passordet to ganger.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>De to passordene er ikke like.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Skriv inn et passord på minst 6 bokstaver eller tall.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passordene er ikke like.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Oppstartsoppføringen %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Oppstartsoppføringen %1 kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Velg lagringssted</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Passordet til mellomtjeneren «%1» kunne ikke beskyttes og ble ikke lagret.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Velg antivirusprogram</translation>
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
        <translation>Total størrelse:</translation>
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
        <translation>Sporere:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Bruk standardsporere</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Utgiver:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Utgiverens URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Legg til DHT-noder</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Legg til nettdelere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Flere nedlastinger på %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Legg fil til torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Legg mappe til torrent</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grunninnstillinger</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Legg fil til torrent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antall deler:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Delstørrelse:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avanserte innstillinger</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Privat torrent</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Slå på superdeling</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tilbake</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Neste &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>BitTorrent-økten kjører ikke.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Oppgavens lagringsmappe er ugyldig: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Ukjent BitTorrent-kilde %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Lagringsmappen kan ikke opprettes: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Torrenten kan ikke legges til: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Torrenten kan ikke klargjøres: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Torrenten har ingen metadata.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Flere nedlastinger på %1</translation>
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
        <translation>Overføringen kunne ikke klargjøres.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Serveren svarte: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Ikke en gyldig HTTP-adresse: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Serveren svarte med status %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Kan ikke skrive til %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Serveren avsluttet overføringen for tidlig.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>filen er ikke åpen</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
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
        <translation>Ny oppgave</translation>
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
        <translation>Utgiver:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Laget med:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Opprettet:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Opprinnelig filnavn</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Lagret filnavn</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grunnleggende informasjon</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antall deler:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Delstørrelse:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Infohash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnetlenke</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mer informasjon</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Sporere</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Sporerpålogging</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-noder</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Nettdelere</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Start nedlasting</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Gi nytt navn:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Speil-URL-er</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Mellomtjenerinnstillinger</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ingen mellomtjener</translation>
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
        <translation>Vert:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Velg lagringssted</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Ny BT-oppgave</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 filstørrelse - %3 ledig</translation>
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
        <translation>Ikke en gyldig torrentfil. Velg en annen.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Feil ved lasting av torrent: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Egenskaper for BT-oppgave</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Ny HTTP/FTP-oppgave</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Valgt sti finnes ikke. Velg en annen.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Kunne ikke laste ned torrent. Prøv en annen.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Feil URL. Kontroller adressen.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>En fil med samme navn finnes allerede. Velg en annen sti eller et annet navn.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>En eller flere speil-URL-er er ugyldige.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Egenskaper for HTTP/FTP-oppgave</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste over åpne mellomtjenere</translation>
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
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ugyldig magnetlenke eller infohash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ugyldig magnetlenke</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ugyldig infohash</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Lagringsmappen kan ikke opprettes.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Last ned torrent fra URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Skriv inn URL-en til en torrentfil:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Last ned filer fra metadata</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Skriv inn en magnetlenke eller infohash:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vent litt</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ugyldig URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Kunne ikke åpne filen</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Kunne ikke laste ned torrent. Forespørselen mislyktes.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Velg lagringssted</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Ingen aktive oppgaver</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Nedlastinger totalt - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Nedlastingshastighet: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Opplastingshastighet: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Uferdige oppgaver: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Gjenstående tid: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Ingen oppdatering</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Oppdatering tilgjengelig.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Oppdatering avbrutt</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Oppdatering mislyktes - ingen kontakt med serveren.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Kunne ikke åpne filen</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Forespørselen mislyktes</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Planlegg oppgave</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Slå av datamaskinen etter nedlasting</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Planlegg en tidsstyrt oppgave</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Slå av datamaskinen</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Start alle nedlastinger</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Sett alle nedlastinger på pause</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Stopp alle nedlastinger</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Oppgaven starter når tiden er ute.
Klokken nå: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Dette er et program eller en starter: å åpne den kjører den. Skann den først. Åpne nå?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Oppgaven er skadet. Torrenten kan ikke eksporteres.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Torrenten kunne ikke lagres i %1: %2</translation>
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
        <translation>Oppgaven kan ikke lagres.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dette er IKKE en gyldig torrentfil. Velg en annen.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Oppgavens lagringssti ligger utenfor valgt mappe.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søk</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tøm søkehistorikk</translation>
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
        <translation>Resultat av torrentoppretting</translation>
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
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Infohash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnetlenke:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Start deling automatisk</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fullfør</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>En torrent lages allerede. Start den neste etterpå.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Filen eller mappen for torrenten finnes ikke: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Ingen sti oppgitt for torrentfilen.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Delstørrelsen %1 er ugyldig.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Det finnes ingen filer for torrenten i %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Filene i %1 er alle tomme.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Kan ikke lese filene i %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Kan ikke skrive torrentfilen %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Torrenten kan ikke lages: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Torrenten kan ikke lages.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Kan ikke lese torrentfilen %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Torrentfilen %1 kan ikke leses: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-filer</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Nettvideoer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Flere søk</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Neste side</translation>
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
        <translation>Topp</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musikk</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Del fil</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Ta opp video</translation>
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
        <translation>Ta opp lyd</translation>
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
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Delere</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Lagre som MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Lagre som MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Skriv inn URL-en til nettvideoen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedlasting</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Spill av video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Last ned video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Spill av musikk</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Last ned musikk</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Skriv inn URL-en til nettvideoen (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Skriv inn en gyldig nettvideo-URL</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bekreft at du er over 18 år</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Søk låst</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Vis mer</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Krever pålogging. Klikk på &apos;Vis mer&apos; for detaljer.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Ingen passende resultater? Klikk her for flere søk.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Kunne ikke koble til serveren. Prøv igjen senere.</translation>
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
        <translation>Spill</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Bøker</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilde</translation>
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
        <translation>Annet</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Kan ikke koble til serveren</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Skriv en kommentar</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Nettsted</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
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
        <translation>Laster</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Tidsavbrudd for forespørsel</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommenter når nedlastingen er ferdig</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Forespørselen mislyktes</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Brukerkommentarer og vurderinger</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Ingen kommentarer</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Du har allerede kommentert</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filmer</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Valgt innhold er låst av foreldrekontroll.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Søkeordene dine filtreres av foreldrekontroll.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Oppgrader til en nyere versjon for bedre resultater.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Videosiden kunne ikke leses i tide. Prøv igjen senere.</translation>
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
        <translation>Oppgavenavn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Fremdrift</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedlasting</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Opplasting</translation>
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
        <translation>Gjenstår</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Brukt tid</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Lastet ned:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Tilgjengelighet:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Distribuerte kopier:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Slå på superdeling</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Nedlastingsgrense:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ubegrenset</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Opplastingsgrense:</translation>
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
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Lagret filnavn</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremdrift</translation>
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
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Likemenn</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Likemannens IP-adresse</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Likemannens status</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Likemannstype</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Likemannens klient</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Likemannens kilde</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Likemannens fremdrift</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Nedlastingshastighet</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Opplastingshastighet</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Lastet ned</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Lastet opp</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Nedlastingsgrense</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Opplastingsgrense</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Gjeldende oppgave</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Nedlastingshastighet:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Tilkoblinger:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktiv tid:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Reservesporere:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Total størrelse:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Opplastingshastighet:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Lastet opp:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Delere:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Delingstid:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Neste kunngjøring:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Nedlastingsstørrelse:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Skadet:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Bortkastet:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Likemenn:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Privat torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Gjeldende sporer:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Samlet statistikk</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Lytteport:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Bufferstørrelse:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktive DHT-noder:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Lesebuffertreff:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Antall tilkoblinger:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Skrivebuffertreff:</translation>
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
        <translation>URL-vertens plassering:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Kilde-URL-er</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle oppgaver</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laster ned</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Populære nedlastinger</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mitt bibliotek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Oppgaver</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-nedlasting</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativer</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Båndbreddemodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Verktøy</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hovedverktøylinje</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Søkelinje</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Hastighetspanel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Oppgaver</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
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
        <translation>Start oppgave</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Stopp oppgave</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Slett bare oppgaven</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Slett oppgave</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-nedlasting</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Lag ny torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Lag torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Konverter lyd/video</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Ta opp lyd/video</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Spill av MP4/FLV-video</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Åpne torrentfil</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Åpne torrent-URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Åpne magnetlenke</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Nedlastingsmappe</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Opp i køen</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Ned i køen</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Søk etter BT-ressurser</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Søk etter nettvideoer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Kontroller filintegritet</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Øk prioritet</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Senk prioritet</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Slå opp plassering</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Blokker likemann</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-filter</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Kontroller filer på nytt</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Kunngjør på nytt</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Flytt til toppen</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Flytt til bunnen</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Slett oppgave og filer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Last ned nettbilder</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Vis flytende vindu</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Start med systemet</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Overvåk utklippstavlen</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Fortell en venn</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Lenk til oss</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Vanlige spørsmål</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Vis Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Start alle oppgaver</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Sett alle oppgaver på pause</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Stopp alle oppgaver</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Lav båndbredde</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Middels båndbredde</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Høy båndbredde</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisk modus</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planlegg oppgave</translation>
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
        <translation>Nylige dokumenter</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mine dokumenter</translation>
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
        <translation>Varsle når oppgaver er ferdige</translation>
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
        <translation>Rapporter feil</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Søkeside</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Opphev blokkering av alle IP-er</translation>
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
        <translation>Flere søk...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Legg til sporer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tilbakestill alt</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Videonedlasting</translation>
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
        <translation>Avbryt konvertering</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Fjern oppgaver som ikke finnes</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Søk etter musikk</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Legg til...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Legg til kategori</translation>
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
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressurser</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Last ned nettbilder</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Last ned video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Ny oppgave</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Slett oppgave</translation>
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
        <translation>Krypteringsmodus</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Avbryt planlagt oppgave</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Oppgave planlagt</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Slå av datamaskinen etter nedlasting</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Slå av datamaskinen</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Start alle oppgaver</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Sett alle oppgaver på pause</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Stopp alle oppgaver</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel ble IKKE funnet på maskinen. Laste ned og installere?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Tilbakestill alle innstillinger</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Tilbakestille alle innstillinger i Dorvu?
Trykk [Ja] for å fortsette eller [Nei] for å avbryte.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Konverter lyd/video (ekspress)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avansert...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Oppgaven er skadet. Torrenten kan ikke eksporteres.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Legg til sporer-URL</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>Sporer-URL</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Åpne torrentfil</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Skjul Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Oppdateringsvarsel</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Filen som skal konverteres mangler.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Kan ikke skrive til mappen.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertering mislyktes</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Koderen kunne ikke startes.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Koderen ble avsluttet før den var ferdig.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Koderen avsluttet med kode %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Koderen skrev ingenting.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Den konverterte filen kunne ikke navngis.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Konvertering avbrutt</translation>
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
        <translation>Programvare</translation>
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
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Nett</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Bokmerk et nettsted</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Nettstedets URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Feil URL. Prøv en annen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nettstedets navn</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Legg filer til biblioteket</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Slette denne kategorien?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Finner ikke oppgavens mappe. Koble til disken og start oppgaven på nytt.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Slette både oppgave og filer? Trykk OK for å bekrefte.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Det finnes allerede en oppgave med samme sti. Oppgaven kan ikke legges til.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Samme torrent finnes allerede. Velg en annen.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ugyldig torrentlenke. Prøv en annen.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ugyldig magnetlenke. Prøv en annen.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Ugyldig infohash. Prøv en annen.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dette er IKKE en gyldig torrentfil. Velg en annen.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laster</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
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
        <translation>Finnes ikke</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Ikke noe virusskanningsprogram er angitt.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Virusskanneren %1 kunne ikke startes.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Årsak til feilen:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Disse filene blir fortsatt delt og ble ikke konvertert:
%1

Filen til en torrent kan konverteres når delingen er ferdig; delingen slutter ved delingsforholdet eller delingstiden som er angitt i innstillingene.</translation>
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
        <translation>&lt;p&gt;Dorvu er et allsidig program for å laste ned og dele filer over HTTP, FTP og BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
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
