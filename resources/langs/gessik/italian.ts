<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Annotazione dello schermo</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Immagini di annotazione: (doppio clic su un&apos;immagine per mostrarla o nasconderla)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Rimuovi immagini</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Scegli colore di trasparenza</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Aggiungi immagini di annotazione</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>File immagine (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Nuova registrazione</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Tipo di cattura:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Video dello schermo</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Video da webcam</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Audio schermo/microfono</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Ingresso audio:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Area di cattura:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Altro:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Nascondi la finestra durante la registrazione</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Apri la cartella al termine</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Riproduci il file al termine</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Qualità di compressione:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Frequenza fotogrammi:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>fotogrammi/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Sincronizzazione:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Intervallo di interleave audio/video</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Cattura il puntatore</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Cattura finestre trasparenti</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bit/campione:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Ritardo audio:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Volume di registrazione:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Registra audio</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Ingresso video:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Limite di durata:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>Bitrate MP3:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>bit/s</translation>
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
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Nessun dispositivo audio rilevato. Controllare la configurazione audio.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Nessun dispositivo di acquisizione video rilevato. Controllare la configurazione della videocamera.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Media (*.wmv *.avi);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Il percorso è troppo lungo. Sceglierne uno più breve.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minuti</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 minuti</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 minuti</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 minuti</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 minuti</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 minuti</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Area dello schermo</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Registratore audio/video - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Nuova registrazione</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Annotazione dello schermo</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Informazioni su Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Registratore audio/video</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Fare clic sull&apos;icona in basso a destra o premere Ctrl+P per mettere in pausa la registrazione.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Il dispositivo audio non ha registrato dati. Deselezionare &apos;Registra audio&apos; in &apos;Impostazioni audio&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Impossibile salvare la registrazione in %1.</translation>
    </message>
</context>
</TS>
