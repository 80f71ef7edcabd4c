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
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu がクラッシュしました。ご迷惑をおかけして申し訳ありません。</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>エラーレポートを送信中...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>エラーレポートを送信しました。</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>クラッシュレポート</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>エラーレポートを送信</translation>
    </message>
</context>
</TS>
