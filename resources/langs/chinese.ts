<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>已排队</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>做种中</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>对方需要你的文件</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>你需要对方的文件</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>协议握手</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>外向连接</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>对方处于上传模式</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [已加密]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT 网络</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>用户交换</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>局域网</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT 客户端</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>网络种子</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>共 %1 个文件 - %2 页</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>超级做种仅建议初始做种者使用。确定继续吗？</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>已排队</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>校验中</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>获取中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>做种中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>确定要屏蔽此用户吗？</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>此任务的种子文件丢失：%1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>无法读取此任务的种子文件：%1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>此任务的种子文件已损坏 (%1)：%2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>此任务的种子文件不含任何文件：%1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>此种子中的某个文件会被保存到其文件夹之外：%1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>无效的磁力链接</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>此磁力链接以 SHA-1 哈希 (urn:sha1) 指定文件而非种子，无法通过 BitTorrent 下载。</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>磁力链接中没有 BitTorrent 信息哈希 (xt=urn:btih:...)。</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>无效的信息哈希</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>这是一个可执行文件。
请在打开前进行病毒扫描。</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>病毒扫描</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>磁盘缓存</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>系统启动时自动运行 Dorvu</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>点击关闭按钮时最小化到托盘</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>任务完成时提示</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>每次启动 Dorvu 时自动检查更新</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>速度面板带宽显示上限：</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>显示悬浮窗</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>下载设置</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>下载到：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>监视剪贴板中的网址文件类型</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>监视的文件类型：</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP 任务最大分段数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>失败最大重试次数：</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>监听端口范围与端口转发</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>监听端口 -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>随机端口</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>启用 UPnP 端口映射</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>启用 NAT-PMP 端口映射</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>连接与带宽</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>最大连接数：</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>TCP 半开连接数上限</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>带宽限制</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>上传：</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>下载：</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>共享与做种</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>分享率（上传/下载）：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>最长做种时间：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>资源发现方式</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT 网络</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD（本地服务发现）</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu 网络</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>代理设置</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>公开代理服务器列表</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>载入系统代理设置</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>代理 - 资源搜索</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>不使用代理</translation>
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
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>从代理列表载入</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>代理 - HTTP/FTP 下载</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>代理 - P2P 下载</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>安全设置</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>加密传入和传出的数据流</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>屏蔽以下 IP 地址范围</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>内容锁定设置</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>内容锁定可过滤指定的搜索关键词，并对部分内容实行家长控制。</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>请输入密码以解锁</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>请输入两次密码以锁定</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>关键词：</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>解锁时间：</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>病毒扫描设置</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>用以下杀毒程序扫描下载的文件</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>程序路径：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>程序参数：</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>磁盘缓存设置</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>由 Dorvu 自动管理</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>缓存大小：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>缓存超时：</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>确定要重置所有设置吗？按“确定”确认。</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>请输入两个 IPv4 地址，第一个不大于第二个。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>无法在 %1 中保存设置。</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>内容已锁定。最后修改时间：</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>内容未锁定。最后修改时间：</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>请输入两次密码。</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>请输入至少 6 位字母或数字的密码。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>密码不一致。</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>无法写入启动项 %1。</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>无法删除启动项 %1。</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>选择保存路径</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>代理“%1”的密码无法加密保护，未被保存。</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>选择杀毒程序</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>添加文件：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>种子路径：</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Tracker：</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>使用默认 Tracker</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>发布者：</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>发布者网址：</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>注释：</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>添加 DHT 节点</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>添加网络种子</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>更多下载请访问 %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>添加文件夹：</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>种子 (*.torrent);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>向种子添加文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>向种子添加文件夹</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>向种子添加文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>分块数量：</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>分块大小：</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>私有种子</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>启用超级做种</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>下一步 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>BitTorrent 会话未运行。</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>此任务的保存文件夹无效：%1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>未知的 BitTorrent 来源 %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>无法创建保存文件夹：%1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>无法添加种子：%1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>无法设置种子：%1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>该种子没有元数据。</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>更多下载请访问 %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>不是有效的 FTP 地址。</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>无法建立传输。</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>服务器回复：%1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>不是有效的 HTTP 地址：%1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>服务器返回状态码 %1。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>服务器提前结束了传输。</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>文件未打开</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>种子中的文件</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>种子名称：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>发布者：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>制作程序：</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>原文件名</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>保存文件名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>分块数量：</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>分块大小：</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>信息哈希：</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>磁力链接</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Tracker 登录</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT 节点</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>网络种子</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>引用页：</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>重命名：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>镜像地址</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>代理设置</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>不使用代理</translation>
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
        <translation>主机：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>选择保存路径</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>新建 BT 任务</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 文件大小 - %3 可用磁盘空间</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>文件过大。请检查是否为有效种子。</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>文件为空。请检查是否为有效种子。</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>这不是有效的种子文件。请另选一个。</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>载入种子出错：%1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT 任务属性</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>新建 HTTP/FTP 任务</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>所选路径不存在。请另选一个。</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>种子下载失败。请换一个试试。</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>网址不正确。请检查输入的网址。</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>已存在同名文件。请另选保存路径或文件名。</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>一个或多个镜像地址无效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP 任务属性</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>公开代理服务器列表</translation>
    </message>
