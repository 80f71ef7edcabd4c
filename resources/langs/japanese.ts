<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>シード中</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>相手があなたのファイルを希望</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>あなたが相手のファイルを希望</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>プロトコルハンドシェイク</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>発信接続</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>相手はアップロードモード</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>キュー待ち</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [暗号化]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT ネットワーク</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>ピア交換</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT クライアント</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web シード</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>全 %1 ファイル - %2 ページ</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>スーパーシードは最初の配布者にのみ推奨されます。続行しますか？</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>検査中</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>取得中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>シード中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>True</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>False</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>このピアをブロックしますか？</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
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
        <translation>より高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>無視</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>このタスクのトレントファイルがありません: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>このタスクのトレントファイルを読めません: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>このタスクのトレントファイルが壊れています (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>このタスクのトレントファイルにファイルがありません: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>このトレントのファイルがフォルダーの外に保存されます: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>無効なマグネットリンク</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>このマグネットリンクはトレントではなく SHA-1 ハッシュ (urn:sha1) でファイルを示しています。BitTorrent ではダウンロードできません。</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>マグネットリンクに BitTorrent の情報ハッシュ (xt=urn:btih:...) がありません。</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>無効な情報ハッシュ</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>これは実行ファイルです。
開く前にウイルス検査してください。</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>ウイルス検査</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>ディスクキャッシュ</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>全般設定</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>システム起動時に Dorvu を自動起動</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>閉じるボタンでトレイに最小化</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>タスク完了時に通知</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Dorvu 起動時に更新を確認</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>速度パネルの表示上限:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>フローティングウィンドウを表示</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>ダウンロード設定</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>クリップボードの URL を監視</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>監視するファイル形式:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP タスクの最大分割数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>最大再試行回数:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>待ち受けポート範囲とポート転送</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>待ち受けポート -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>ランダムポート</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP ポートマッピングを有効化</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP ポートマッピングを有効化</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>接続と帯域</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>最大接続数:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>TCP ハーフオープン接続の上限</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>帯域制限</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>アップロード:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>ダウンロード:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>共有とシード</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>共有比 (UL/DL):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>最大シード時間:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>リソース検索方法</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT ネットワーク</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (ローカルサービス検出)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu ネットワーク</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>プロキシ設定</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>公開プロキシサーバー一覧</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>システムのプロキシ設定を読み込む</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>プロキシ - リソース検索</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>プロキシなし</translation>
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
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>プロキシ一覧から読み込む</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>プロキシ - HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>プロキシ - P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>セキュリティ設定</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>送受信データを暗号化</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>次の IP アドレス範囲をブロック</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>コンテンツロック設定</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>コンテンツロックは指定の検索語を除外し、一部のコンテンツを保護者による制限下に置きます。</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>ロック解除のパスワードを入力</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>ロックするにはパスワードを 2 回入力</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>キーワード:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>ロック解除日時:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>ウイルス検査設定</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>次のウイルス対策ソフトでダウンロードを検査</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>プログラムのパス:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>プログラムの引数:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>ディスクキャッシュ設定</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Dorvu が自動管理</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>キャッシュサイズ:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>キャッシュの有効期限:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>すべての設定をリセットしますか？ OK で確定します。</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>IPv4 アドレスを 2 つ入力してください (1 つ目は 2 つ目以下)。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>設定を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>コンテンツはロック中です。最終変更:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>コンテンツ未ロック。最終変更:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>パスワードを 2 回入力してください。</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>2 つのパスワードが一致しません。</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>6 文字以上の英数字のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>自動起動エントリ %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>自動起動エントリ %1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>プロキシ「%1」のパスワードを保護できなかったため、保存しませんでした。</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>ウイルス対策プログラムを選択</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>トレントのパス:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>トラッカー:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>既定のトラッカーを使用</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>発行者:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>発行者 URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT ノードを追加</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Web シードを追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>その他のダウンロードは %1 へ</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>トレント (*.torrent);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>トレントにファイルを追加</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>トレントにフォルダーを追加</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>トレントにファイルを追加</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>ピース数:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>ピースサイズ:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>プライベートトレント</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>スーパーシードを有効化</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 戻る</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>次へ &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>BitTorrent セッションが動いていません。</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>このタスクの保存フォルダーが無効です: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>不明な BitTorrent ソース %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>保存フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>トレントを追加できません: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>トレントを設定できません: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>トレントにメタデータがありません。</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>その他のダウンロードは %1 へ</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>有効な FTP アドレスではありません。</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>転送を準備できませんでした。</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>サーバーの応答: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>有効な HTTP アドレスではありません: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>サーバーがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>サーバーが転送を途中で終了しました。</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>ファイルが開かれていません</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>トレント内のファイル</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>トレント名:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>発行者:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>作成プログラム:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>作成日時:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>元のファイル名</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>保存ファイル名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>ピース数:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>ピースサイズ:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>情報ハッシュ:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>マグネットリンク</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>トラッカーログイン</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT ノード</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web シード</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>ダウンロード開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>リファラー:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>名前の変更:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>ミラー URL</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>プロキシ設定</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>プロキシなし</translation>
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
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>新規 BT タスク</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 ファイルサイズ - 空き容量 %3</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>ファイルが大きすぎます。有効なトレントか確認してください。</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>ファイルが空です。有効なトレントか確認してください。</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>有効なトレントファイルではありません。別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>トレントの読み込みエラー: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT タスクのプロパティ</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>新規 HTTP/FTP タスク</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>選択したパスは存在しません。別のパスを選んでください。</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>トレントのダウンロードに失敗しました。別のものを試してください。</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL が正しくありません。入力を確認してください。</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>同じ名前のファイルがあります。別の保存先か名前を選んでください。</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>無効なミラー URL があります。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP タスクのプロパティ</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>公開プロキシサーバー一覧</translation>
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
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>無効なマグネットリンクまたは情報ハッシュ</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>無効なマグネットリンク</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>無効な情報ハッシュ</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>保存フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>URL からトレントをダウンロード</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>トレントファイルの URL を入力してください:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>メタデータからダウンロード</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>マグネットリンクまたは情報ハッシュを入力してください:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>トレントのダウンロードに失敗しました。リクエストが失敗しました。</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>保存先を選択</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>実行中のタスクはありません</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>ダウンロード合計 - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>ダウンロード速度: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>アップロード速度: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>未完了のタスク: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>残り時間: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>更新なし</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>更新があります。</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>更新を中止しました</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>更新に失敗しました - サーバーに接続できません。</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>リクエストが失敗しました</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>タスクのスケジュール</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>ダウンロード完了後にコンピューターの電源を切る</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>タイマータスクを設定</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>電源を切る</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>すべてのダウンロードを開始</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>すべてのダウンロードを一時停止</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>すべてのダウンロードを停止</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>時間になるとタスクが開始されます。
現在時刻: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
これはプログラムまたはランチャーです。開くと実行されます。先にウイルス検査してください。今すぐ開きますか？</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>このタスクは壊れています。トレントをエクスポートできません。</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>トレントを %1 に保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>トレントファイルをプログラムのデータフォルダーにコピーできません。</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>タスクを保存できません。</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>有効なトレントファイルではありません。別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>このタスクの保存先が選択したフォルダーの外にあります。</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>検索履歴なし</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>検索履歴を消去</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>新規トレント</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>トレント作成結果</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>トレントのパス:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>情報ハッシュ:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>マグネットリンク:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>自動的にシードを開始</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>すでにトレントを作成中です。完了後に次を開始してください。</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>トレントの元になるファイルまたはフォルダーがありません: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>トレントファイルのパスが指定されていません。</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>ピースサイズ %1 は無効です。</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>%1 にはトレントに入れるファイルがありません。</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>%1 のファイルはすべて空です。</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>%1 のファイルを読めません: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>トレントファイル %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>トレントを作成できません: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>トレントを作成できません。</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>トレントファイル %1 を読めません。</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>トレントファイル %1 を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P ファイル</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Web 動画</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>その他の検索</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>トップ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>ファイルを共有</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>動画を録画</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>動画を変換</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>動画を共有</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>音声を録音</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>音声を変換</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>フォーラム</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>MP4 で保存</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>MP3 で保存</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Web 動画の URL を入力してください</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>動画をダウンロード</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>音楽を再生</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>音楽をダウンロード</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Web 動画の URL を入力してください (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>有効な Web 動画の URL を入力してください</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>18 歳以上であることを確認してください</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>検索はロックされています</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>詳細を見る</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>ログインが必要です。詳しくは「詳細を見る」をクリックしてください。</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>適切な結果がありませんか？ここをクリックして他を検索します。</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>サーバーに接続できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>書籍</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>サーバーに接続できません</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>コメントを書く</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>要求がタイムアウトしました</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>ダウンロード完了後にコメント</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>リクエストが失敗しました</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>ユーザーのコメントと評価</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>コメントなし</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>すでにコメント済みです</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>映画</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>選択したコンテンツは保護者による制限でロックされています。</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>入力したキーワードは保護者による制限で除外されました。</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>より良い結果を得るには新しいバージョンに更新してください。</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>動画ページを時間内に読み込めませんでした。後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>タスク名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>ダウンロード済み:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>可用性:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>分散コピー:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>スーパーシードを有効化</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>ダウンロード上限:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>アップロード上限:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>共有比:</translation>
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
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>ページ:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>保存ファイル名</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>ピア</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>ピア IP アドレス</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>ピアの状態</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>ピアの種類</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>ピアのクライアント</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>ピアの入手元</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>ピアの進捗</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>ダウンロード速度</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>アップロード速度</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロード済み</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>ダウンロード上限</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>アップロード上限</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>ユーザーコメント</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>現在のタスク</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>ダウンロード速度:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>接続数:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>稼働時間:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>予備トラッカー:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>アップロード速度:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>アップロード済み:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>シード:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>シード時間:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>次回アナウンス:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>ダウンロードサイズ:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>破損:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>無駄:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>ピア:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>プライベートトレント:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>現在のトラッカー:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>全体の統計</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>待ち受けポート:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>キャッシュサイズ:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>有効な DHT ノード:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>読み込みキャッシュヒット:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>接続数:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>書き込みキャッシュヒット:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>プレビュー:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>ファイルの SHA-1 ハッシュ:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL ホストの場所:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>ソース URL</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>すべてのタスク</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>人気のダウンロード</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>マイライブラリ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>タスク(&amp;T)</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT ダウンロード</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>帯域制限モード</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>ユーティリティ(&amp;U)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>メインツールバー</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>検索バー</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>速度表示パネル</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Dorvu について</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>お問い合わせ</translation>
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
        <translation>開始</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>タスクを開始</translation>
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
        <translation>タスクを停止</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>タスクのみ削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP ダウンロード</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>新しいトレントを作成</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>トレントを作成</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>オーディオ/ビデオ変換</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>オーディオ/ビデオキャプチャ</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>MP4/FLV 動画を再生</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>トレントファイルを開く</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>トレント URL を開く</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>マグネットリンクを開く</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>ダウンロードフォルダー</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>キュー内で上へ</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>キュー内で下へ</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT リソースを検索</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Web 動画を検索</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>ファイルの整合性を検証</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>保存先フォルダーを開く</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>優先度を上げる</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>優先度を下げる</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>場所を調べる</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>ピアをブロック</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP フィルター</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>ファイルを再検査</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>トラッカーに再アナウンス</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>タスクとファイルを削除</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Web 画像ダウンロード</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>フローティングウィンドウを表示</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>システム起動時に実行</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>クリップボードを監視</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>友達に紹介</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>リンクする</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Dorvu を表示</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>すべてのタスクを開始</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>すべてのタスクを一時停止</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>すべてのタスクを停止</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>低帯域</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>中帯域</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>高帯域</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自動モード</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>タスクのスケジュール</translation>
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
        <translation>Dorvu の表示/非表示</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>最近使ったドキュメント</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>マイドキュメント</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>ホームフォルダー</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>タスク完了時に通知</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>トレントをエクスポート</translation>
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
        <translation>不具合を報告</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>検索ページ</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>すべての IP のブロックを解除</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>メディアファイルをプレビュー</translation>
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
        <translation>その他の検索...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>トラッカーを追加</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>動画ダウンロード</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>MP4 に変換</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>MP3 に変換</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>iPhone/iPod 用動画に変換</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>変換を中止</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>存在しないタスクを削除</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>音楽を検索</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>カテゴリを追加</translation>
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
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Web 画像をダウンロード</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>動画をダウンロード</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>ストリーム暗号化モード</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>スケジュールを取り消す</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>タスクを設定しました</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>ダウンロード完了後にコンピューターの電源を切る</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>電源を切る</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>すべてのタスクを開始</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>すべてのタスクを一時停止</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>すべてのタスクを停止</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel がこのコンピューターにありません。ダウンロードしてインストールしますか？</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>すべての設定をリセット</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Dorvu のすべての設定をリセットしますか？
[はい] で続行、[いいえ] でキャンセルします。</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>オーディオ/ビデオ変換 (簡易)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>詳細...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>このタスクは壊れています。トレントをエクスポートできません。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>トレント (*.torrent);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>トラッカー URL を追加</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>トラッカー URL</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>トレントファイルを開く</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Dorvu を隠す</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>更新のお知らせ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>変換するファイルがありません。</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>エンコーダーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>エンコーダーが完了前に終了しました。</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>エンコーダーがコード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>エンコーダーは何も出力しませんでした。</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>変換後のファイルに名前を付けられませんでした。</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>変換を中止しました</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>新しいカテゴリ</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Web サイトをブックマーク</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Web サイトの URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL が正しくありません。別の URL を試してください。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Web サイト名</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>ライブラリにファイルを追加</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>このカテゴリを削除しますか？</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>このタスクのフォルダーが見つかりません。ディスクを接続してからタスクを再開してください。</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>タスクとファイルを両方削除しますか？ OK で確定します。</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>同じパスのタスクがすでにあります。このタスクは追加できません。</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>同じトレントがすでにあります。別のものを選んでください。</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>無効なトレントリンクです。別のものを試してください。</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>無効なマグネットリンクです。別のものを試してください。</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>無効な情報ハッシュです。別のものを試してください。</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>有効なトレントファイルではありません。別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>シード中</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>検査中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>ウイルス検査プログラムが設定されていません。</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>ウイルス検査プログラム %1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>失敗の理由:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>次のファイルはまだシード中のため変換されませんでした:
%1

トレントのファイルはシードの終了後に変換できます。シードは設定の共有比またはシード時間に達すると終了します。</translation>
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
        <translation>&lt;p&gt;Dorvu は HTTP、FTP、BitTorrent でファイルをダウンロード・共有する多機能プログラムです。&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>ドキュメントを印刷</translation>
    </message>
</context>
</TS>
