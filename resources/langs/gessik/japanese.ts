<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>画面注釈</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>注釈画像: (選択した画像をダブルクリックで表示/非表示)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>透過色を選択</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自動モード</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>注釈画像を追加</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>画像ファイル (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>新規録画タスク</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>キャプチャの種類:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>デスクトップ動画</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>カメラ動画</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>デスクトップ/マイク音声</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>音声入力:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>キャプチャサイズ:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>その他:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>録画中はウィンドウを隠す</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>完了後にフォルダーを開く</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>完了後にメディアを再生</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>ビデオ設定</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>圧縮品質:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>フレーム/秒</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>同期:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>音声/映像インターリーブ間隔</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>カーソルをキャプチャ</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>透過ウィンドウをキャプチャ</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>オーディオ設定</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>サンプリング周波数:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>ビット/サンプル:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>音声の遅延:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>録音音量:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>音声を録音</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>映像入力:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>ファイルサイズ上限:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3 ビットレート:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>ビット/秒</translation>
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
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>オーディオデバイスが見つかりません。オーディオ設定を確認してください。</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>ビデオキャプチャデバイスが見つかりません。カメラの設定を確認してください。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>メディア (*.wmv *.avi);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>保存先のパスが長すぎます。短いパスを選んでください。</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 分</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 分</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 分</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 分</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 分</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 分</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>デスクトップ全体</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>デスクトップの範囲</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>オーディオ/ビデオレコーダー - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>新規録画タスク</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>画面注釈</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Dorvu について</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>オーディオ/ビデオレコーダー</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>録画を一時停止するには、右下のトレイアイコンをクリックするか Ctrl+P を押してください。</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>オーディオデバイスからデータを取得できません。「オーディオ設定」の「音声を録音」をオフにしてください。</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>録画を %1 に保存できません。</translation>
    </message>
</context>
</TS>
