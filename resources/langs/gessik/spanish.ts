<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Sin búsquedas</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Borrar historial de búsqueda</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Anotación de pantalla</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Imágenes de anotación: (doble clic para mostrar u ocultar en pantalla)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Color de transparencia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Añadir imágenes de anotación</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Imágenes (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Nueva grabación</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Tipo de captura:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Vídeo del escritorio</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Vídeo de cámara</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Sonido escritorio/micrófono</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Entrada de audio:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Tamaño de captura:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Otros:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Ocultar ventana al grabar</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Abrir carpeta al terminar</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Reproducir al terminar</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Calidad de compresión:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Fotogramas por segundo:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Sincronización:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Intervalo de entrelazado audio/vídeo</translation>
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
        <translation>Capturar ventanas transparentes</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bits/muestra:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Retraso de audio:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Volumen de grabación:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Entrada de vídeo:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Límite de tamaño:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>Tasa MP3:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>bits/s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>No se detectó ningún dispositivo de audio. Revise la configuración de audio.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>No se detectó ninguna cámara. Revise la configuración de la cámara.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Multimedia (*.wmv *.avi);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>La ruta es demasiado larga. Elija una más corta.</translation>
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
        <translation>Escritorio completo</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Región del escritorio</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Grabador de audio/vídeo - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Nueva grabación</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Anotación de pantalla</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Acerca de Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Grabador de audio/vídeo</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Haga clic en el icono de la bandeja o pulse Ctrl+P para pausar la grabación.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>El dispositivo de audio no captura datos. Desmarque &apos;Grabar audio&apos; en &apos;Audio&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>No se puede guardar la grabación en %1.</translation>
    </message>
</context>
</TS>
