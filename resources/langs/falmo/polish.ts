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
    <name>Falmo::EkPlayerPage</name>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>End of the play list</source>
        <translation>Koniec listy odtwarzania</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Nic do odtworzenia</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Nie można odtworzyć %1</translation>
    </message>
</context>
<context>
    <name>Falmo::EkWebFrameTalker</name>
    <message>
        <source>This system&apos;s web engine cannot play video.</source>
        <translation>Silnik WWW tego systemu nie odtwarza wideo.</translation>
    </message>
</context>
<context>
    <name>Falmo::MainWindow</name>
    <message>
        <source>MP4/FLV Media Player - Dorvu</source>
        <translation>Odtwarzacz MP4/FLV - Dorvu</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Play List</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Show/Hide Play List</source>
        <translation>Pokaż/ukryj listę odtwarzania</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Remove Non-existent Entries</source>
        <translation>Usuń nieistniejące pozycje</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Otwórz URL</translation>
    </message>
    <message>
        <source>MP4/FLV Media Player</source>
        <translation>Odtwarzacz MP4/FLV</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Wybierz pliki multimedialne</translation>
    </message>
    <message>
        <source>Streaming Media Files (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;All Files (*)</source>
        <translation>Pliki multimediów strumieniowych (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;Wszystkie pliki (*)</translation>
    </message>
</context>
</TS>
