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
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>文件完整性校验器</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>校验文件</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>哈希算法：</translation>
    </message>
    <message>
        <source>MD4</source>
        <translation>MD4</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA-1</source>
        <translation>SHA-1</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter the known file hash:</source>
        <translation>输入已知的文件哈希：</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>选择要校验的文件：</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>计算哈希</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>选择要计算哈希的文件：</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>文件哈希：</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>请提供文件哈希。</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>请选择要校验的文件。</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>请选择要计算哈希的文件。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>选择要校验的文件</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>无法打开所选文件。</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>文件校验通过。</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>文件校验失败。</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>无法计算此文件的哈希。</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>文件哈希已计算。</translation>
    </message>
</context>
</TS>
