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
        <translation>Keine Suchbegriffe</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Suchverlauf löschen</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Bildschirm-Bildanmerkung</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Anmerkungsbilder: (Doppelklick auf ein Bild zeigt es auf dem Bildschirm an)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Transparenzfarbe wählen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Anmerkungsbilder hinzufügen</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Bilddateien (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Neue Aufnahme</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Aufnahmeart:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Desktop-Video</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Kameravideo</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Desktop-/Mikrofonton</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Audioeingang:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Aufnahmebereich:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Speicherpfad:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Sonstiges:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Fenster während der Aufnahme ausblenden</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Ordner nach dem Ende öffnen</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Mediendatei nach dem Ende abspielen</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Kompressionsqualität:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>Bilder/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Synchronisation:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Audio/Video-Verschachtelungsintervall</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Mauszeiger aufnehmen</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Transparente Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bits/Abtastwert:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Ton verzögern:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Aufnahmelautstärke:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Ton aufnehmen</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Videoeingang:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Längenbegrenzung:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3-Bitrate:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>Bit/s</translation>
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
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Kein Audiogerät gefunden. Bitte prüfen Sie Ihre Audioeinstellungen.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Kein Videoaufnahmegerät gefunden. Bitte prüfen Sie die Einstellungen Ihrer Videokamera.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Medien (*.wmv *.avi);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Der Speicherpfad ist zu lang. Bitte wählen Sie einen kürzeren.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 Minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 Minuten</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 Minuten</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 Minuten</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 Minuten</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 Minuten</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Ganzer Desktop</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Desktop-Bereich</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Audio-/Videorekorder - Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Audio-/Videorekorder</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Neue Aufnahme</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Bildschirm-Bildanmerkung</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Über Dorvu</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Klicken Sie auf das Symbol unten rechts im Infobereich oder drücken Sie Strg+P, um die Aufnahme anzuhalten.</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Das Audiogerät konnte keine Daten aufnehmen. Bitte deaktivieren Sie „Ton aufnehmen“ unter „Audioeinstellungen“.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Die Aufnahme konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
</context>
</TS>
