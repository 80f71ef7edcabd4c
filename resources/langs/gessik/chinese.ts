<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>屏幕图像标注</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>标注图像：（双击所选图像可在屏幕上显示或隐藏）</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>添加图像</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>移除图像</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>选择透明色</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>添加标注图像</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>图像文件 (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>新建录制任务</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>捕获类型：</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>桌面视频</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>摄像头视频</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>桌面/麦克风声音</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>音频输入：</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>捕获尺寸：</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>录制时隐藏窗口</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>完成后打开所在文件夹</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>完成后播放媒体文件</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>压缩质量：</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>捕获帧率：</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>帧/秒</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>同步：</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>音视频交错间隔</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>捕获鼠标指针</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>捕获透明窗口</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>采样频率：</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>位/采样：</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>位</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>声道：</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>音频延迟：</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>录音音量：</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>录制音频</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>视频输入：</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>文件大小上限：</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3 编码码率：</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>位/秒</translation>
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
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>未检测到音频设备。请检查音频配置。</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>未检测到视频捕获设备。请检查摄像头配置。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>媒体 (*.wmv *.avi);;所有文件 (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>保存路径过长。请选择较短的路径。</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 分钟</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 分钟</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 分钟</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 分钟</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 分钟</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>桌面区域</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>音视频录制器 - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>新建录制任务</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>屏幕图像标注</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>保存文件夹</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>关于 Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>音视频录制器</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>单击右下角托盘图标或按 Ctrl+P 暂停录制。</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>音频设备无法捕获任何数据。请在“音频设置”中取消勾选“录制音频”。</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>无法将录制内容保存到 %1。</translation>
    </message>
</context>
</TS>
