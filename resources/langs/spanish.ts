<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Compartiendo</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>El par quiere su archivo</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Usted quiere el archivo del par</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Negociación del protocolo</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Conexión saliente</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Par en modo subida</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Cifrado]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Red DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Intercambio de pares</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Cliente BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Semilla web</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>%1 archivos - %2 páginas</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>El superseeding solo se recomienda para la semilla inicial. ¿Continuar?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Obteniendo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Compartiendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>¿Bloquear este par?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Más alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorado</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Falta el archivo torrent de esta tarea: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>No se puede leer el archivo torrent de esta tarea: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>El archivo torrent de esta tarea está dañado (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>El archivo torrent de esta tarea no contiene archivos: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Un archivo de este torrent se guardaría fuera de su carpeta: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Enlace magnet no válido</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Este enlace magnet nombra un archivo por su hash SHA-1 (urn:sha1), no un torrent: no se puede descargar con BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>El enlace magnet no tiene hash de BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Hash no válido</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Es un archivo ejecutable.
Analícelo antes de abrirlo.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antivirus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Caché de disco</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Iniciar Dorvu al arrancar el sistema</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimizar a la bandeja al cerrar</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Avisar al completar una tarea</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Buscar actualizaciones al iniciar Dorvu</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Límite del panel de velocidad:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Mostrar ventana flotante</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Vigilar URL del portapapeles</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Tipos de archivo vigilados:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Máximo de segmentos por tarea HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Máximo de reintentos:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Rango de puertos y redirección</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Puerto de escucha -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Puertos aleatorios</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Activar asignación UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Activar asignación NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Conexiones y ancho de banda</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Máximo de conexiones:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Límite de conexiones TCP semiabiertas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Límite de ancho de banda</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Subida:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Bajada:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Compartir y sembrar</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Ratio (subida/bajada):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Tiempo máximo de siembra:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Búsqueda de fuentes</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Redes DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (descubrimiento local)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Red Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configuración del proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista de proxies abiertos</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Cargar proxy del sistema</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Búsqueda</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Cargar de la lista de proxies</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - Descargas HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - Descargas P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Configuración de seguridad</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Cifrar los datos entrantes y salientes</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Bloquear estos rangos de IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Bloqueo de contenido</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>El bloqueo filtra las palabras indicadas y protege contenido con control parental.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Escriba la contraseña para desbloquear</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Escriba la contraseña dos veces para bloquear</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Desbloqueado desde:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Configuración del antivirus</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Analizar las descargas con este antivirus</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Configuración de caché de disco</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Gestionada por Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Tamaño de caché:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Caducidad de caché:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>¿Restablecer toda la configuración? Pulse Aceptar para confirmar.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Escriba dos direcciones IPv4, la primera no mayor que la segunda.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>No se pudo guardar la configuración en %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Contenido bloqueado. Última modificación:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Contenido NO bloqueado. Última modificación:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Escriba la contraseña dos veces.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Escriba una contraseña de al menos 6 letras o cifras.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>No se pudo escribir la entrada de inicio %1.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>No se pudo quitar la entrada de inicio %1.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>La contraseña del proxy &quot;%1&quot; no se pudo proteger y no se guardó.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Elegir antivirus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 KB</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 KB</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 KB</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 KB</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 KB</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 KB</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 KB</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Ruta del torrent:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Trackers predeterminados</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editor:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL del editor:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Añadir nodos DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Añadir semillas web</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Más descargas en %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Añadir un archivo al torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Añadir una carpeta al torrent</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Añadir un archivo al torrent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Número de piezas:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Tamaño de pieza:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Torrent privado</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Activar superseeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>La sesión BitTorrent no está activa.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>La carpeta de esta tarea no es válida: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Fuente BitTorrent desconocida %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>No se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>No se puede añadir el torrent: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>No se puede preparar el torrent: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>El torrent no tiene metadatos.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Más descargas en %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>No es una dirección FTP válida.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>No se pudo preparar la transferencia.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>El servidor respondió: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>No es una dirección HTTP válida: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>El servidor respondió con el estado %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>El servidor terminó la transferencia antes de tiempo.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>el archivo no está abierto</translation>
    </message>
</context>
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
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Archivos del torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nombre del torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editor:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Creado con:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Fecha de creación:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nombre original</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nombre guardado</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Número de piezas:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Tamaño de pieza:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Enlace magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Acceso al tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Nodos DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Semillas web</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Iniciar descarga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referente:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Renombrar:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL espejo</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configuración del proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nueva tarea BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 - %3 libres en disco</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Archivo demasiado grande. ¿Es un torrent válido?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Archivo vacío. ¿Es un torrent válido?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>No es un archivo torrent válido. Elija otro.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Error al cargar el torrent: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Propiedades de la tarea BT</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nueva tarea HTTP/FTP</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>La ruta elegida no existe. Elija otra.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>No se pudo descargar el torrent. Pruebe otro.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL incorrecta. Compruebe la dirección.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Ya existe un archivo con ese nombre. Elija otra ruta o nombre.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Una o más URL espejo no son válidas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Propiedades de la tarea HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista de proxies abiertos</translation>
    </message>
</context>
<context>
    <name>EkOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Enlace magnet o hash no válido</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Enlace magnet no válido</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Hash no válido</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Descargar torrent desde URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Escriba la URL de un archivo torrent:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Descargar desde metadatos</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Escriba un enlace magnet o un hash:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>No se pudo descargar el torrent. La solicitud falló.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Ninguna tarea activa</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Total de descargas - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Bajada: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Subida: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Tareas pendientes: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Tiempo restante: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Sin actualizaciones</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Actualización disponible.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Actualización cancelada</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Error de actualización: no hay conexión con el servidor.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>La solicitud falló</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Programar tarea</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Apagar el equipo al terminar</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Programar una tarea</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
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
        <source>Turn off computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Iniciar todas las descargas</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pausar todas las descargas</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Detener todas las descargas</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>La tarea se iniciará al cumplirse el plazo.
Hora actual: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Es un programa o lanzador: abrirlo lo ejecuta. Analícelo antes. ¿Abrirlo ahora?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Esta tarea está dañada. No se puede exportar el torrent.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>No se pudo guardar el torrent en %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>No se puede copiar el torrent a la carpeta de datos del programa.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>No se puede guardar la tarea.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NO es un archivo torrent válido. Elija otro.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>La ruta de esta tarea está fuera de la carpeta elegida.</translation>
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
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nuevo torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultado de la creación</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Ruta del torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Enlace magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Sembrar automáticamente</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Ya se está creando un torrent. Inicie el siguiente al terminar.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>No existe el archivo o carpeta de origen: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>No se indicó ruta para el archivo torrent.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>El tamaño de pieza %1 no es válido.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>No hay archivos para el torrent en %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Los archivos de %1 están todos vacíos.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>No se pueden leer los archivos de %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>No se puede escribir el torrent %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>No se puede crear el torrent: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>No se puede crear el torrent.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>No se puede leer el torrent %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>No se puede leer el torrent %1: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Archivos P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Vídeos web</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Más búsquedas</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Compartir archivo</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Convertir vídeo</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Compartir vídeo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Foro</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Semillas</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Guardar como MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Guardar como MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Escriba la URL del vídeo web</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Bajada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Descargar vídeo</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Reproducir música</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Descargar música</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Escriba la URL del vídeo web (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Escriba una URL de vídeo web válida</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Confirme que es mayor de 18 años</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Búsqueda bloqueada</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Ver más</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Requiere inicio de sesión. Pulse &apos;Ver más&apos; para detalles.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>¿Sin resultados adecuados? Pulse aquí para más búsquedas.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>No se pudo conectar con el servidor. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>No se puede conectar con el servidor</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Escriba su comentario</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Comente al terminar la descarga</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>La solicitud falló</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Comentarios y valoraciones</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Sin comentarios</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Ya ha comentado</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>El contenido elegido está bloqueado por el control parental.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Sus palabras clave están filtradas por el control parental.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Actualice a una versión más reciente para mejores resultados.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>No se pudo leer la página del vídeo a tiempo. Vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nombre de tarea</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Bajada</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Descargado:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Disponibilidad:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Copias distribuidas:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Activar superseeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Límite de bajada:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Límite de subida:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Ratio:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nombre guardado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP del par</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Estado del par</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Tipo de par</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Cliente del par</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Origen del par</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Progreso del par</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Vel. bajada</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Vel. subida</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Límite de bajada</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Límite de subida</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Tarea actual</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Vel. bajada:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Conexiones:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Tiempo activo:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Trackers de reserva:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Vel. subida:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Subido:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Semillas:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Tiempo sembrando:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Próximo anuncio:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Tamaño descargado:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Dañado:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Desperdiciado:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Pares:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Torrent privado:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Tracker actual:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Estadísticas globales</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Puerto de escucha:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Tamaño de caché:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Nodos DHT activos:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Aciertos de caché (lectura):</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Número de conexiones:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Aciertos de caché (escritura):</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1 del archivo:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Ubicación del host:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL de origen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Todas las tareas</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Descargas populares</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mi biblioteca</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Tareas</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Descarga BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Modo de ancho de banda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Idiomas</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Utilidades</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra principal</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Barra de búsqueda</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Panel de velocidad</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Acerca de Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation>Shift+G</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation>Shift+E</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation>Shift+P</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation>Shift+J</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation>Shift+K</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Iniciar tarea</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Detener tarea</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Eliminar solo la tarea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Descarga HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Crear nuevo torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Crear torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Convertir audio/vídeo</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Capturar audio/vídeo</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Reproducir vídeo MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Abrir archivo torrent</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Abrir URL de torrent</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Abrir enlace magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Subir en la cola</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Bajar en la cola</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Buscar recursos BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Buscar vídeos web</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Verificar integridad</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir carpeta contenedora</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Subir prioridad</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Bajar prioridad</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Buscar ubicación</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Bloquear par</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtro IP</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Anunciar al tracker</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Eliminar tarea y archivos</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Descargar imágenes web</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Mostrar ventana flotante</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Iniciar con el sistema</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Vigilar portapapeles</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Recomendar a un amigo</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Enlazar con nosotros</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Mostrar Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Iniciar todas las tareas</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Pausar todas las tareas</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Detener todas las tareas</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Ancho de banda bajo</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Ancho de banda medio</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Ancho de banda alto</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Programar tarea</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Show/Hide Dorvu</source>
        <translation>Mostrar/ocultar Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Documentos recientes</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Avisar al completar tareas</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Exportar torrent</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Informar de errores</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Página de búsqueda</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Desbloquear todas las IP</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Vista previa del archivo</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation>Shift+R</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Más búsquedas...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Añadir tracker</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Descarga de vídeo</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Convertir a MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Convertir a MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Convertir a vídeo iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Cancelar conversión</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Quitar tareas inexistentes</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Buscar música</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation>Shift+D</translation>
    </message>
    <message>
        <source>italiano</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation>Shift+I</translation>
    </message>
    <message>
        <source>danske</source>
        <translation>danske</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation>suomalainen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>norske</source>
        <translation>norske</translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation>Shift+N</translation>
    </message>
    <message>
        <source>svenska</source>
        <translation>svenska</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation>Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Український</source>
        <translation>Український</translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation>Shift+U</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Descargar imágenes web</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Descargar vídeo</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Modo de cifrado</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Cancelar tarea programada</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Tarea programada</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Apagar el equipo al terminar</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Iniciar todas las tareas</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Pausar todas las tareas</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Detener todas las tareas</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel NO está instalado. ¿Descargarlo e instalarlo?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Restablecer toda la configuración</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>¿Restablecer toda la configuración de Dorvu?
Pulse [Sí] para continuar o [No] para cancelar.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Convertir audio/vídeo (exprés)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanzado...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Esta tarea está dañada. No se puede exportar el torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Añadir URL de tracker</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL del tracker</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Abrir archivo torrent</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Ocultar Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Aviso de actualización</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Falta el archivo a convertir.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>No se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>No se pudo iniciar el codificador.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>El codificador terminó antes de acabar.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>El codificador terminó con el código %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>El codificador no escribió nada.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>No se pudo nombrar el archivo convertido.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Conversión interrumpida</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Añadir sitio a marcadores</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL del sitio</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL incorrecta. Pruebe otra.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nombre del sitio</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Añadir archivos a la biblioteca</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>¿Eliminar esta categoría?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>No se encuentra la carpeta de esta tarea. Conecte el disco y reinicie la tarea.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>¿Eliminar la tarea y los archivos? Pulse Aceptar para confirmar.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Ya existe una tarea con la misma ruta. No se puede añadir.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Ese torrent ya existe. Elija otro.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Enlace de torrent no válido. Pruebe otro.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Enlace magnet no válido. Pruebe otro.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Hash no válido. Pruebe otro.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NO es un archivo torrent válido. Elija otro.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Compartiendo</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>No existe</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>No hay antivirus configurado.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>No se pudo iniciar el antivirus %1.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Motivo del fallo:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Estos archivos aún se están compartiendo y no se han convertido:
%1

El archivo de un torrent se puede convertir cuando termine de compartirse; se deja de compartir al alcanzar la proporción o el tiempo de compartición definidos en la configuración.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dorvu is a multifunctional program to download and share files over HTTP, FTP and BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dorvu es un programa versátil para descargar y compartir archivos por HTTP, FTP y BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
</context>
</TS>
