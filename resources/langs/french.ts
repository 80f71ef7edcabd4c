<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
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
        <source>about:blank</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Démarrer la tâche</translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Ouvrir un lien magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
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
        <translation>Ajouter l'URL d'un tracker</translation>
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
        <translation>Ce n'est PAS un fichier torrent valide. Veuillez en choisir un autre.</translation>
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
        <translation>Ce hachage d'info est invalide. Veuillez en essayer un autre.</translation>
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
        <translation>Veuillez saisir l'adresse de la vidéo web</translation>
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
        <translation>Veuillez saisir l'adresse de la vidéo web (?) :</translation>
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
        <source>Require login. Click 'View more' for details.</source>
        <translation>Connexion requise. Cliquez sur « Voir plus » pour les détails.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Aucun résultat adapté ? Cliquez ici pour d'autres recherches.</translation>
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
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
</context>
</TS>
