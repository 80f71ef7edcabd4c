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
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu 程序崩溃了。给您带来不便，我们深表歉意。</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>正在发送崩溃报告...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>崩溃报告已发送。</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>崩溃报告</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>发送错误报告</translation>
    </message>
</context>
</TS>
