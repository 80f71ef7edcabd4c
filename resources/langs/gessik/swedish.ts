<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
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
        <translation>Sök...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Inga sökningar</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Rensa sökhistorik</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Skärmbildsanteckning</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Anteckningsbilder: (dubbelklicka på en bild för att visa eller dölja den)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Lägg till bilder</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Ta bort bilder</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Välj genomskinlighetsfärg</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatiskt läge</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Lägg till anteckningsbilder</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Bildfiler (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Ny inspelning</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Inspelningstyp:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Skärmvideo</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Kameravideo</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Skärm-/mikrofonljud</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Ljudingång:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Inspelningsområde:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Sparsökväg:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Övrigt:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Dölj fönstret under inspelning</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Öppna mappen efteråt</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Spela upp mediefilen efteråt</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoinställningar</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Komprimeringskvalitet:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Bildfrekvens:</translation>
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
        <translation>Ljud/video-interfolieringsintervall</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Spela in pekaren</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Spela in genomskinliga fönster</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ljudinställningar</translation>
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
        <translation>Bitar/sampel:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bitar</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanaler:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Fördröj ljud:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Inspelningsvolym:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Spela in ljud</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Videoingång:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Längdgräns:</translation>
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
        <translation>Ingen ljudenhet hittades. Kontrollera ljudinställningarna.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Ingen videoinspelningsenhet hittades. Kontrollera videokamerans inställningar.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Media (*.wmv *.avi);;Alla filer (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Alla filer (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Sparsökvägen är för lång. Välj en kortare.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minuter</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuter</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuter</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuter</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 minuter</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 minuter</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 minuter</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 minuter</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 minuter</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Obegränsad</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Hela skärmen</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Skärmområde</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Ljud-/videoinspelare - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Ny inspelning</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Skärmbildsanteckning</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Sparmapp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Om Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Ljud-/videoinspelare</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Klicka på ikonen i meddelandefältet nere till höger eller tryck Ctrl+P för att pausa inspelningen.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Ljudenheten kunde inte spela in något. Avmarkera &apos;Spela in ljud&apos; under &apos;Ljudinställningar&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Det gick inte att spara inspelningen i %1.</translation>
    </message>
</context>
</TS>
