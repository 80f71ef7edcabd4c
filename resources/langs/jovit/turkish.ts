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
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Dosya Bütünlüğü Denetleyicisi</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Dosyayı doğrula</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Özet algoritması:</translation>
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
        <translation>Bilinen dosya özetini girin:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Doğrulanacak dosya:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Özet hesapla</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Özeti hesaplanacak dosya:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Dosya özeti:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Lütfen dosya özetini girin.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Lütfen doğrulanacak bir dosya seçin.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Lütfen özeti hesaplanacak bir dosya seçin.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Doğrulanacak dosyayı seçin</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Bir dosya seçin</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Seçilen dosya açılamıyor.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Dosya doğrulaması başarılı.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Dosya doğrulaması başarısız.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Bu dosyanın özeti hesaplanamadı.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Dosya özeti hesaplandı.</translation>
    </message>
</context>
</TS>
