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
    <name>Kelpa::Dialog</name>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>Kelpa::EkWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>Sunucuya bağlanılamıyor</translation>
    </message>
</context>
</TS>
