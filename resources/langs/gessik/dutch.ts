<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Geen zoekgeschiedenis</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Zoekgeschiedenis wissen</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Schermannotatie</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Annotatieafbeeldingen: (dubbelklik op een afbeelding om die te tonen of te verbergen)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Afbeeldingen verwijderen</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Transparantiekleur kiezen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatische modus</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Annotatieafbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Afbeeldingsbestanden (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Nieuwe opname</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Opnametype:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Schermvideo</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Cameravideo</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Scherm-/microfoongeluid</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Audio-invoer:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Opnamegebied:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Opslagpad:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Overig:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Venster verbergen tijdens opname</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Map openen na afloop</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Mediabestand afspelen na afloop</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video-instellingen</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Compressiekwaliteit:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Beeldsnelheid:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>beelden/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Synchronisatie:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Audio/video-interleave-interval</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Muisaanwijzer opnemen</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Transparante vensters opnemen</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Samplefrequentie:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bits/sample:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanalen:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Audio vertragen:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Opnamevolume:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio opnemen</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Video-invoer:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Lengtelimiet:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3-bitrate:</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Geen audioapparaat gevonden. Controleer uw audio-instellingen.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Geen video-opnameapparaat gevonden. Controleer de instellingen van uw videocamera.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Media (*.wmv *.avi);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Het opslagpad is te lang. Kies een korter pad.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 minuten</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 minuten</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 minuten</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 minuten</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 minuten</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Schermgebied</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Audio-/videorecorder - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Nieuwe opname</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Schermannotatie</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Opslagmap</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Over Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Audio-/videorecorder</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Klik op het systeemvakpictogram rechtsonder of druk op Ctrl+P om de opname te pauzeren.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Het audioapparaat kon geen gegevens opnemen. Schakel &apos;Audio opnemen&apos; uit onder &apos;Audio-instellingen&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Kan de opname niet opslaan in %1.</translation>
    </message>
</context>
</TS>
