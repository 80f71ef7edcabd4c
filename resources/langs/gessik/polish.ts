<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Brak wyszukiwań</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Wyczyść historię wyszukiwania</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Adnotacja ekranu</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Obrazy adnotacji: (dwukrotne kliknięcie obrazu pokazuje lub ukrywa go na ekranie)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Usuń obrazy</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Wybierz kolor przezroczystości</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Tryb automatyczny</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Dodaj obrazy adnotacji</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Pliki obrazów (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Nowe nagranie</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Rodzaj nagrania:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Wideo z ekranu</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Wideo z kamery</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Dźwięk ekranu/mikrofonu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Wejście audio:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Obszar nagrywania:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Ścieżka zapisu:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Inne:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Ukryj okno podczas nagrywania</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Otwórz folder po zakończeniu</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Odtwórz plik po zakończeniu</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ustawienia wideo</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Jakość kompresji:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Liczba klatek:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>klatki/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Synchronizacja:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Odstęp przeplotu audio/wideo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Nagrywaj kursor</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Nagrywaj przezroczyste okna</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia audio</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bity/próbkę:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bity</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanały:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Opóźnienie audio:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Głośność nagrywania:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Nagrywaj dźwięk</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Wejście wideo:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Limit długości:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>Szybkość MP3:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>bity/s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Nie wykryto urządzenia audio. Sprawdź konfigurację dźwięku.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Nie wykryto urządzenia do nagrywania wideo. Sprawdź konfigurację kamery.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Multimedia (*.wmv *.avi);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Ścieżka zapisu jest za długa. Wybierz krótszą.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minut</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 minut</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 minut</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 minut</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 minut</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 minut</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Cały ekran</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Obszar ekranu</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Rejestrator audio/wideo - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Nowe nagranie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Adnotacja ekranu</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>O programie Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Rejestrator audio/wideo</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Kliknij ikonę w zasobniku w prawym dolnym rogu lub naciśnij Ctrl+P, aby wstrzymać nagrywanie.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Urządzenie audio nie nagrało danych. Odznacz &apos;Nagrywaj dźwięk&apos; w &apos;Ustawienia audio&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Nie można zapisać nagrania w %1.</translation>
    </message>
</context>
</TS>
