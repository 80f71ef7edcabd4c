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
        <translation>Aucune recherche</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Annotation d&apos;image à l&apos;écran</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Images d&apos;annotation : (double-cliquez sur une image pour l&apos;afficher à l&apos;écran)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Retirer les images</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Choisir la couleur transparente</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Ajouter des images d&apos;annotation</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Images (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Nouvel enregistrement</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Type de capture :</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Vidéo du bureau</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Vidéo de la caméra</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Son du bureau/du micro</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Entrée audio :</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Zone capturée :</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Enregistrer sous :</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Autres :</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Masquer la fenêtre pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Ouvrir le dossier à la fin</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Lire le fichier à la fin</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Qualité de compression :</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Images par seconde :</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>images/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Synchronisation :</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Intervalle d&apos;entrelacement audio/vidéo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Capturer le pointeur</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Capturer les fenêtres transparentes</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Réglages audio</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Fréquence d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bits/échantillon :</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Retarder le son :</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Volume d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer le son</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Entrée vidéo :</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Durée limite :</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>Débit MP3 :</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>bits/s</translation>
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
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Aucun périphérique audio détecté. Veuillez vérifier votre configuration audio.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Aucun périphérique de capture vidéo détecté. Veuillez vérifier la configuration de votre caméra.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Médias (*.wmv *.avi);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Le chemin d&apos;enregistrement est trop long. Veuillez en choisir un plus court.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 minutes</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 minutes</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 minutes</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 minutes</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 minutes</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Bureau entier</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Zone du bureau</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Enregistreur audio/vidéo - Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Enregistreur audio/vidéo</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Nouvel enregistrement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Annotation d&apos;images à l&apos;écran</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>À propos de Dorvu</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Cliquez sur l&apos;icône en bas à droite de la zone de notification ou appuyez sur Ctrl+P pour mettre l&apos;enregistrement en pause.</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Le périphérique audio n&apos;a pu capturer aucune donnée. Veuillez décocher « Enregistrer le son » dans « Réglages audio ».</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Impossible d&apos;enregistrer l&apos;enregistrement dans %1.</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
</context>
</TS>
