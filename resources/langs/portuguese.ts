<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Semeando</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>O par quer seu arquivo</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Você quer o arquivo do par</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Handshake do protocolo</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Conexão de saída</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Par em modo de envio</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Criptografado]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Rede DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Troca de pares</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Cliente BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Semente web</translation>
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
        <translation>%1 arquivos - %2 páginas</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>O super-seeding só é recomendado para o semeador inicial. Continuar?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Obtendo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Semeando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Bloquear este par?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Mais alta</translation>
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
        <translation>O torrent desta tarefa está faltando: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>O torrent desta tarefa não pode ser lido: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>O torrent desta tarefa está danificado (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>O torrent desta tarefa não contém arquivos: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Um arquivo deste torrent seria salvo fora da pasta: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Link magnet inválido</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Este link magnet indica um arquivo pelo hash SHA-1 (urn:sha1), não um torrent: não pode ser baixado por BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>O link magnet não tem hash BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Hash inválido</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Este é um arquivo executável.
Verifique-o antes de abrir.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Cache de disco</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Configurações básicas</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Iniciar o Dorvu com o sistema</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimizar para a bandeja ao fechar</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Avisar ao concluir uma tarefa</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Procurar atualizações ao iniciar o Dorvu</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Limite do painel de velocidade:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Mostrar janela flutuante</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Monitorar URLs da área de transferência</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Tipos monitorados:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Máximo de segmentos por tarefa HTTP/FTP</translation>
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
        <translation>Máximo de novas tentativas:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configurações de rede</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Faixa de portas e redirecionamento</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Porta de escuta -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Portas aleatórias</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Ativar mapeamento UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Ativar mapeamento NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Conexões e banda</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Máximo de conexões:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limite de conexões TCP semiabertas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Limite de banda</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Envio:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Recebimento:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Compartilhar e semear</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Proporção (envio/recebimento):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Tempo máximo semeando:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Descoberta de fontes</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Redes DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (descoberta local)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Rede Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista de proxies abertos</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Usar proxy do sistema</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Pesquisa</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Sem proxy</translation>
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
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Carregar da lista de proxies</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - Downloads HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - Downloads P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Configurações de segurança</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Criptografar dados de entrada e saída</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Bloquear estas faixas de IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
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
        <source>Content Lock Settings</source>
        <translation>Bloqueio de conteúdo</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>O bloqueio filtra as palavras indicadas e protege conteúdo com controle dos pais.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Digite a senha para desbloquear</translation>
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
        <translation>Digite a senha duas vezes para bloquear</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palavras-chave:</translation>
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
        <translation>Configurações do antivírus</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Verificar downloads com este antivírus</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Configurações do cache de disco</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Gerenciado pelo Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Tamanho do cache:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Validade do cache:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Redefinir todas as configurações? Clique em OK para confirmar.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Digite dois endereços IPv4, o primeiro não maior que o segundo.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Não foi possível salvar as configurações em %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Conteúdo bloqueado. Última alteração:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Conteúdo NÃO bloqueado. Última alteração:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Digite a senha duas vezes.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>As duas senhas não coincidem.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Digite uma senha com pelo menos 6 letras ou números.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Não foi possível gravar a entrada de inicialização %1.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Não foi possível remover a entrada de inicialização %1.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>A senha do proxy &quot;%1&quot; não pôde ser protegida e não foi salva.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Escolher antivírus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamanho total:</translation>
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
        <translation>Caminho do torrent:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Trackers padrão</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Publicador:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL do publicador:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Adicionar nós DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Adicionar sementes web</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Mais downloads em %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Adicionar arquivo ao torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Adicionar pasta ao torrent</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Configurações básicas</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Adicionar arquivo ao torrent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Número de partes:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Tamanho da parte:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Torrent privado</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ativar super-seeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Voltar</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avançar &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>A sessão BitTorrent não está ativa.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>A pasta desta tarefa não é válida: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Fonte BitTorrent desconhecida %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Não é possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Não é possível adicionar o torrent: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Não é possível preparar o torrent: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>O torrent não tem metadados.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Mais downloads em %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Não é um endereço FTP válido.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Não foi possível preparar a transferência.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>O servidor respondeu: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Não é um endereço HTTP válido: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>O servidor respondeu com o status %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>O servidor encerrou a transferência antes do fim.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>o arquivo não está aberto</translation>
    </message>
</context>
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
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Arquivos do torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nome do torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Publicador:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Criado com:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Data de criação:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nome salvo</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Informações básicas</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Número de partes:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Tamanho da parte:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Link magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Login no tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Nós DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Sementes web</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Iniciar download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referência:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Renomear:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URLs espelho</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Sem proxy</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nova tarefa BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 - %3 livres no disco</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Arquivo grande demais. É um torrent válido?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Arquivo vazio. É um torrent válido?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Não é um torrent válido. Escolha outro.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Erro ao carregar o torrent: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Propriedades da tarefa BT</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nova tarefa HTTP/FTP</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>O caminho escolhido não existe. Escolha outro.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Falha ao baixar o torrent. Tente outro.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL incorreta. Verifique o endereço.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Já existe um arquivo com esse nome. Escolha outro caminho ou nome.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Uma ou mais URLs espelho são inválidas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Propriedades da tarefa HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista de proxies abertos</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Link magnet ou hash inválido</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Link magnet inválido</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Hash inválido</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Não é possível criar a pasta.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Baixar torrent de URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Digite a URL de um arquivo torrent:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Baixar a partir de metadados</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Digite um link magnet ou hash:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Falha ao abrir o arquivo</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Falha ao baixar o torrent. A requisição falhou.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Escolher pasta</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Nenhuma tarefa ativa</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Total de downloads - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Recebimento: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Envio: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Tarefas pendentes: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Tempo restante: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Sem atualização</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Atualização disponível.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Atualização cancelada</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Falha na atualização - sem conexão com o servidor.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Falha ao abrir o arquivo</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>A requisição falhou</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Agendar tarefa</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Desligar o computador ao terminar</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Agendar uma tarefa</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Iniciar todos os downloads</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pausar todos os downloads</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Parar todos os downloads</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>A tarefa começará quando o tempo acabar.
Hora atual: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
É um programa ou lançador: abri-lo o executa. Verifique-o antes. Abrir agora?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Esta tarefa está danificada. Não é possível exportar o torrent.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Não foi possível salvar o torrent em %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Não é possível copiar o torrent para a pasta de dados do programa.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Não é possível salvar a tarefa.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NÃO é um torrent válido. Escolha outro.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>O caminho desta tarefa fica fora da pasta escolhida.</translation>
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
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Novo torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultado da criação</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Caminho do torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Link magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Semear automaticamente</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Já há um torrent sendo criado. Inicie o próximo depois.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>O arquivo ou pasta de origem não existe: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Nenhum caminho indicado para o torrent.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>O tamanho de parte %1 não é válido.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Não há arquivos para o torrent em %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Os arquivos em %1 estão todos vazios.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Não é possível ler os arquivos de %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Não é possível gravar o torrent %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Não é possível criar o torrent: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Não é possível criar o torrent.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Não é possível ler o torrent %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>O torrent %1 não pode ser lido: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Arquivos P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Vídeos da web</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Mais pesquisas</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Compartilhar arquivo</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Converter vídeo</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Compartilhar vídeo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Gravar áudio</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Converter áudio</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Fórum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Sementes</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Salvar como MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Salvar como MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Digite a URL do vídeo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Baixar vídeo</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Reproduzir música</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Baixar música</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Digite a URL do vídeo (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Digite uma URL de vídeo válida</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Confirme que você tem mais de 18 anos</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Pesquisa bloqueada</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Ver mais</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Requer login. Clique em &apos;Ver mais&apos; para detalhes.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Nenhum resultado adequado? Clique aqui para mais pesquisas.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Falha ao conectar ao servidor. Tente mais tarde.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livros</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagens</translation>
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
        <translation>Outros</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Não é possível conectar ao servidor</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Faça seu comentário</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Comente depois de concluir o download</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>A requisição falhou</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Comentários e avaliações</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Nenhum comentário</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Você já comentou</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>O conteúdo selecionado está bloqueado pelo controle dos pais.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Suas palavras-chave são filtradas pelo controle dos pais.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Atualize para uma versão mais nova para melhores resultados.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Não foi possível ler a página do vídeo a tempo. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome da tarefa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Baixado:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Disponibilidade:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Cópias distribuídas:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ativar super-seeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Limite de download:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Limite de upload:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Proporção:</translation>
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
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nome salvo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP do par</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Status do par</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Tipo de par</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Cliente do par</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Origem do par</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Progresso do par</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Taxa de download</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Taxa de upload</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Limite de download</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Limite de upload</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Tarefa atual</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Taxa de download:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Conexões:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Tempo ativo:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Trackers reserva:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamanho total:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Taxa de upload:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Enviado:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Sementes:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Tempo semeando:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Próximo anúncio:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Tamanho baixado:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Corrompido:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Desperdiçado:</translation>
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
        <translation>Tracker atual:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Estatísticas globais</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Porta de escuta:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Tamanho do cache:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Nós DHT ativos:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Acertos de cache (leitura):</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Número de conexões:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Acertos de cache (escrita):</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Prévia:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1 do arquivo:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Local do host:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URLs de origem</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Todas as tarefas</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartilhando</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Downloads populares</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Minha biblioteca</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <source>&amp;Tasks</source>
        <translation>&amp;Tarefas</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Download BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Modo de banda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Idiomas</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Utilitários</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra principal</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Barra de pesquisa</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Painel de velocidade</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Utilitários</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Sobre o Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contato</translation>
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
        <translation>Iniciar tarefa</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Parar tarefa</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Excluir só a tarefa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Download HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Criar novo torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Criar torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Converter áudio/vídeo</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Capturar áudio/vídeo</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Reproduzir vídeo MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Abrir arquivo torrent</translation>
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
        <translation>Abrir link magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Pasta de downloads</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Subir na fila</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Descer na fila</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Pesquisar recursos BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Pesquisar vídeos na web</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Verificar integridade</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Aumentar prioridade</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Diminuir prioridade</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Bloquear par</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtro de IP</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Verificar arquivos de novo</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Anunciar ao tracker</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover para o topo</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover para o fim</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Excluir tarefa e arquivos</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Baixar imagens da web</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Mostrar janela flutuante</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Monitorar área de transferência</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Indicar a um amigo</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Link para nós</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Mostrar Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Iniciar todas as tarefas</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Pausar todas as tarefas</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Parar todas as tarefas</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Banda baixa</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Banda média</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Banda alta</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Agendar tarefa</translation>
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
        <translation>Documentos recentes</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Meus documentos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Avisar ao concluir tarefas</translation>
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
        <translation>Relatar erros</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Página de pesquisa</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Desbloquear todos os IPs</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Prévia do arquivo</translation>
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
        <translation>Mais pesquisas...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Adicionar tracker</translation>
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
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Download de vídeo</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Converter para MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Converter para MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Converter para vídeo iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Cancelar conversão</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Remover tarefas inexistentes</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Pesquisar músicas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Adicionar categoria</translation>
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
        <translation>Colar</translation>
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
        <translation>Baixar imagens da web</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Baixar vídeo</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Modo de criptografia</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Cancelar agendamento</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Tarefa agendada</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Desligar o computador ao terminar</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Iniciar todas as tarefas</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Pausar todas as tarefas</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Parar todas as tarefas</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel NÃO foi encontrado. Deseja baixá-lo e instalá-lo?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Redefinir todas as configurações</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Redefinir todas as configurações do Dorvu?
Clique em [Sim] para continuar ou [Não] para cancelar.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Converter áudio/vídeo (rápido)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avançado...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Esta tarefa está danificada. Não é possível exportar o torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Adicionar URL de tracker</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL do tracker</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Abrir arquivo torrent</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Ocultar Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Aviso de atualização</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>O arquivo a converter está faltando.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Não é possível gravar na pasta.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Não foi possível iniciar o codificador.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>O codificador parou antes de terminar.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>O codificador terminou com o código %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>O codificador não gravou nada.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Não foi possível nomear o arquivo convertido.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Conversão interrompida</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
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
        <translation>Compactados</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nova categoria</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Adicionar site aos favoritos</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL do site</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL incorreta. Tente outra.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nome do site</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Adicionar arquivos à biblioteca</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Excluir esta categoria?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>A pasta desta tarefa não foi encontrada. Conecte o disco e inicie a tarefa de novo.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Excluir a tarefa e os arquivos? Clique em OK para confirmar.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Já existe uma tarefa com o mesmo caminho. Não é possível adicioná-la.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Esse torrent já existe. Escolha outro.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Link de torrent inválido. Tente outro.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Link magnet inválido. Tente outro.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Hash inválido. Tente outro.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NÃO é um torrent válido. Escolha outro.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Semeando</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Não existe</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Nenhum antivírus configurado.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Não foi possível iniciar o antivírus %1.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Motivo da falha:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Estes ficheiros ainda estão a ser partilhados e não foram convertidos:
%1

O ficheiro de um torrent pode ser convertido quando a partilha terminar; a partilha termina no rácio ou no tempo de partilha definidos nas definições.</translation>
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
        <translation>&lt;p&gt;Dorvu é um programa versátil para baixar e compartilhar arquivos por HTTP, FTP e BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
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
