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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>网页图片下载器 - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>网页地址：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>下载的图片类型和最小尺寸：</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>缩放视图：</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>预览图片</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>网页图片下载完成</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>网页图片下载器</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>网页地址不正确</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>无法加载网址</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>已保存图片：</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>选择保存下载文件的文件夹</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Dorvu 下载通知</translation>
    </message>
</context>
</TS>
