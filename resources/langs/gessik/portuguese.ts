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
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Anotação de tela</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Imagens de anotação: (clique duas vezes para mostrar ou ocultar na tela)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Cor de transparência</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Adicionar imagens de anotação</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Imagens (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Nova gravação</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Tipo de captura:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Vídeo da área de trabalho</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Vídeo da câmera</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Som da área de trabalho/microfone</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Entrada de áudio:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Tamanho da captura:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Outros:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Ocultar janela ao gravar</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Abrir pasta ao terminar</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Reproduzir ao terminar</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Qualidade de compressão:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Quadros por segundo:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>quadros/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Sincronização:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Intervalo de intercalação áudio/vídeo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Capturar cursor</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Capturar janelas transparentes</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Frequência de amostragem:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bits/amostra:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canais:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Atraso do áudio:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Volume de gravação:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Gravar áudio</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Entrada de vídeo:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Limite de tamanho:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>Taxa MP3:</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Nenhum dispositivo de áudio detectado. Verifique a configuração de áudio.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Nenhuma câmera detectada. Verifique a configuração da câmera.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Mídia (*.wmv *.avi);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>O caminho é longo demais. Escolha um mais curto.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 minutos</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 minutos</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 minutos</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 minutos</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 minutos</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Área de trabalho inteira</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Região da área de trabalho</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Gravador de áudio/vídeo - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Nova gravação</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Anotação de tela</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Sobre o Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Gravador de áudio/vídeo</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Clique no ícone da bandeja ou pressione Ctrl+P para pausar a gravação.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>O dispositivo de áudio não captura dados. Desmarque &apos;Gravar áudio&apos; em &apos;Áudio&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Não é possível salvar a gravação em %1.</translation>
    </message>
</context>
</TS>
