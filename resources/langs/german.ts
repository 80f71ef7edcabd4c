<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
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
        <source>about:blank</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Português</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한국어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Magnet-Link öffnen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>العربية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italiano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>norske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>svenska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Türk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Український</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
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
        <source>Require login. Click 'View more' for details.</source>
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
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
</context>
</TS>
