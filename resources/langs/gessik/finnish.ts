<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ei hakuhistoriaa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tyhjennä hakuhistoria</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Näytön kuvamerkintä</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Merkintäkuvat: (näytä tai piilota kuva kaksoisnapsauttamalla)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Lisää kuvia</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Poista kuvat</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Valitse läpinäkyvä väri</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automaattinen tila</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Lisää merkintäkuvia</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Kuvatiedostot (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Uusi tallennus</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Tallennustapa:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Työpöytävideo</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Kameravideo</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Työpöydän/mikrofonin ääni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Äänitulo:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Tallennusalue:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Kesto:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Muut:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Piilota ikkuna tallennuksen ajaksi</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Avaa kansio lopuksi</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Toista mediatiedosto lopuksi</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoasetukset</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Pakkauslaatu:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Kuvataajuus:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>kuvaa/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Synkronointi:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Ääni/video-lomitusväli</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekuntia</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Tallenna osoitin</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Tallenna läpinäkyvät ikkunat</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ääniasetukset</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Näytteenottotaajuus:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bittiä/näyte:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bittiä</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanavat:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Äänen viive:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Tallennuksen äänenvoimakkuus:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Tallenna ääni</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Videotulo:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Pituusraja:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3-bittinopeus:</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Äänilaitetta ei löytynyt. Tarkista ääniasetukset.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Videolaitetta ei löytynyt. Tarkista videokameran asetukset.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Media (*.wmv *.avi);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Tallennuspolku on liian pitkä. Valitse lyhyempi.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minuuttia</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuuttia</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuuttia</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuuttia</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 minuuttia</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 minuuttia</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 minuuttia</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 minuuttia</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 minuuttia</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Rajoittamaton</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Koko työpöytä</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Työpöydän alue</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Ääni-/videotallennin - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Uusi tallennus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Näytön kuvamerkintä</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Tallennuskansio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Tietoja Dorvusta</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Ääni-/videotallennin</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Keskeytä tallennus napsauttamalla ilmaisinalueen kuvaketta oikealla alhaalla tai painamalla Ctrl+P.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Äänilaite ei saanut tallennettua mitään. Poista valinta &apos;Tallenna ääni&apos; kohdasta &apos;Ääniasetukset&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Tallennusta ei voitu tallentaa kohteeseen %1.</translation>
    </message>
</context>
</TS>
