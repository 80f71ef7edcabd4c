<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Verteilen</translation>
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
        <translation>Peer interessiert an Ihrer Datei</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Sie interessiert an Datei des Peers</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokoll-Handshake</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Ausgehende Verbindung</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer im Upload-Modus</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Verschlüsselt]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-Netzwerk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer-Austausch</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-Client</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web-Seed</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Insgesamt %1 Dateien - %2 Seiten</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Super-Seeding wird nur für den ersten Verteiler empfohlen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Verteilen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Diesen Peer wirklich sperren?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Am höchsten</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoriert</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Die Torrent-Datei dieser Aufgabe fehlt: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Die Torrent-Datei dieser Aufgabe ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Die Torrent-Datei dieser Aufgabe ist beschädigt (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Die Torrent-Datei dieser Aufgabe enthält keine Dateien: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Eine Datei dieses Torrents läge außerhalb ihres Ordners: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ungültiger Magnet-Link</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Dieser Magnet-Link nennt eine Datei über ihren SHA-1-Hash (urn:sha1), keinen Torrent: er kann nicht per BitTorrent geladen werden.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Der Magnet-Link hat keinen BitTorrent-Info-Hash (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ungültiger Info-Hash</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Dies ist eine ausführbare Datei.
Bitte vor dem Öffnen auf Viren prüfen.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virenprüfung</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Disk-Cache</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Dorvu beim Systemstart automatisch starten</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Bei Abschluss einer Aufgabe benachrichtigen</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Bei jedem Start von Dorvu nach Updates suchen</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Bandbreitengrenze der Geschwindigkeitsanzeige:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Schwebendes Fenster anzeigen</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Download-Einstellungen</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Speichern unter:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Zwischenablage auf URL-Dateitypen überwachen</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Überwachte Dateitypen:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Höchstzahl der Teile je HTTP/FTP-Aufgabe</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Max. Wiederholungen bei Fehlern:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Port-Bereich und Port-Weiterleitung</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Port -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Zufällige Ports</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP-Portzuordnung aktivieren</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP-Portzuordnung aktivieren</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Verbindungen und Bandbreite</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Max. Verbindungen:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limit halboffener TCP-Verbindungen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bandbreitenlimit</translation>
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
        <translation>Teilen und Verteilen</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Verhältnis (Upload/Download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Max. Verteilzeit:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Quellensuche</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-Netzwerke</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokale Dienstsuche)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu-Netzwerk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste offener Proxy-Server</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>System-Proxy übernehmen</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Quellensuche</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Kein Proxy</translation>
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
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Aus Proxy-Liste übernehmen</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - HTTP/FTP-Downloads</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - P2P-Downloads</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Sicherheitseinstellungen</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Ein- und ausgehende Daten verschlüsseln</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Folgende IP-Adressbereiche sperren</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Inhaltssperre</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Die Inhaltssperre filtert angegebene Suchbegriffe und sperrt Inhalte als Jugendschutz.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Zum Entsperren Passwort eingeben</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Zum Sperren Passwort zweimal eingeben</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Stichwörter:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Entsperrt seit:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Virenprüfung</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Heruntergeladene Dateien mit diesem Virenscanner prüfen</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programmpfad:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programmargumente:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Festplatten-Cache</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Von Dorvu verwaltet</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Eigene Einstellungen</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cache-Größe:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cache-Zeitlimit:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Wirklich alle Einstellungen zurücksetzen? Mit OK bestätigen.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Bitte zwei IPv4-Adressen eingeben, die erste nicht größer als die zweite.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Inhalt gesperrt. Zuletzt geändert:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Inhalt NICHT gesperrt. Zuletzt geändert:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Bitte das Passwort zweimal eingeben.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Bitte ein Passwort mit mindestens 6 Buchstaben oder Ziffern eingeben.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Das Proxy-Passwort von „%1“ konnte nicht geschützt werden und wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Virenscanner wählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Gesamtgröße:</translation>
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
        <translation>Torrent-Pfad:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Tracker:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Standard-Tracker</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Herausgeber:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Herausgeber-URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT-Knoten hinzufügen</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Web-Seeds hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Weitere Downloads unter %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Datei zum Torrent hinzufügen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Ordner zum Torrent hinzufügen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Einzelne Datei zum Torrent hinzufügen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Anzahl der Teile:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Teilgröße:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Torrent als privat kennzeichnen</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Super-Seeding aktivieren</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>Die BitTorrent-Sitzung läuft nicht.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Der Speicherordner dieser Aufgabe ist ungültig: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Unbekannte BitTorrent-Quelle %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Der Speicherordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Der Torrent kann nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Der Torrent kann nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Der Torrent hat keine Metadaten.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Weitere Downloads unter %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Keine gültige FTP-Adresse.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Die Übertragung konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Der Server antwortete: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Keine gültige HTTP-Adresse: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Der Server antwortete mit dem Status %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Der Server hat die Übertragung vorzeitig beendet.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Dateien im Torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrent-Name:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Herausgeber:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Erstellt mit:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Originaler Dateiname</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Gespeicherter Dateiname</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Speicherpfad:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grundinformationen</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Anzahl der Teile:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Teilgröße:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-Hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-Link</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Tracker-Anmeldung</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-Knoten</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web-Seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Speicherpfad:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Umbenennen:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Spiegel-URLs</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Kein Proxy</translation>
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
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Neue BT-Aufgabe</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 Dateigröße - %3 frei</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Datei zu groß. Ist es ein gültiger Torrent?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Datei ist leer. Ist es ein gültiger Torrent?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Keine gültige Torrent-Datei. Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Fehler beim Laden des Torrents: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT-Aufgabe: Eigenschaften</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Neue HTTP/FTP-Aufgabe</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Der gewählte Pfad existiert nicht. Bitte einen anderen wählen.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Torrent-Download fehlgeschlagen. Bitte einen anderen versuchen.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Ungültige URL. Bitte die Eingabe prüfen.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Eine Datei mit diesem Namen existiert bereits. Bitte anderen Pfad oder Namen wählen.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Mindestens eine Spiegel-URL ist ungültig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP-Aufgabe: Eigenschaften</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste offener Proxy-Server</translation>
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
        <translation>Speicherpfad:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ungültiger Magnet-Link oder Info-Hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ungültiger Magnet-Link</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ungültiger Info-Hash</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Der Speicherordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Torrent von URL laden</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Bitte die URL einer Torrent-Datei eingeben:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Dateien aus Metadaten laden</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Bitte Magnet-Link oder Info-Hash eingeben:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Torrent-Download fehlgeschlagen. Anfrage gescheitert.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Speicherort wählen</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Keine laufende Aufgabe</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Downloads gesamt - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Download-Rate: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Upload-Rate: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Offene Download-Aufgaben: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Restzeit: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Kein Update</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Update verfügbar.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Update abgebrochen</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Update fehlgeschlagen - keine Verbindung zum Server.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Aufgabe planen</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Nach Abschluss Computer ausschalten</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Zeitgesteuerte Aufgabe planen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Alle Downloads starten</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Alle Downloads anhalten</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Alle Downloads stoppen</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Die Aufgabe startet nach Ablauf der Zeit.
Aktuelle Zeit: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Dies ist ein Programm oder Starter: Öffnen führt es aus. Bitte vorher auf Viren prüfen. Jetzt öffnen?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Diese Aufgabe ist beschädigt. Der Torrent kann nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Der Torrent konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Die Torrent-Datei kann nicht in den Datenordner des Programms kopiert werden.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Die Aufgabe kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dies ist KEINE gültige Torrent-Datei. Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Der Speicherpfad dieser Aufgabe liegt außerhalb des gewählten Ordners.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Keine Suchverläufe</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Suchverlauf löschen</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Neuer Torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Ergebnis der Torrent-Erstellung</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrent-Pfad:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-Hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-Link:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Automatisch verteilen</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Es wird bereits ein Torrent erstellt. Den nächsten bitte danach starten.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Die Datei oder der Ordner für den Torrent existiert nicht: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Kein Pfad für die Torrent-Datei angegeben.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Die Teilgröße %1 ist ungültig.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>In %1 gibt es keine Dateien für den Torrent.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Die Dateien in %1 sind alle leer.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Die Dateien von %1 sind nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Die Torrent-Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Der Torrent kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Der Torrent kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Die Torrent-Datei %1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Die Torrent-Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-Dateien</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Webvideos</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Weitere Suchen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>Datei teilen</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Video umwandeln</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Video teilen</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio aufnehmen</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Audio umwandeln</translation>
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
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Nutzer</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Als MP4 speichern</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Als MP3 speichern</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Bitte die Adresse des Webvideos eingeben</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video herunterladen</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Musik abspielen</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Musik herunterladen</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Bitte die Adresse des Webvideos eingeben (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Geben Sie eine gültige Webvideo-Adresse ein</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bitte bestätigen Sie, dass Sie über 18 Jahre alt sind</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Suche gesperrt</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Anmeldung erforderlich. Klicken Sie auf „Mehr anzeigen“ für Einzelheiten.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Keine passenden Ergebnisse? Hier klicken für weitere Suchen.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Verbindung zum Server fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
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
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilder</translation>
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
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Keine Verbindung zum Server möglich</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Ihr Kommentar</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommentieren Sie nach dem Ende des Downloads</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Kommentare und Bewertungen der Nutzer</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Kein Kommentar</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Bereits kommentiert</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Der gewählte Inhalt wurde durch die Kindersicherung gesperrt.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Ihre Suchbegriffe werden von der Kindersicherung gefiltert.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Bitte aktualisieren Sie auf eine neuere Version für bessere Ergebnisse.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Die Videoseite konnte nicht rechtzeitig gelesen werden. Bitte später erneut versuchen.</translation>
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
        <translation>Aufgabenname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Fortschritt</translation>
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
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Heruntergeladen:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Verfügbarkeit:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Verteilte Kopien:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Super-Seeding aktivieren</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Download-Limit:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Upload-Limit:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Verteilungsverhältnis:</translation>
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
        <translation>Speicherpfad:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Gespeicherter Dateiname</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Peer-IP-Adresse</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Peer-Status</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Peer-Typ</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Peer-Client</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Peer-Quelle</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Peer-Fortschritt</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Download-Rate</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Upload-Rate</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Download-Limit</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Upload-Limit</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Benutzerkommentare</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Aktuelle Aufgabe</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Download-Rate:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Verbindungen:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktive Zeit:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Ersatz-Tracker:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Upload-Rate:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Hochgeladen:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seeding-Zeit:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Nächste Meldung:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Download-Größe:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Beschädigt:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Verschwendet:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Privater Torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Aktueller Tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Gesamtstatistik</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Empfangsport:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cache-Größe:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktive DHT-Knoten:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Lese-Cache-Treffer:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Anzahl der Verbindungen:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Schreib-Cache-Treffer:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1-Prüfsumme:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Standort des Servers:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Quelladressen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Wird geteilt</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Beliebte Downloads</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Meine Bibliothek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-Download</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bandbreitenmodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprachen</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Geschwindigkeitsanzeige</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Über Dorvu</translation>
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
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Aufgabe starten</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Aufgabe stoppen</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Nur Aufgabe löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-Download</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Neuen Torrent erstellen</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Torrent erstellen</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Audio/Video umwandeln</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Audio/Video aufnehmen</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>MP4/FLV-Video abspielen</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Torrent-Datei öffnen</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Torrent-Adresse öffnen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Magnet-Link öffnen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>In der Warteschlange nach oben</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>In der Warteschlange nach unten</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT-Quellen suchen</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Web-Videos suchen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Dateiintegrität prüfen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Priorität erhöhen</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Priorität senken</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Standort nachschlagen</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Peer sperren</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-Filter</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Dateien erneut prüfen</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Beim Tracker neu melden</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Aufgabe und Dateien löschen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Web-Bilder herunterladen</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Schwebendes Fenster anzeigen</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Zwischenablage überwachen</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Auf uns verlinken</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Dorvu anzeigen</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Alle Aufgaben starten</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Alle Aufgaben anhalten</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Alle Aufgaben stoppen</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Geringe Bandbreite</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Mittlere Bandbreite</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Hohe Bandbreite</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Zeitplan</translation>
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
        <translation>Dorvu anzeigen/ausblenden</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Eigene Dokumente</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Bei Abschluss benachrichtigen</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Torrent exportieren</translation>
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
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Suchseite</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Alle IP-Sperren aufheben</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Mediendatei ansehen</translation>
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
        <translation>Weitere Suchen...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Tracker hinzufügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Video-Download</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>In MP4 umwandeln</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>In MP3 umwandeln</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>In iPhone/iPod-Video umwandeln</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Umwandlung abbrechen</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Nicht vorhandene Aufgaben entfernen</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Musik suchen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategorie hinzufügen</translation>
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
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Web-Bilder herunterladen</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video herunterladen</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Alle Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Wirklich alle Einstellungen von Dorvu zurücksetzen?
[Ja] setzt fort, [Nein] bricht ab.</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Dorvu ausblenden</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Update-Hinweis</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Verteilen</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Tracker-URL hinzufügen</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>Tracker-URL</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Aufgabe und Dateien löschen? Zum Bestätigen OK drücken.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Eine Aufgabe mit demselben Pfad existiert bereits. Diese Aufgabe kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ungültiger Magnet-Link. Bitte versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dies ist KEINE gültige Torrent-Datei. Bitte wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Dies ist eine falsche URL. Bitte versuchen Sie eine andere.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Dies ist ein ungültiger Torrent-Link. Bitte versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Derselbe Torrent existiert bereits. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Dies ist ein ungültiger Info-Hash. Bitte versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Verschlüsselungsmodus</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Geplante Aufgabe abbrechen</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Aufgabe geplant</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Nach Abschluss Computer ausschalten</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Alle Aufgaben starten</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Alle Aufgaben anhalten</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Alle Aufgaben stoppen</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel wurde auf diesem Rechner NICHT gefunden. Herunterladen und installieren?</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Audio/Video umwandeln (Express)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Erweitert...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Diese Aufgabe ist beschädigt. Der Torrent kann nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Torrent-Datei öffnen</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Die umzuwandelnde Datei fehlt.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Umwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Der Encoder konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Der Encoder wurde vor dem Ende beendet.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Der Encoder endete mit Code %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Der Encoder hat nichts geschrieben.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Die umgewandelte Datei konnte nicht benannt werden.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Umwandlung abgebrochen</translation>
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
        <translation>Archiv</translation>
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
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Webseite als Lesezeichen</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL der Webseite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Name der Webseite</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Dateien zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Diese Kategorie wirklich löschen?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Der Ordner dieser Aufgabe ist nicht auffindbar. Datenträger anschließen und Aufgabe neu starten.</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Kein Virenscanner eingestellt.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Der Virenscanner %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Fehlerursache:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Diese Dateien werden noch verteilt und wurden nicht umgewandelt:
%1

Die Datei eines Torrents kann umgewandelt werden, sobald das Verteilen beendet ist; es endet beim Verteilungsverhältnis oder der Verteilzeit aus den Einstellungen.</translation>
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
        <translation>&lt;p&gt;Dorvu ist ein vielseitiges Programm zum Herunterladen und Teilen von Dateien über HTTP, FTP und BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
</context>
</TS>
