<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Διαμοιρασμός</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Ο ομότιμος θέλει το αρχείο σας</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Θέλετε το αρχείο του ομότιμου</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Χειραψία πρωτοκόλλου</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Εξερχόμενη σύνδεση</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Ομότιμος σε λειτουργία αποστολής</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Στην ουρά</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Κρυπτογραφημένο]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Ιχνηλάτης</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Δίκτυο DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Ανταλλαγή ομοτίμων</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Κρυφή μνήμη</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Πελάτης BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Πηγή ιστού</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Απεριόριστο</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Σύνολο %1 αρχεία - %2 σελίδες</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Η υπερδιανομή συνιστάται μόνο για τον αρχικό διανομέα. Συνέχεια;</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Ανάκτηση</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Διαμοιρασμός</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Αποκλεισμός αυτού του ομότιμου;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μέτρια</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Υψηλότερη</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Μέγιστη</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Αγνοείται</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Λείπει το αρχείο torrent της εργασίας: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Το αρχείο torrent της εργασίας δεν διαβάζεται: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Το αρχείο torrent της εργασίας είναι κατεστραμμένο (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Το αρχείο torrent της εργασίας δεν περιέχει αρχεία: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Ένα αρχείο του torrent θα αποθηκευόταν εκτός του φακέλου του: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Μη έγκυρος σύνδεσμος magnet</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Αυτός ο σύνδεσμος magnet ορίζει αρχείο με hash SHA-1 (urn:sha1), όχι torrent: δεν μπορεί να ληφθεί με BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Ο σύνδεσμος magnet δεν έχει hash BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Μη έγκυρο hash</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Αυτό είναι εκτελέσιμο αρχείο.
Ελέγξτε το για ιούς πριν το ανοίξετε.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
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
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Διακομιστής μεσολάβησης</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Περιεχόμενο</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Έλεγχος ιών</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Κρυφή μνήμη δίσκου</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Γενικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Βασικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Αυτόματη εκκίνηση του Dorvu με το σύστημα</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Ελαχιστοποίηση στην περιοχή ειδοποιήσεων στο κλείσιμο</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Ειδοποίηση όταν ολοκληρώνεται εργασία</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Έλεγχος ενημερώσεων σε κάθε εκκίνηση</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Όριο ένδειξης ταχύτητας:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Εμφάνιση αιωρούμενου παραθύρου</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Ρυθμίσεις λήψεων</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Αποθήκευση σε:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Παρακολούθηση διευθύνσεων στο πρόχειρο</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Τύποι αρχείων:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Μέγιστα τμήματα ανά εργασία HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Μέγιστες επαναλήψεις:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Εύρος θυρών και προώθηση</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Θύρα ακρόασης -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Από:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Έως:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Τυχαίες θύρες</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Ενεργοποίηση UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Ενεργοποίηση NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Συνδέσεις και εύρος ζώνης</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Μέγιστες συνδέσεις:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Όριο ημιανοιχτών συνδέσεων TCP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Όριο εύρους ζώνης</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Αποστολή:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Λήψη:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Κοινή χρήση και διανομή</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Αναλογία (αποστολή/λήψη):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Μέγιστος χρόνος διανομής:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Εύρεση πηγών</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Δίκτυα DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (τοπική ανακάλυψη)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Δίκτυο Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ρυθμίσεις μεσολάβησης</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Λίστα ανοιχτών διακομιστών</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Κεντρικός υπολογιστής:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Φόρτωση ρυθμίσεων συστήματος</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Μεσολάβηση - αναζήτηση</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Χωρίς proxy</translation>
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
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Φόρτωση από τη λίστα</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Μεσολάβηση - HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Μεσολάβηση - P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Ρυθμίσεις ασφαλείας</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Κρυπτογράφηση εισερχόμενων και εξερχόμενων δεδομένων</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Αποκλεισμός αυτών των περιοχών IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Κλείδωμα περιεχομένου</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Το κλείδωμα φιλτράρει τις ορισμένες λέξεις αναζήτησης και κλειδώνει περιεχόμενο με γονικό έλεγχο.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Εισαγάγετε τον κωδικό για ξεκλείδωμα</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Εισαγάγετε τον κωδικό δύο φορές για κλείδωμα</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Λέξεις-κλειδιά:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Ξεκλείδωτο από:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Ρυθμίσεις ελέγχου ιών</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Έλεγχος λήψεων με αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Διαδρομή προγράμματος:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Ορίσματα:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Ρυθμίσεις κρυφής μνήμης δίσκου</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Διαχείριση από το Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Προσαρμοσμένες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Μέγεθος κρυφής μνήμης:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Λήξη κρυφής μνήμης:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Επαναφορά όλων</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Επαναφορά όλων των ρυθμίσεων; Πατήστε OK για επιβεβαίωση.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Εισαγάγετε δύο διευθύνσεις IPv4, η πρώτη όχι μεγαλύτερη από τη δεύτερη.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Οι ρυθμίσεις δεν αποθηκεύτηκαν στο %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Περιεχόμενο κλειδωμένο. Τελευταία αλλαγή:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Περιεχόμενο ΜΗ κλειδωμένο. Τελευταία αλλαγή:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Εισαγάγετε τον κωδικό δύο φορές.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Οι δύο κωδικοί δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Εισαγάγετε κωδικό με τουλάχιστον 6 γράμματα ή αριθμούς.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Οι κωδικοί δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Η καταχώριση εκκίνησης %1 δεν γράφτηκε.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Η καταχώριση εκκίνησης %1 δεν αφαιρέθηκε.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Ο κωδικός του διακομιστή «%1» δεν προστατεύτηκε και δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Επιλογή προγράμματος προστασίας</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Αρχείο:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Συνολικό μέγεθος:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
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
        <translation>Διαδρομή torrent:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Ιχνηλάτες:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Προεπιλεγμένοι ιχνηλάτες</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Εκδότης:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL εκδότη:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Προσθήκη κόμβων DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Προσθήκη πηγών ιστού</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Περισσότερες λήψεις στο %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Φάκελος:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Προσθήκη αρχείου στο torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Προσθήκη φακέλου στο torrent</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Βασικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Προσθήκη αρχείου στο torrent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Αριθμός τμημάτων:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Μέγεθος τμήματος:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Ιδιωτικό torrent</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ενεργοποίηση υπερδιανομής</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Πίσω</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Επόμενο &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>Η συνεδρία BitTorrent δεν εκτελείται.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Ο φάκελος της εργασίας δεν είναι έγκυρος: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Άγνωστη πηγή BitTorrent %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Ο φάκελος δεν δημιουργείται: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Το torrent δεν προστίθεται: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Το torrent δεν προετοιμάζεται: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Το torrent δεν έχει μεταδεδομένα.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Περισσότερες λήψεις στο %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Μη έγκυρη διεύθυνση FTP.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία της μεταφοράς.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Ο διακομιστής απάντησε: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Μη έγκυρη διεύθυνση HTTP: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Ο διακομιστής απάντησε με κατάσταση %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή στο %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Ο διακομιστής τερμάτισε πρόωρα τη μεταφορά.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>το αρχείο δεν είναι ανοιχτό</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Νέα εργασία</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Αρχεία στο torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Όνομα torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Εκδότης:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Πρόγραμμα δημιουργίας:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Ημερομηνία δημιουργίας:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Αρχικό όνομα</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Αποθηκευμένο όνομα</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Αριθμός τμημάτων:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Μέγεθος τμήματος:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Σύνδεσμος magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Περισσότερες πληροφορίες</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Ιχνηλάτες</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Σύνδεση ιχνηλάτη</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Κόμβοι DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Πηγές ιστού</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Έναρξη λήψης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Παραπομπή:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Μετονομασία:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Περιγραφή:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Πιστοποίηση</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Κατοπτρικές διευθύνσεις</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ρυθμίσεις μεσολάβησης</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Χωρίς μεσολάβηση</translation>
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
        <translation>Κεντρικός υπολογιστής:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Νέα εργασία BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 μέγεθος - %3 ελεύθερα</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Πολύ μεγάλο αρχείο. Είναι έγκυρο torrent;</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Κενό αρχείο. Είναι έγκυρο torrent;</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Μη έγκυρο αρχείο torrent. Επιλέξτε άλλο.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Σφάλμα φόρτωσης torrent: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Δ/Υ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Ιδιότητες εργασίας BT</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Νέα εργασία HTTP/FTP</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Η διαδρομή δεν υπάρχει. Επιλέξτε άλλη.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Αποτυχία λήψης torrent. Δοκιμάστε άλλο.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Λάθος URL. Ελέγξτε τη διεύθυνση.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Υπάρχει ήδη αρχείο με αυτό το όνομα. Επιλέξτε άλλη διαδρομή ή όνομα.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Μία ή περισσότερες κατοπτρικές διευθύνσεις δεν είναι έγκυρες.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Ιδιότητες εργασίας HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Λίστα ανοιχτών διακομιστών</translation>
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
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Μη έγκυρος σύνδεσμος magnet ή hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Μη έγκυρος σύνδεσμος magnet</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Μη έγκυρο hash</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Ο φάκελος δεν δημιουργείται.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Λήψη torrent από URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Εισαγάγετε το URL αρχείου torrent:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Λήψη από μεταδεδομένα</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Εισαγάγετε σύνδεσμο magnet ή hash:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Περιμένετε</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Μη έγκυρο URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Αποτυχία ανοίγματος αρχείου</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Αποτυχία λήψης torrent. Το αίτημα απέτυχε.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Καμία ενεργή εργασία</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Σύνολο λήψεων - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Ταχύτητα λήψης: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Ταχύτητα αποστολής: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Ημιτελείς εργασίες: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Υπόλοιπος χρόνος: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Καμία ενημέρωση</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Υπάρχει ενημέρωση.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Η ενημέρωση ακυρώθηκε</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Αποτυχία ενημέρωσης - δεν υπάρχει σύνδεση με τον διακομιστή.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Αποτυχία ανοίγματος αρχείου</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Το αίτημα απέτυχε</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Προγραμματισμός εργασίας</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Τερματισμός υπολογιστή μετά τη λήψη</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Προγραμματισμός χρονισμένης εργασίας</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Τερματισμός υπολογιστή</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Έναρξη όλων των λήψεων</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Παύση όλων των λήψεων</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Διακοπή όλων των λήψεων</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Η εργασία θα ξεκινήσει μόλις λήξει ο χρόνος.
Τρέχουσα ώρα: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Αυτό είναι πρόγραμμα ή εκκινητής: το άνοιγμα το εκτελεί. Ελέγξτε το πρώτα. Άνοιγμα τώρα;</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Η εργασία είναι κατεστραμμένη. Το torrent δεν εξάγεται.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Το torrent δεν αποθηκεύτηκε στο %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Το αρχείο torrent δεν αντιγράφεται στον φάκελο δεδομένων.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Η εργασία δεν αποθηκεύεται.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>ΔΕΝ είναι έγκυρο αρχείο torrent. Επιλέξτε άλλο.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Η διαδρομή της εργασίας είναι εκτός του επιλεγμένου φακέλου.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Καμία αναζήτηση</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Διαγραφή ιστορικού αναζήτησης</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Νέο torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Αποτελέσματα δημιουργίας torrent</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Διαδρομή torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Σύνδεσμος magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Αυτόματη έναρξη διανομής</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Δημιουργείται ήδη ένα torrent. Ξεκινήστε το επόμενο μετά.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Το αρχείο ή ο φάκελος για το torrent δεν υπάρχει: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Δεν δόθηκε διαδρομή για το αρχείο torrent.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Το μέγεθος τμήματος %1 δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Δεν υπάρχουν αρχεία για το torrent στο %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Τα αρχεία στο %1 είναι όλα κενά.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Τα αρχεία του %1 δεν διαβάζονται: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Το αρχείο torrent %1 δεν γράφεται: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Το torrent δεν δημιουργείται: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Το torrent δεν δημιουργείται.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Το αρχείο torrent %1 δεν διαβάζεται.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Το αρχείο torrent %1 δεν διαβάζεται: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Αρχεία P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Βίντεο ιστού</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Περισσότερες αναζητήσεις</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Κορυφή</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Κοινή χρήση αρχείου</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Εγγραφή βίντεο</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Μετατροπή βίντεο</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Κοινή χρήση βίντεο</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Εγγραφή ήχου</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Μετατροπή ήχου</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Φόρουμ</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Επικοινωνία</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Διανομείς</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Αποθήκευση ως MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Αποθήκευση ως MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Εισαγάγετε το URL του βίντεο</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Αναπαραγωγή βίντεο</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Λήψη βίντεο</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Αναπαραγωγή μουσικής</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Λήψη μουσικής</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Εισαγάγετε το URL του βίντεο (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Εισαγάγετε έγκυρο URL βίντεο</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Επιβεβαιώστε ότι είστε άνω των 18 ετών</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Η αναζήτηση κλειδώθηκε</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Απαιτείται σύνδεση. Πατήστε &apos;Περισσότερα&apos; για λεπτομέρειες.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Δεν βρήκατε κατάλληλα αποτελέσματα; Πατήστε εδώ για περισσότερες αναζητήσεις.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Αποτυχία σύνδεσης με τον διακομιστή. Δοκιμάστε αργότερα.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδι</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Βιβλία</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>Τηλεόραση</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Άνιμε</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Αδυναμία σύνδεσης με τον διακομιστή</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Γράψτε σχόλιο</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Ιστότοπος</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Βαθμολογία</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Υποβολή</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Λήξη χρόνου αιτήματος</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Σχολιάστε μετά την ολοκλήρωση της λήψης</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Το αίτημα απέτυχε</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Σχόλια και βαθμολογίες</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Κανένα σχόλιο</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Έχετε ήδη σχολιάσει</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Ταινίες</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Το επιλεγμένο περιεχόμενο είναι κλειδωμένο από τον γονικό έλεγχο.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Οι λέξεις-κλειδιά σας φιλτράρονται από τον γονικό έλεγχο.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Αναβαθμίστε σε νεότερη έκδοση για καλύτερα αποτελέσματα.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της σελίδας βίντεο εγκαίρως. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Όνομα εργασίας</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Πηγές</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Ουρά</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Απομένει</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Πέρασε</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Ελήφθησαν:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Διαθεσιμότητα:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Διανεμημένα αντίγραφα:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ενεργοποίηση υπερδιανομής</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Όριο λήψης:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Απεριόριστο</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Όριο αποστολής:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Αναλογία:</translation>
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
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Σελίδα:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Αποθηκευμένο όνομα</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Προτεραιότητα</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Ομότιμοι</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP ομότιμου</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Κατάσταση ομότιμου</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Τύπος ομότιμου</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Πελάτης ομότιμου</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Πηγή ομότιμου</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Πρόοδος ομότιμου</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Ταχύτητα λήψης</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Ταχύτητα αποστολής</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Ελήφθησαν</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Στάλθηκαν</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Όριο λήψης</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Όριο αποστολής</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Σχόλια χρηστών</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Τρέχουσα εργασία</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Ταχύτητα λήψης:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Συνδέσεις:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Χρόνος δραστηριότητας:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Εφεδρικοί ιχνηλάτες:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Συνολικό μέγεθος:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Ταχύτητα αποστολής:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Στάλθηκαν:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Διανομείς:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Χρόνος διανομής:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Επόμενη ανακοίνωση:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Μέγεθος λήψης:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Κατεστραμμένα:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Σπαταλημένα:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Ομότιμοι:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Ιδιωτικό torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Τρέχων ιχνηλάτης:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Συνολικά στατιστικά</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Θύρα ακρόασης:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Μέγεθος κρυφής μνήμης:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Ενεργοί κόμβοι DHT:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Επιτυχίες μνήμης ανάγνωσης:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Αριθμός συνδέσεων:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Επιτυχίες μνήμης εγγραφής:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Προεπισκόπηση:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1 αρχείου:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Τοποθεσία διακομιστή URL:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL προέλευσης</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Όλες οι εργασίες</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Διαμοιρασμός</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Δημοφιλείς λήψεις</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Η βιβλιοθήκη μου</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Εργασίες</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Λήψη BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Επιλογές</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Λειτουργία εύρους ζώνης</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Γλώσσες</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>Βοηθητικά &amp;εργαλεία</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Κύρια γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Γραμμή αναζήτησης</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Πίνακας ταχύτητας</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Εργασίες</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Βοηθητικά εργαλεία</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Σχετικά με το Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Επικοινωνία</translation>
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
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Έναρξη εργασίας</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Διακοπή εργασίας</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Διαγραφή μόνο εργασίας</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Διαγραφή εργασίας</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Λήψη HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Δημιουργία νέου torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Δημιουργία torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος ενημερώσεων</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Μετατροπή ήχου/βίντεο</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Καταγραφή ήχου/βίντεο</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Αναπαραγωγή βίντεο MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Άνοιγμα αρχείου torrent</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Άνοιγμα URL torrent</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Άνοιγμα συνδέσμου magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Φάκελος λήψεων</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Πάνω στην ουρά</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Κάτω στην ουρά</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Αναζήτηση πόρων BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Αναζήτηση βίντεο ιστού</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Έλεγχος ακεραιότητας αρχείου</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Αύξηση προτεραιότητας</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Μείωση προτεραιότητας</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Εύρεση τοποθεσίας</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Αποκλεισμός ομότιμου</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Φίλτρο IP</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Επανέλεγχος αρχείων</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Νέα ανακοίνωση</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Μετακίνηση στην κορυφή</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Μετακίνηση στο τέλος</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Διαγραφή εργασίας και αρχείων</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Λήψη εικόνων ιστού</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Εμφάνιση αιωρούμενου παραθύρου</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Εκκίνηση με το σύστημα</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Παρακολούθηση προχείρου</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Πείτε το σε έναν φίλο</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Σύνδεσμος προς εμάς</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Συχνές ερωτήσεις</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Εμφάνιση Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Έναρξη όλων των εργασιών</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Παύση όλων των εργασιών</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Διακοπή όλων των εργασιών</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Χαμηλό εύρος ζώνης</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Μέτριο εύρος ζώνης</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Υψηλό εύρος ζώνης</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Αυτόματη λειτουργία</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Προγραμματισμός εργασίας</translation>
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
        <translation>Εμφάνιση/απόκρυψη Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Πρόσφατα έγγραφα</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Τα έγγραφά μου</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Προσωπικός φάκελος</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Ειδοποίηση ολοκλήρωσης εργασίας</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Εξαγωγή torrent</translation>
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
        <translation>Αναφορά σφαλμάτων</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Σελίδα αναζήτησης</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Άρση αποκλεισμού όλων των IP</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Προεπισκόπηση αρχείου πολυμέσων</translation>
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
        <translation>Περισσότερες αναζητήσεις...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Προσθήκη ιχνηλάτη</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Επαναφορά όλων</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Λήψη βίντεο</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Μετατροπή σε MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Μετατροπή σε MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Μετατροπή σε βίντεο iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Ματαίωση μετατροπής</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Αφαίρεση ανύπαρκτων εργασιών</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Αναζήτηση μουσικής</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Προσθήκη κατηγορίας</translation>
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
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Πόροι</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Λήψη εικόνων ιστού</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Λήψη βίντεο</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Νέα εργασία</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Διαγραφή εργασίας</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Φάκελοι</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Λειτουργία κρυπτογράφησης</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Ακύρωση προγραμματισμού</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Η εργασία προγραμματίστηκε</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Τερματισμός υπολογιστή μετά τη λήψη</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Τερματισμός υπολογιστή</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Έναρξη όλων των εργασιών</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Παύση όλων των εργασιών</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Διακοπή όλων των εργασιών</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Το Pravel ΔΕΝ βρέθηκε. Λήψη και εγκατάσταση;</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Επαναφορά όλων των ρυθμίσεων</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Επαναφορά όλων των ρυθμίσεων του Dorvu;
Πατήστε [Ναι] για συνέχεια ή [Όχι] για ακύρωση.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Μετατροπή ήχου/βίντεο (γρήγορη)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Για προχωρημένους...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Η εργασία είναι κατεστραμμένη. Το torrent δεν εξάγεται.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Προσθήκη URL ιχνηλάτη</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL ιχνηλάτη</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Άνοιγμα αρχείου torrent</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Απόκρυψη Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Ειδοποίηση ενημέρωσης</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Απέτυχε</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Λείπει το αρχείο προς μετατροπή.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στον φάκελο.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Η μετατροπή απέτυχε</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Ο κωδικοποιητής δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Ο κωδικοποιητής τερματίστηκε πριν τελειώσει.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Ο κωδικοποιητής τερμάτισε με κωδικό %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Ο κωδικοποιητής δεν έγραψε τίποτα.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Το αρχείο μετατροπής δεν ονομάστηκε.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Η μετατροπή ματαιώθηκε</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Αρχείο συμπίεσης</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Έγγραφο</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδι</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Ιστός</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Νέα κατηγορία</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Σελιδοδείκτης ιστότοπου</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL ιστότοπου</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Λάθος URL. Δοκιμάστε άλλο.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Όνομα ιστότοπου</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Προσθήκη αρχείων στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Διαγραφή αυτής της κατηγορίας;</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Ο φάκελος της εργασίας δεν βρέθηκε. Συνδέστε τον δίσκο και ξεκινήστε ξανά την εργασία.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Διαγραφή εργασίας και αρχείων; Πατήστε OK για επιβεβαίωση.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Υπάρχει ήδη εργασία με την ίδια διαδρομή. Δεν μπορεί να προστεθεί.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Το ίδιο torrent υπάρχει ήδη. Επιλέξτε άλλο.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Μη έγκυρος σύνδεσμος torrent. Δοκιμάστε άλλον.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Μη έγκυρος σύνδεσμος magnet. Δοκιμάστε άλλον.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Μη έγκυρο hash. Δοκιμάστε άλλο.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>ΔΕΝ είναι έγκυρο αρχείο torrent. Επιλέξτε άλλο.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Διαμοιρασμός</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Δεν υπάρχει</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Δεν έχει οριστεί πρόγραμμα ελέγχου ιών.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Το πρόγραμμα ελέγχου ιών %1 δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Αιτία αποτυχίας:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Αυτά τα αρχεία διαμοιράζονται ακόμα και δεν μετατράπηκαν:
%1

Το αρχείο ενός torrent μπορεί να μετατραπεί όταν τελειώσει ο διαμοιρασμός· ο διαμοιρασμός τελειώνει στην αναλογία ή στον χρόνο διαμοιρασμού που ορίζονται στις ρυθμίσεις.</translation>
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
        <translation>&lt;p&gt;Το Dorvu είναι πολυλειτουργικό πρόγραμμα λήψης και κοινής χρήσης αρχείων μέσω HTTP, FTP και BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Εκτύπωση εγγράφου</translation>
    </message>
</context>
</TS>
