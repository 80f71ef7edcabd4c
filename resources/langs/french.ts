<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Le pair veut votre fichier</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Vous voulez le fichier du pair</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Négociation du protocole</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Connexion sortante</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Pair en mode envoi</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Chiffré]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Réseau DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Échange de pairs</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Réseau local</translation>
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
        <translation>Source web</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>%1 fichiers - %2 pages</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Le super-seeding n&apos;est conseillé que pour la source initiale. Continuer ?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Bloquer ce pair ?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Plus haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoré</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Le fichier torrent de cette tâche est absent : %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Le fichier torrent de cette tâche est illisible : %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Le fichier torrent de cette tâche est endommagé (%1) : %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Le fichier torrent de cette tâche ne contient aucun fichier : %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Un fichier de ce torrent serait enregistré hors de son dossier : %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Lien magnet non valide</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Ce lien magnet désigne un fichier par son hachage SHA-1 (urn:sha1), pas un torrent : il ne peut pas être téléchargé par BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Le lien magnet n&apos;a pas de hachage BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Hachage non valide</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Ceci est un fichier exécutable.
Analysez-le avant de l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antivirus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Cache disque</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Lancer Dorvu au démarrage du système</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Avertir à la fin d&apos;une tâche</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Chercher les mises à jour à chaque démarrage</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Limite d&apos;affichage du débit :</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>Ko/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Afficher la fenêtre flottante</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Surveiller les URL du presse-papiers</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Types de fichiers surveillés :</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Segments max. par tâche HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Nombre max. de tentatives :</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Plage de ports d&apos;écoute et redirection</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Port d&apos;écoute -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Ports aléatoires</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Activer le mappage UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Activer le mappage NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Connexions et bande passante</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Nombre max. de connexions :</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limite de connexions TCP semi-ouvertes</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Limite de bande passante</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Envoi :</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Réception :</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Partage et diffusion</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Ratio (envoi/réception) :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Durée max. de partage :</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Découverte de sources</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Réseaux DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (découverte locale)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Réseau Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste de proxys ouverts</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Charger le proxy du système</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Recherche</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Aucun proxy</translation>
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
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Charger depuis la liste de proxys</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Paramètres de sécurité</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Chiffrer les flux entrants et sortants</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Bloquer ces plages d&apos;adresses IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Verrouillage du contenu</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Le verrouillage filtre les mots-clés indiqués et protège certains contenus (contrôle parental).</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Entrez le mot de passe pour déverrouiller</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Entrez deux fois le mot de passe pour verrouiller</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots-clés :</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Déverrouillé depuis :</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Paramètres antivirus</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Analyser les fichiers reçus avec cet antivirus</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programme :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Paramètres du cache disque</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Géré par Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Taille du cache :</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Délai du cache :</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Réinitialiser tous les paramètres ? Cliquez sur OK pour confirmer.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Entrez deux adresses IPv4, la première inférieure ou égale à la seconde.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Contenu verrouillé. Dernière modification :</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Contenu NON verrouillé. Dernière modification :</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Entrez le mot de passe deux fois.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Les deux mots de passe diffèrent.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Entrez un mot de passe d&apos;au moins 6 lettres ou chiffres.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Les mots de passe diffèrent.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Impossible d&apos;écrire l&apos;entrée de démarrage %1.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Impossible de supprimer l&apos;entrée de démarrage %1.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Le mot de passe du proxy « %1 » n&apos;a pas pu être protégé et n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Choisir l&apos;antivirus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Taille totale :</translation>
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
        <translation>Fichier torrent :</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers :</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Trackers par défaut</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Éditeur :</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL de l&apos;éditeur :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Ajouter des nœuds DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Ajouter des sources web</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Plus de téléchargements sur %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Ajouter un fichier au torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Ajouter un dossier au torrent</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Ajouter un seul fichier au torrent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Nombre de pièces :</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Taille des pièces :</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Marquer le torrent comme privé</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Activer le super-seeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>La session BitTorrent n&apos;est pas lancée.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Le dossier de cette tâche n&apos;est pas valide : %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Source BitTorrent inconnue %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Impossible d&apos;ajouter le torrent : %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Impossible de préparer le torrent : %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Le torrent n&apos;a pas de métadonnées.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Plus de téléchargements sur %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Adresse FTP non valide.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Le transfert n&apos;a pas pu être préparé.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Le serveur a répondu : %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Adresse HTTP non valide : %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Le serveur a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Le serveur a terminé le transfert prématurément.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Fichiers du torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nom du torrent :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Éditeur :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Créé avec :</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Date de création :</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nom d&apos;origine</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nom enregistré</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Nombre de pièces :</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Taille de pièce :</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hachage :</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Lien magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Connexion au tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Nœuds DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Sources web</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Référent :</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Renommer :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL miroirs</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Aucun proxy</translation>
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
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nouvelle tâche BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 - %3 libres sur le disque</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Fichier trop grand. Est-ce un torrent valide ?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Fichier vide. Est-ce un torrent valide ?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Ce n&apos;est pas un fichier torrent valide. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Erreur de chargement du torrent : %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Propriétés de la tâche BT</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nouvelle tâche HTTP/FTP</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Le chemin choisi n&apos;existe pas. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Échec du téléchargement du torrent. Essayez-en un autre.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL incorrecte. Vérifiez l&apos;adresse saisie.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Un fichier de ce nom existe déjà. Choisissez un autre dossier ou nom.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Au moins une URL miroir n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Propriétés de la tâche HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste de proxys ouverts</translation>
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
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Lien magnet ou hachage non valide</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Lien magnet non valide</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Hachage non valide</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Télécharger un torrent depuis une URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Entrez l&apos;URL d&apos;un fichier torrent :</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Télécharger depuis les métadonnées</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Entrez un lien magnet ou un hachage :</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Patientez</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Échec du téléchargement du torrent. La requête a échoué.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choisir le dossier</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Aucune tâche en cours</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Total des téléchargements - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Réception : </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Envoi : </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Tâches inachevées : </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Temps restant : </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Pas de mise à jour</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Mise à jour disponible.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Mise à jour annulée</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Échec de la mise à jour - serveur injoignable.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>La requête a échoué</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Éteindre l&apos;ordinateur à la fin</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Planifier une tâche</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Démarrer tous les téléchargements</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Suspendre tous les téléchargements</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Arrêter tous les téléchargements</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>La tâche démarrera à l&apos;échéance.
Heure actuelle : </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
C&apos;est un programme ou un lanceur : l&apos;ouvrir l&apos;exécute. Analysez-le d&apos;abord. L&apos;ouvrir maintenant ?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Cette tâche est endommagée. Impossible d&apos;exporter le torrent.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Impossible d&apos;enregistrer le torrent dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Impossible de copier le fichier torrent dans le dossier de données du programme.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Impossible d&apos;enregistrer la tâche.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Ce n&apos;est PAS un fichier torrent valide. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Le dossier de cette tâche est hors du dossier choisi.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Aucune recherche récente</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nouveau torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Résultat de la création</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Fichier torrent :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hachage :</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Lien magnet :</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Partager automatiquement</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Un torrent est déjà en cours de création. Lancez le suivant ensuite.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Le fichier ou dossier source n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Aucun chemin indiqué pour le fichier torrent.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>La taille de pièce %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Aucun fichier à mettre dans le torrent dans %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Les fichiers de %1 sont tous vides.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Impossible de lire les fichiers de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier torrent %1 : %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Impossible de créer le torrent : %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Impossible de créer le torrent.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Impossible de lire le fichier torrent %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Le fichier torrent %1 est illisible : %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Fichiers P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Vidéos web</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Autres recherches</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Partager un fichier</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Convertir une vidéo</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Partager une vidéo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer du son</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Convertir du son</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Enregistrer en MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Enregistrer en MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Veuillez saisir l&apos;adresse de la vidéo web</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Télécharger la vidéo</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Écouter la musique</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Télécharger la musique</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Veuillez saisir l&apos;adresse de la vidéo web (?) :</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Saisissez une adresse de vidéo web valide</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Veuillez confirmer que vous avez plus de 18 ans</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Recherche verrouillée</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Voir plus</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Connexion requise. Cliquez sur « Voir plus » pour les détails.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Aucun résultat adapté ? Cliquez ici pour d&apos;autres recherches.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Échec de la connexion au serveur. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Images</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Impossible de se connecter au serveur</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Votre commentaire</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Commentez une fois le téléchargement terminé</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Échec de la requête</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Commentaires et notes des utilisateurs</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Aucun commentaire</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Commentaire déjà envoyé</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Le contenu choisi a été verrouillé par le contrôle parental.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Vos mots-clés sont filtrés par le contrôle parental.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Veuillez passer à une version plus récente pour de meilleurs résultats.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>La page vidéo n&apos;a pas pu être lue à temps. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Téléchargé :</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Disponibilité :</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Copies distribuées :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Activer le super-partage</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Limite de réception :</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Limite d&apos;envoi :</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Ratio de partage :</translation>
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
        <translation>Chemin d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nom du fichier enregistré</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Adresse IP du pair</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>État du pair</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Type de pair</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Client du pair</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Source du pair</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Progression du pair</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Vitesse de réception</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Vitesse d&apos;envoi</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Limite de réception</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Limite d&apos;envoi</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Tâche en cours</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Vitesse de réception :</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Connexions :</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Temps d&apos;activité :</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Trackers de secours :</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Taille totale :</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Vitesse d&apos;envoi :</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Envoyé :</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Sources complètes :</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Temps de partage :</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Prochaine annonce :</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Taille reçue :</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Corrompu :</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Perdu :</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Pairs :</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Torrent privé :</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Tracker actuel :</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Statistiques globales</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Port d&apos;écoute :</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Taille du cache :</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Nœuds DHT actifs :</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Succès du cache en lecture :</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Nombre de connexions :</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Succès du cache en écriture :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Empreinte SHA-1 :</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Emplacement du serveur :</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Adresses sources</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Toutes les tâches</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>En partage</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Téléchargements populaires</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Ma bibliothèque</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Tâches</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Téléchargement BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Mode de bande passante</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Langues</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Affichage de la vitesse</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>À propos de Dorvu</translation>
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
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Démarrer la tâche</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Arrêter la tâche</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Supprimer la tâche seule</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Téléchargement HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Créer un nouveau torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Créer un torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Convertir audio/vidéo</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Capturer audio/vidéo</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Lire une vidéo MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Ouvrir un fichier torrent</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Ouvrir l&apos;adresse d&apos;un torrent</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Ouvrir un lien magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Monter dans la file</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Descendre dans la file</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Rechercher des ressources BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Rechercher des vidéos</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Vérifier l&apos;intégrité</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Augmenter la priorité</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Baisser la priorité</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Trouver l&apos;emplacement</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Bloquer le pair</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtre IP</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Revérifier les fichiers</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Réannoncer au tracker</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Placer en tête</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Placer en fin</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Supprimer la tâche et les fichiers</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Téléchargement d&apos;images</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Afficher la fenêtre flottante</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Lancer au démarrage du système</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Surveiller le presse-papiers</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Faire un lien vers nous</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Afficher Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Démarrer toutes les tâches</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Suspendre toutes les tâches</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Arrêter toutes les tâches</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Bande passante faible</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Bande passante moyenne</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Bande passante élevée</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planifier</translation>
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
        <translation>Afficher/masquer Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Avertir à la fin des tâches</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Exporter le torrent</translation>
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
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Page de recherche</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Débloquer toutes les IP</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Aperçu du fichier média</translation>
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
        <translation>Autres recherches...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Ajouter un tracker</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Téléchargement vidéo</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Convertir en MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Convertir en MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Convertir en vidéo iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Interrompre la conversion</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Retirer les tâches introuvables</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Rechercher de la musique</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Ajouter une catégorie</translation>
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
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Télécharger des images</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Télécharger une vidéo</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Réinitialiser tous les paramètres</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Voulez-vous vraiment réinitialiser tous les paramètres de Dorvu ?
Cliquez sur [Oui] pour continuer ou sur [Non] pour annuler.</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Masquer Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>En partage</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Inexistant</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Ajouter l&apos;URL d&apos;un tracker</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL du tracker</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Supprimer la tâche et les fichiers ? Appuyez sur OK pour confirmer.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Une tâche avec le même chemin existe déjà. Cette tâche ne peut pas être ajoutée.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Lien magnet invalide. Veuillez en essayer un autre.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Ce n&apos;est PAS un fichier torrent valide. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Cette URL est incorrecte. Veuillez en essayer une autre.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ce lien torrent est invalide. Veuillez en essayer un autre.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Ce torrent existe déjà. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Ce hachage d&apos;info est invalide. Veuillez en essayer un autre.</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Mode de chiffrement</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Annuler la planification</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Tâche planifiée</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Éteindre l&apos;ordinateur à la fin</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Démarrer toutes les tâches</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Suspendre toutes les tâches</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Arrêter toutes les tâches</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel est introuvable sur cette machine. Le télécharger et l&apos;installer ?</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Convertir audio/vidéo (express)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avancé...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Cette tâche est endommagée. Impossible d&apos;exporter le torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Ouvrir un fichier torrent</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Le fichier à convertir est absent.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Impossible de lancer l&apos;encodeur.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>L&apos;encodeur s&apos;est arrêté avant la fin.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>L&apos;encodeur s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>L&apos;encodeur n&apos;a rien écrit.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Impossible de nommer le fichier converti.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Conversion interrompue</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Ajouter un site aux favoris</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL du site</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nom du site</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Ajouter des fichiers à la bibliothèque</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Supprimer cette catégorie ?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Dossier de la tâche introuvable. Branchez le disque qui le contient, puis relancez la tâche.</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Aucun antivirus n&apos;est configuré.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Impossible de lancer l&apos;antivirus %1.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Cause de l&apos;échec :</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Ces fichiers sont encore en partage et n&apos;ont pas été convertis :
%1

Le fichier d&apos;un torrent peut être converti une fois le partage terminé ; le partage se termine au ratio de partage ou à la durée de partage définis dans les paramètres.</translation>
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
        <translation>&lt;p&gt;Dorvu est un programme polyvalent pour télécharger et partager des fichiers par HTTP, FTP et BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
</context>
</TS>