</context>
<context>
    <name>EkOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>无效的磁力链接或信息哈希</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>无效的磁力链接</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>无效的信息哈希</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>无法创建保存文件夹。</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>从网址下载种子</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>请输入种子文件的网址：</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>从元数据下载文件</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>请输入磁力链接或信息哈希：</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>无效网址</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>种子下载失败。请求失败。</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>选择保存路径</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>没有正在运行的任务</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>下载总计 - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>下载速度：</translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>上传速度：</translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>未完成的下载任务：</translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>剩余时间：</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>无更新</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>有可用更新。</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>更新已取消</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>更新失败 - 无法连接服务器。</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>计划任务</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>下载完成后关闭计算机</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>设置定时任务</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>关闭计算机</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>开始所有下载</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>暂停所有下载</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>停止所有下载</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>任务将在时间到达后开始。
当前时间：</translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
这是程序或启动器：打开即会运行它。请先进行病毒扫描。现在打开吗？</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>此任务已损坏，无法导出种子。</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>无法将种子保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>无法将种子文件复制到程序的数据文件夹。</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>无法保存该任务。</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>这不是有效的种子文件。请另选一个。</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>此任务的保存路径位于所选文件夹之外。</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>无搜索记录</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>清除搜索历史</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>新建种子</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>种子生成结果</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>种子路径：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>信息哈希：</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>磁力链接：</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>自动开始做种</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>已有种子正在生成。请等其完成后再开始下一个。</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>用于制作种子的文件或文件夹不存在：%1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>未指定种子文件的路径。</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>分块大小 %1 无效。</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>%1 中没有可放入种子的文件。</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>%1 中的文件全部为空。</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>无法读取 %1 中的文件：%2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>无法写入种子文件 %1：%2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>无法制作种子：%1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>无法制作种子。</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>无法读取种子文件 %1。</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>无法读取种子文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P 文件</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>网络视频</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>更多搜索</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>分享文件</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>录制视频</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>转换视频</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>分享视频</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>录制音频</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>转换音频</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>论坛</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>另存为 MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>另存为 MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>请输入网络视频网址</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>下载视频</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>播放音乐</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>下载音乐</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>请输入网络视频网址 (?)：</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>请输入有效的网络视频网址</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>请确认您已年满 18 岁</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>搜索已锁定</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>查看更多</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>需要登录。点击“查看更多”了解详情。</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>没有合适的结果？点击这里进行更多搜索。</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>无法连接服务器，请稍后再试。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>动漫</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>无法连接服务器</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>发表评论</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>请求超时</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>下载完成后再评论</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>用户评论和评分</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>暂无评论</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>已评论过</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>所选内容已被家长控制锁定。</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>您输入的关键词已被家长控制过滤。</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>请升级到新版本以获得更好的结果。</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>未能及时读取视频页面。请稍后再试。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>完成进度</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>已下载：</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>可用性：</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>分布副本：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>启用超级做种</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>下载限制：</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>上传限制：</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>分享率：</translation>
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
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>页：</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>保存文件名</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>用户 IP 地址</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>用户状态</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>用户类型</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>用户客户端</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>用户来源</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>用户进度</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>下载速度</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>上传速度</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>下载限制</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>上传限制</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>用户评论</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>当前任务</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>下载速度：</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>连接数：</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>活动时间：</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>备用 Tracker：</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>上传速度：</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>已上传：</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>种子数：</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>做种时间：</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>下次通告：</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>下载大小：</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>已损坏：</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>已浪费：</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>私有种子：</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>当前 Tracker：</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>全局统计</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>监听端口：</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>缓存大小：</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>活动 DHT 节点：</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>读缓存命中：</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>连接数：</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>写缓存命中：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>文件 SHA-1 哈希：</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>网址主机位置：</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>来源网址</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>所有任务</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>热门下载</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>我的资料库</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>任务(&amp;T)</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT 下载</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>带宽限制模式</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>实用工具(&amp;U)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>搜索栏</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>速度显示面板</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>实用工具</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>关于 Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系我们</translation>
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
        <translation>开始</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>开始任务</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>停止任务</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>仅删除任务</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP 下载</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>制作新种子</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>制作种子</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>音视频转换</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>音视频捕获</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>播放 MP4/FLV 视频</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>打开种子文件</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>打开种子网址</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>打开磁力链接</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>在队列中上移</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>在队列中下移</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>搜索 BT 资源</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>搜索网络视频</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>校验文件完整性</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>提高优先级</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>降低优先级</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>查询位置</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>屏蔽用户</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP 过滤</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>重新校验文件</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>重新通告 Tracker</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>移到顶部</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>移到底部</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>删除任务和文件</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>网页图片下载</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>显示悬浮窗</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>开机自动运行</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>监视剪贴板</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>告诉朋友</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>链接我们</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>显示 Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>开始所有任务</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>暂停所有任务</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>停止所有任务</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>低带宽</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>中带宽</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>高带宽</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>计划任务</translation>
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
        <translation>显示/隐藏 Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>最近的文档</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文档</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>用户主文件夹</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>任务完成时提示</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>导出种子</translation>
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
        <translation>报告错误</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>搜索页面</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>解除所有 IP 屏蔽</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>预览媒体文件</translation>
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
        <translation>更多搜索...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>添加 Tracker</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>视频下载</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>转换为 MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>转换为 MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>转换为 iPhone/iPod 视频</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>中止转换</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>移除不存在的任务</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>搜索音乐</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>添加分类</translation>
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
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>下载网页图片</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>下载视频</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>流加密模式</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>取消计划任务</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>任务已计划</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>下载完成后关闭计算机</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>关闭计算机</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>开始所有任务</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>暂停所有任务</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>停止所有任务</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>本机未找到 Pravel。是否下载并安装？</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>重置所有设置</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>确定要重置 Dorvu 的所有设置吗？
按 [是] 继续，按 [否] 取消。</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>音视频转换（快速）</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>高级...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>此任务已损坏，无法导出种子。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>种子 (*.torrent);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>添加 Tracker 地址</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>Tracker 地址</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>打开种子文件</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>隐藏 Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>更新通知</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>要转换的文件不存在。</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>无法写入该文件夹。</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>无法启动编码器。</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>编码器在完成前被结束。</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>编码器以代码 %1 结束。</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>编码器没有输出任何内容。</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>无法为转换后的文件命名。</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>转换已中止</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>新建分类</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>收藏网站</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>网站网址</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>网址不正确。请换一个试试。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>网站名称</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>添加文件到资料库</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>确定要删除此分类吗？</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>找不到此任务的文件夹。请连接所在磁盘后重新开始任务。</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>同时删除任务和文件？按“确定”确认。</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>已存在相同路径的任务，无法添加此任务。</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>相同的种子已存在。请另选一个。</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>无效的种子链接。请换一个试试。</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>无效的磁力链接。请换一个试试。</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>无效的信息哈希。请换一个试试。</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>这不是有效的种子文件。请另选一个。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>做种中</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>校验中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>转换中</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>未设置病毒扫描程序。</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>无法启动病毒扫描程序 %1。</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>失败原因：</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>以下文件仍在做种，未进行转换：
%1

做种结束后才能转换种子的文件；做种会在设置中设定的分享率或做种时间达到时结束。</translation>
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
        <translation>&lt;p&gt;Dorvu 是一款多功能程序，可通过 HTTP、FTP 和 BitTorrent 下载和共享文件。&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
</context>
</TS>
