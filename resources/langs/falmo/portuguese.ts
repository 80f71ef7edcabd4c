<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Nenhuma pesquisa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Limpar histórico</translation>
    </message>
</context>
<context>
    <name>Falmo::EkPlayerPage</name>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>End of the play list</source>
        <translation>Fim da playlist</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Nada para reproduzir</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Não é possível reproduzir %1</translation>
    </message>
</context>
<context>
    <name>Falmo::EkWebFrameTalker</name>
    <message>
        <source>This system&apos;s web engine cannot play video.</source>
        <translation>O motor web deste sistema não reproduz vídeo.</translation>
    </message>
</context>
<context>
    <name>Falmo::MainWindow</name>
    <message>
        <source>MP4/FLV Media Player - Dorvu</source>
        <translation>Player MP4/FLV - Dorvu</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Play List</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>Show/Hide Play List</source>
        <translation>Mostrar/ocultar playlist</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Remove Non-existent Entries</source>
        <translation>Remover itens inexistentes</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message>
        <source>MP4/FLV Media Player</source>
        <translation>Player MP4/FLV</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Escolher arquivos de mídia</translation>
    </message>
    <message>
        <source>Streaming Media Files (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;All Files (*)</source>
        <translation>Arquivos de mídia (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;Todos os arquivos (*)</translation>
    </message>
</context>
</TS>
