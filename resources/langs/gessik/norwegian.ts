<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søk</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tøm søkehistorikk</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Skjermbildemerknad</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Merknadsbilder: (dobbeltklikk et bilde for å vise eller skjule det)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Legg til bilder</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Fjern bilder</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Velg gjennomsiktighetsfarge</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisk modus</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Legg til merknadsbilder</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Bildefiler (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Nytt opptak</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Opptakstype:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Skjermvideo</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Kameravideo</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Skjerm-/mikrofonlyd</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Lydinngang:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Opptaksområde:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighet:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Annet:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Skjul vinduet under opptak</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Åpne mappen når det er ferdig</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Spill av mediefilen når det er ferdig</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoinnstillinger</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Komprimeringskvalitet:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Bildefrekvens:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>bilder/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Synkronisering:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Lyd/video-flettingsintervall</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Ta opp pekeren</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Ta opp gjennomsiktige vinduer</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Lydinnstillinger</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Samplingsfrekvens:</translation>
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
        <translation>Opptaksvolum:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Ta opp lyd</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Videoinngang:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Lengdegrense:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3-bithastighet:</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Fant ingen lydenhet. Kontroller lydinnstillingene.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Fant ingen videoopptaksenhet. Kontroller innstillingene for videokameraet.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lagre som</translation>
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
        <translation>Lagringsbanen er for lang. Velg en kortere.</translation>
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
        <translation>Ubegrenset</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Hele skjermen</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Skjermområde</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Lyd-/videoopptaker - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Nytt opptak</translation>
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
        <translation>Skjermbildemerknad</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Lagringsmappe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Om Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Lyd-/videoopptaker</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Klikk ikonet i systemfeltet nederst til høyre eller trykk Ctrl+P for å sette opptaket på pause.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Lydenheten kunne ikke ta opp data. Fjern merket for &apos;Ta opp lyd&apos; under &apos;Lydinnstillinger&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Kunne ikke lagre opptaket i %1.</translation>
    </message>
</context>
</TS>
