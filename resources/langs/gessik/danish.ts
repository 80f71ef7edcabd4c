<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søgninger</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Ryd søgehistorik</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Skærmbilledannotering</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Annoteringsbilleder: (dobbeltklik på et billede for at vise eller skjule det)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Tilføj billeder</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Fjern billeder</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Vælg gennemsigtighedsfarve</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisk tilstand</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Tilføj annoteringsbilleder</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Billedfiler (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Ny optagelse</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Optagetype:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Skærmvideo</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Kameravideo</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Skærm-/mikrofonlyd</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Lydindgang:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Optageområde:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Andet:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Skjul vinduet under optagelse</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Åbn mappen efter afslutning</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Afspil mediefilen efter afslutning</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoindstillinger</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Komprimeringskvalitet:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Billedfrekvens:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>billeder/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Synkronisering:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Lyd/video-flettingsinterval</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Optag markør</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Optag gennemsigtige vinduer</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Lydindstillinger</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Samplingfrekvens:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bit/sampling:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanaler:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Forsink lyd:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Optagelydstyrke:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Optag lyd</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Videoindgang:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Længdegrænse:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3-bithastighed:</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Ingen lydenhed fundet. Kontrollér dine lydindstillinger.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Ingen videooptageenhed fundet. Kontrollér indstillingerne for dit videokamera.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Medier (*.wmv *.avi);;Alle filer (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Alle filer (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Gemmestien er for lang. Vælg en kortere.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutter</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutter</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutter</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutter</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 minutter</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 minutter</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 minutter</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 minutter</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 minutter</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ubegrænset</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Hele skærmen</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Skærmområde</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Lyd-/videooptager - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Ny optagelse</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Skærmbilledannotering</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Gem-mappe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Om Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Lyd-/videooptager</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Klik på bakkeikonet nederst til højre eller tryk Ctrl+P for at sætte optagelsen på pause.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Lydenheden kunne ikke optage data. Fjern markeringen ved &apos;Optag lyd&apos; under &apos;Lydindstillinger&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Optagelsen kunne ikke gemmes i %1.</translation>
    </message>
</context>
</TS>
