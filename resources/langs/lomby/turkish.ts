<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Arama kaydı yok</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Arama geçmişini temizle</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu çöktü. Verdiğimiz rahatsızlık için özür dileriz.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Hata raporu gönderiliyor...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Hata raporu gönderildi.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Çökme raporu</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Hata raporu gönder</translation>
    </message>
</context>
</TS>
