<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>ไม่มีประวัติการค้นหา</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>ล้างประวัติการค้นหา</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>ตัวตรวจสอบความสมบูรณ์ของไฟล์</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>ตรวจสอบไฟล์</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>อัลกอริทึมแฮช:</translation>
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
        <translation>ป้อนแฮชของไฟล์ที่ทราบ:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>เลือกไฟล์ที่จะตรวจสอบ:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>คำนวณแฮช</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>เลือกไฟล์เพื่อคำนวณแฮช:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>แฮชของไฟล์:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>คำนวณ</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>โปรดระบุแฮชของไฟล์</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>โปรดเลือกไฟล์ที่จะตรวจสอบ</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>โปรดเลือกไฟล์เพื่อคำนวณแฮช</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>เลือกไฟล์ที่จะตรวจสอบ</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>เปิดไฟล์ที่เลือกไม่ได้</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>การตรวจสอบไฟล์ผ่าน</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>การตรวจสอบไฟล์ล้มเหลว</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>คำนวณแฮชของไฟล์นี้ไม่ได้</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>คำนวณแฮชของไฟล์แล้ว</translation>
    </message>
</context>
</TS>
