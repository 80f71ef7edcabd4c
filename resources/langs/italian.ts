<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>In condivisione</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Il peer vuole il tuo file</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Vuoi il file del peer</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Handshake del protocollo</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Connessione in uscita</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer in modalità invio</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Cifrato]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Rete DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Scambio peer</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Client BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Seed web</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Totale %1 file - %2 pagine</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Il super-seeding è consigliato solo al primo seeder. Continuare?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Recupero</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>In condivisione</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Bloccare questo peer?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Più alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorato</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Il file torrent di questa attività manca: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Il file torrent di questa attività non è leggibile: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Il file torrent di questa attività è danneggiato (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Il file torrent di questa attività non contiene file: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Un file di questo torrent finirebbe fuori dalla sua cartella: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Link magnet non valido</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Questo link magnet indica un file tramite hash SHA-1 (urn:sha1), non un torrent: non si può scaricare con BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Il link magnet non ha un hash BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Hash non valido</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Questo è un file eseguibile.
Analizzalo prima di aprirlo.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuti</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antivirus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Cache disco</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Avvia Dorvu all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Riduci nell&apos;area di notifica alla chiusura</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Avvisa al termine di un&apos;attività</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Cerca aggiornamenti a ogni avvio di Dorvu</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Limite del pannello velocità:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Mostra finestra mobile</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Impostazioni download</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Controlla gli URL negli appunti</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Tipi di file controllati:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Numero max. di segmenti per HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Numero max. di tentativi:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Intervallo porte e inoltro</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Porta di ascolto -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Porte casuali</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Abilita mappatura UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Abilita mappatura NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Connessioni e banda</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Connessioni max.:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limite connessioni TCP semiaperte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Limite di banda</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Invio:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Ricezione:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Condivisione e seeding</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Rapporto (invio/ricezione):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Tempo max. di seeding:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Ricerca delle fonti</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Reti DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (rilevamento locale)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Rete Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Elenco proxy aperti</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Carica proxy di sistema</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Ricerca</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Nessun proxy</translation>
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
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Carica dall&apos;elenco proxy</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - Download HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - Download P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Impostazioni di sicurezza</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Cifra i dati in entrata e in uscita</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Blocca questi intervalli di IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Blocco contenuti</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Il blocco contenuti filtra le parole indicate e protegge i contenuti con il controllo genitori.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Inserisci la password per sbloccare</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Inserisci due volte la password per bloccare</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Parole chiave:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Sbloccato dal:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Impostazioni antivirus</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Analizza i download con questo antivirus</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programma:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Impostazioni cache disco</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Gestita da Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Dimensione cache:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Scadenza cache:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Ripristinare tutte le impostazioni? Premi OK per confermare.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Inserisci due indirizzi IPv4, il primo non maggiore del secondo.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Impossibile salvare le impostazioni in %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Contenuti bloccati. Ultima modifica:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Contenuti NON bloccati. Ultima modifica:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Inserisci la password due volte.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Le due password non coincidono.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Inserisci una password di almeno 6 lettere o cifre.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Le password non coincidono.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Impossibile scrivere la voce di avvio %1.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Impossibile rimuovere la voce di avvio %1.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>La password del proxy &quot;%1&quot; non è stata protetta e non è stata salvata.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Scegli antivirus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Dimensione totale:</translation>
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
        <translation>Percorso torrent:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Tracker:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Tracker predefiniti</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editore:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL editore:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Aggiungi nodi DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Aggiungi seed web</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Altri download su %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Aggiungi file al torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Aggiungi cartella al torrent</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Aggiungi file al torrent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Numero di parti:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Dimensione parte:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Torrent privato</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Abilita super-seeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Indietro</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>La sessione BitTorrent non è attiva.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>La cartella di questa attività non è valida: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Fonte BitTorrent sconosciuta %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Impossibile aggiungere il torrent: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Impossibile preparare il torrent: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Il torrent non ha metadati.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Altri download su %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Indirizzo FTP non valido.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Impossibile preparare il trasferimento.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Il server ha risposto: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Indirizzo HTTP non valido: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Il server ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Il server ha terminato il trasferimento in anticipo.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>il file non è aperto</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>File nel torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nome torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editore:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Creato con:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Data di creazione:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nome originale</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nome salvato</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Numero di parti:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Dimensione parte:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Link magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Altre informazioni</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Accesso tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Nodi DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Seed web</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Avvia download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referente:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Rinomina:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL mirror</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Nessun proxy</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nuova attività BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 dimensione - %3 liberi</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>File troppo grande. È un torrent valido?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>File vuoto. È un torrent valido?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Non è un file torrent valido. Scegline un altro.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Errore nel caricare il torrent: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Proprietà attività BT</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nuova attività HTTP/FTP</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Il percorso scelto non esiste. Scegline un altro.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Download del torrent non riuscito. Provane un altro.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL errato. Controlla l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Esiste già un file con questo nome. Scegli altro percorso o nome.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Uno o più URL mirror non sono validi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Proprietà attività HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Elenco proxy aperti</translation>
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
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Link magnet o hash non valido</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Link magnet non valido</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Hash non valido</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Scarica torrent da URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Inserisci l&apos;URL di un file torrent:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Scarica dai metadati</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Inserisci un link magnet o un hash:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Download del torrent non riuscito. Richiesta fallita.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Scegli cartella</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Nessuna attività in corso</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Download totali - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Ricezione: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Invio: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Attività incomplete: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Tempo residuo: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Nessun aggiornamento</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Aggiornamento annullato</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Aggiornamento non riuscito - server irraggiungibile.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Richiesta fallita</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Pianifica attività</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Spegni il computer al termine</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Pianifica un&apos;attività</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Avvia tutti i download</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Sospendi tutti i download</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Ferma tutti i download</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>L&apos;attività partirà allo scadere del tempo.
Ora attuale: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
È un programma o un avviatore: aprirlo lo esegue. Analizzalo prima. Aprirlo ora?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Attività danneggiata. Impossibile esportare il torrent.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Impossibile salvare il torrent in %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Impossibile copiare il torrent nella cartella dati del programma.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Impossibile salvare l&apos;attività.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NON è un file torrent valido. Scegline un altro.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Il percorso di questa attività è fuori dalla cartella scelta.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Nessuna ricerca</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Cancella cronologia ricerche</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nuovo torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Risultato creazione torrent</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Percorso torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Link magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Avvia il seeding automaticamente</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Un torrent è già in creazione. Avvia il prossimo dopo.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Il file o la cartella per il torrent non esiste: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Nessun percorso indicato per il file torrent.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>La dimensione parte %1 non è valida.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Nessun file da mettere nel torrent in %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>I file in %1 sono tutti vuoti.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Impossibile leggere i file di %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Impossibile scrivere il torrent %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Impossibile creare il torrent: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Impossibile creare il torrent.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Impossibile leggere il torrent %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Il torrent %1 non è leggibile: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>File P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Video web</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Altre ricerche</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Condividi file</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Converti video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Condividi video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Registra audio</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Converti audio</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Salva come MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Salva come MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Inserisci l&apos;URL del video web</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Riproduci musica</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Scarica musica</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Inserisci l&apos;URL del video web (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Inserisci un URL di video web valido</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Conferma di avere più di 18 anni</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Ricerca bloccata</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Mostra altro</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Accesso richiesto. Fai clic su &apos;Mostra altro&apos; per i dettagli.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Nessun risultato adatto? Fai clic qui per altre ricerche.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Impossibile connettersi al server. Riprova più tardi.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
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
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libri</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagini</translation>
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
        <translation>Altro</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Impossibile connettersi al server</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Scrivi un commento</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Richiesta scaduta</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Commenta al termine del download</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Richiesta fallita</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Commenti e valutazioni</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Nessun commento</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Hai già commentato</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Il contenuto scelto è bloccato dal controllo genitori.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Le parole chiave sono filtrate dal controllo genitori.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Aggiorna a una versione più recente per risultati migliori.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Non è stato possibile leggere la pagina del video in tempo. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome attività</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Residuo</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Scaricato:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Disponibilità:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Copie distribuite:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Abilita super-seeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Limite ricezione:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Limite invio:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Rapporto:</translation>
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
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nome salvato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peer</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP del peer</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Stato del peer</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Tipo di peer</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Client del peer</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Origine del peer</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Avanzamento peer</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Velocità ricezione</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Velocità invio</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Limite ricezione</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Limite invio</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Attività corrente</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Velocità ricezione:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Connessioni:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Tempo attivo:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Tracker di riserva:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Dimensione totale:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Velocità invio:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Inviato:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Tempo di seeding:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Prossimo annuncio:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Dimensione scaricata:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Danneggiato:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Sprecato:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peer:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Torrent privato:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Tracker attuale:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Statistiche globali</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Porta di ascolto:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Dimensione cache:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Nodi DHT attivi:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Successi cache lettura:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Numero di connessioni:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Successi cache scrittura:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Hash SHA-1 del file:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Posizione host URL:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL di origine</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Tutte le attività</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Download popolari</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>La mia libreria</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Attività</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Download BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Modalità banda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Lingue</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra principale</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Barra di ricerca</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Pannello velocità</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Informazioni su Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Avvia attività</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Ferma attività</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Elimina solo l&apos;attività</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Download HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Crea nuovo torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Crea torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Converti audio/video</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Cattura audio/video</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Riproduci video MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Apri file torrent</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Apri URL torrent</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Apri link magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Cartella download</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Su nella coda</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Giù nella coda</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Cerca risorse BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Cerca video web</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Verifica integrità file</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Aumenta priorità</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Diminuisci priorità</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Trova posizione</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Blocca peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtro IP</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Ricontrolla file</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Riannuncia al tracker</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Elimina attività e file</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Scarica immagini web</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Mostra finestra mobile</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Avvia con il sistema</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Controlla appunti</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Dillo a un amico</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Collegati a noi</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Mostra Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Avvia tutte le attività</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Sospendi tutte le attività</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Ferma tutte le attività</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Banda bassa</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Banda media</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Banda alta</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Pianifica attività</translation>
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
        <translation>Mostra/nascondi Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Documenti recenti</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Cartella Home</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Avvisa al termine delle attività</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Esporta torrent</translation>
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
        <translation>Segnala errori</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Pagina di ricerca</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Sblocca tutti gli IP</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Anteprima file multimediale</translation>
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
        <translation>Altre ricerche...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Aggiungi tracker</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Download video</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Converti in MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Converti in MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Converti in video iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Interrompi conversione</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Rimuovi attività inesistenti</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Cerca musica</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Aggiungi categoria</translation>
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
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Scarica immagini web</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Modalità di cifratura</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Annulla pianificazione</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Attività pianificata</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Spegni il computer al termine</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Avvia tutte le attività</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Sospendi tutte le attività</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Ferma tutte le attività</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel NON trovato su questo computer. Scaricarlo e installarlo?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Ripristina tutte le impostazioni</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Ripristinare tutte le impostazioni di Dorvu?
Premi [Sì] per continuare o [No] per annullare.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Converti audio/video (rapido)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanzate...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Attività danneggiata. Impossibile esportare il torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Aggiungi URL tracker</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL tracker</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Apri file torrent</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Nascondi Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Avviso di aggiornamento</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Il file da convertire manca.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Impossibile avviare il codificatore.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Il codificatore è terminato prima della fine.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Il codificatore è terminato con codice %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Il codificatore non ha scritto nulla.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Impossibile dare un nome al file convertito.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Conversione interrotta</translation>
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
        <translation>Archivi</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Aggiungi sito ai preferiti</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL del sito</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL errato. Provane un altro.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nome del sito</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Aggiungi file alla libreria</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Eliminare questa categoria?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Cartella dell&apos;attività non trovata. Collega il disco e riavvia l&apos;attività.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Eliminare attività e file? Premi OK per confermare.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Esiste già un&apos;attività con lo stesso percorso. Impossibile aggiungerla.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Lo stesso torrent esiste già. Scegline un altro.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Link torrent non valido. Provane un altro.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Link magnet non valido. Provane un altro.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Hash non valido. Provane un altro.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NON è un file torrent valido. Scegline un altro.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>In condivisione</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Non esiste</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Nessun antivirus impostato.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Impossibile avviare l&apos;antivirus %1.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Motivo dell&apos;errore:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Questi file sono ancora in condivisione e non sono stati convertiti:
%1

Il file di un torrent può essere convertito al termine della condivisione; la condivisione termina al rapporto o al tempo di condivisione impostati nelle impostazioni.</translation>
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
        <translation>&lt;p&gt;Dorvu è un programma versatile per scaricare e condividere file via HTTP, FTP e BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
</context>
</TS>
