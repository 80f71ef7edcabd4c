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
    <name>Falmo::EkPlayerPage</name>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>End of the play list</source>
        <translation>Slutten av spillelisten</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Ingenting å spille</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Kan ikke spille av %1</translation>
    </message>
</context>
<context>
    <name>Falmo::EkWebFrameTalker</name>
    <message>
        <source>This system&apos;s web engine cannot play video.</source>
        <translation>Systemets nettmotor kan ikke spille av video.</translation>
    </message>
</context>
<context>
    <name>Falmo::MainWindow</name>
    <message>
        <source>MP4/FLV Media Player - Dorvu</source>
        <translation>MP4/FLV-mediespiller - Dorvu</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Play List</source>
        <translation>Spilleliste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Alltid øverst</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Hjelp på nettet</translation>
    </message>
    <message>
        <source>Show/Hide Play List</source>
        <translation>Vis/skjul spilleliste</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>Remove Non-existent Entries</source>
        <translation>Fjern oppføringer som ikke finnes</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Åpne URL</translation>
    </message>
    <message>
        <source>MP4/FLV Media Player</source>
        <translation>MP4/FLV-mediespiller</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Velg mediefiler</translation>
    </message>
    <message>
        <source>Streaming Media Files (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;All Files (*)</source>
        <translation>Strømmemediefiler (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;Alle filer (*)</translation>
    </message>
</context>
</TS>
