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
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>ファイル整合性チェッカー</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>ファイルを検証</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>ハッシュアルゴリズム:</translation>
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
        <translation>既知のファイルハッシュを入力:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>検証するファイルを選択:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>ハッシュを計算</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>ハッシュを計算するファイルを選択:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>ファイルハッシュ:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>ファイルハッシュを入力してください。</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>検証するファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>ハッシュを計算するファイルを選択してください。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>検証するファイルを選択</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>選択したファイルを開けません。</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>ファイルの検証に成功しました。</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>ファイルの検証に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>このファイルのハッシュを計算できませんでした。</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>ファイルハッシュを計算しました。</translation>
    </message>
</context>
</TS>
